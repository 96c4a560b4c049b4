#pragma once

#include "game/core/ServiceLocator/Contracts/IProjectService.h"

#include <functional>
#include <string_view>

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// The game's ads: rewarded choices and interstitials, asked for by placement name.
class IGameAds : public IProjectService
{
public:
    using RewardedCallback = std::function<void(bool success)>;

    // Reports that a rewarded choice for the placement is on screen.
    virtual void RewardedButtonActive(std::string_view placement) = 0;
    // Calls back true when the reward was earned, false otherwise (at once when no ad is available).
    virtual void ShowRewarded(std::string_view placement, RewardedCallback callback) = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;
    // Shows the banner once the remote ads configuration's delay after the start has passed.
    virtual void ShowBannerDelayed() = 0;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
