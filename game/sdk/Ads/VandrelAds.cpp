/*
 * Answers ad requests without any ad network: a rewarded request is settled inside the call, an
 * interstitial one is only recorded, and the banner call does nothing. Reflected settings must be
 * in place before Construct, which copies the delay into the interstitial player.
 */
#include "game/sdk/Ads/VandrelAds.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"

#include <string>

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void VandrelAds::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_delayBeforeShowInterstitial", _delayBeforeShowInterstitial);
    visitor("_adsCheatEnabled", _adsCheatEnabled);
}

void VandrelAds::Construct(ISceneChanger& sceneChanger, SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _saveLoadSystem = engine::Ref<SaveLoad::ISaveLoadSystem>(saveLoadSystem);
    // The callbacks capture `this`, which stays valid for them because this object owns the
    // player.
    _interstitialPlayer = std::make_unique<InterstitialPlayer>(
        sceneChanger, _delayBeforeShowInterstitial, [this] { _interstitialStarted.Raise(); },
        [this] { _interstitialEnded.Raise(); });
}

void VandrelAds::RewardedButtonActive(std::string_view placement)
{
    engine::Log::Message("Rewarded Button Active. " + std::string(placement), this);
}

void VandrelAds::ShowRewarded(std::string_view, RewardedCallback callback)
{
    // The callback runs before this method returns, with true only while the cheat is on; an empty
    // one is skipped, since calling an empty std::function throws.
    if (callback)
        callback(_adsCheatEnabled);
}

void VandrelAds::ShowInterstitial(std::string_view placement)
{
    // Repeats are kept too: asking twice for one placement leaves two entries, in request order.
    _requestedInterstitials.emplace_back(placement);
}

void VandrelAds::ShowBannerDelayed()
{
    // No banner network on this platform.
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
