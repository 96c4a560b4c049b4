/*
 * Answers each ad request as unfilled: availability is false, banners do nothing, and a show
 * reports false through its callback before it returns.
 */
#include "game/sdk/Pexilo/Ads/PexiloMediationAds.h"

namespace PexiloSpace
{

void PexiloMediationAds::Init() {}

void PexiloMediationAds::ShowBanner() {}

void PexiloMediationAds::HideBanner() {}

bool PexiloMediationAds::ShowInterstitial(std::string_view placement,
                                          const std::function<void(bool)>& onInterstitialCallback)
{
    (void)placement;
    // An empty std::function throws std::bad_function_call when called, and PexiloManager's
    // overload without a callback passes nullptr, so the test is needed.
    if (onInterstitialCallback)
        onInterstitialCallback(false);
    return false;
}

bool PexiloMediationAds::InterstitialAvailable(std::string_view placement)
{
    (void)placement;
    return false;
}

bool PexiloMediationAds::RewardedAvailable(std::string_view placement)
{
    (void)placement;
    return false;
}

void PexiloMediationAds::ShowRewarded(std::string_view placement, const std::function<void(bool)>& onRewardedCallback)
{
    (void)placement;
    if (onRewardedCallback)
        onRewardedCallback(false);
}

} // namespace PexiloSpace
