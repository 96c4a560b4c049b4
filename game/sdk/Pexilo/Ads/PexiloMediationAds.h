#pragma once

#include <functional>
#include <string_view>

namespace PexiloSpace
{

// The ad-mediation module as the SDK's start-up and facade reach it. Until the mediation SDK is on board it has
// nothing to show: nothing is ever available, and every show answers its callback at once, with false.
class PexiloMediationAds
{
public:
    // Returns at once; the module would finish its own start-up later.
    static void Init();
    static void ShowBanner();
    static void HideBanner();
    // False: nothing was shown. The callback, when given, hears false at once.
    static bool ShowInterstitial(std::string_view placement, const std::function<void(bool)>& onInterstitialCallback);
    static bool InterstitialAvailable(std::string_view placement);
    static bool RewardedAvailable(std::string_view placement);
    // The callback hears false (no reward) at once.
    static void ShowRewarded(std::string_view placement, const std::function<void(bool)>& onRewardedCallback);
};

} // namespace PexiloSpace
