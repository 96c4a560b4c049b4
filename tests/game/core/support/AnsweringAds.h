#pragma once

#include "engine/core/Component.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"

#include <string>
#include <string_view>
#include <vector>

namespace QuorvaneTests
{

// The game's ads answering each rewarded ad at once as the test says (earned unless told otherwise), noting the
// placements asked for and the rewarded buttons shown.
class AnsweringAds final : public engine::Component, public Quorvane::Core::AnalyticsAndAdvertisement::IGameAds
{
public:
    void RewardedButtonActive(std::string_view placement) override { active.emplace_back(placement); }
    void ShowRewarded(std::string_view placement, RewardedCallback callback) override
    {
        shown.emplace_back(placement);
        callback(earned);
    }
    void ShowInterstitial(std::string_view) override {}
    void ShowBannerDelayed() override {}

    bool earned = true;
    std::vector<std::string> active;
    std::vector<std::string> shown;
};

} // namespace QuorvaneTests
