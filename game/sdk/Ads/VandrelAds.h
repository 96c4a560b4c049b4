#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Ads/InterstitialPlayer.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Core
{
class ISceneChanger;
namespace SaveLoad
{
class ISaveLoadSystem;
}
} // namespace Quorvane::Core

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// The game's ads over the maker's SDK. There is no SDK on this platform: no ad is ever available, so a rewarded
// choice calls back false at once, unless the developers' ads cheat is on, which grants every reward at once.
// Interstitial requests are logged and kept by placement; none is shown.
class VandrelAds final : public engine::Component, public IGameAds
{
public:
    // Creates the interstitial player.
    void Construct(ISceneChanger& sceneChanger, SaveLoad::ISaveLoadSystem& saveLoadSystem);

    void RewardedButtonActive(std::string_view placement) override;
    void ShowRewarded(std::string_view placement, RewardedCallback callback) override;
    void ShowInterstitial(std::string_view placement) override;
    void ShowBannerDelayed() override;

    // Null before Construct.
    InterstitialPlayer* GetInterstitialPlayer() const { return _interstitialPlayer.get(); }
    const std::vector<std::string>& RequestedInterstitials() const { return _requestedInterstitials; }
    bool AdsCheatEnabled() const { return _adsCheatEnabled; }
    void SetAdsCheatEnabled(bool enabled) { _adsCheatEnabled = enabled; }

    engine::Event<>& InterstitialStarted() { return _interstitialStarted; }
    engine::Event<>& InterstitialEnded() { return _interstitialEnded; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // Delay between two interstitials. [Units: s] [Limit: >= 0]
    float _delayBeforeShowInterstitial = 60.0f;
    // The developers' switch that grants every rewarded choice without an ad.
    bool _adsCheatEnabled = false;

    engine::Ref<SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    std::unique_ptr<InterstitialPlayer> _interstitialPlayer;
    std::vector<std::string> _requestedInterstitials;
    engine::Event<> _interstitialStarted;
    engine::Event<> _interstitialEnded;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
