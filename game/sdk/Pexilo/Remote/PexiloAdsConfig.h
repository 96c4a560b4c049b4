/*
 * Holds the ad pacing values, whose built-in defaults stay in force until a configuration document
 * is applied, along with the override entries that PexiloRemoteConfig matches against country and
 * campaign.
 */
#pragma once

#include "engine/serialize/FieldType.h"
#include "game/sdk/Pexilo/Remote/AdsConfiguration.h"

#include <vector>

namespace PexiloSpace
{

// "ad_config": the ad pacing. [Units: s]
struct PexiloAdsConfig
{
    int after_start = 30;
    int between_interstitial = 35;
    // Overrides replace the single between_interstitial value and leave this list as the document
    // gave it.
    std::vector<int> between_interstitial_array;
    int after_rewarded = 45;
    int after_first_start = 0;
    std::vector<AdsConfiguration> additional_time_settings;
    bool test_ads = false;

    void Reflect(engine::FieldVisitor& v)
    {
        v("after_start", after_start);
        v("between_interstitial", between_interstitial);
        v("between_interstitial_array", between_interstitial_array);
        v("after_rewarded", after_rewarded);
        v("after_first_start", after_first_start);
        v("additional_time_settings", additional_time_settings);
        v("test_ads", test_ads);
    }
};

} // namespace PexiloSpace
