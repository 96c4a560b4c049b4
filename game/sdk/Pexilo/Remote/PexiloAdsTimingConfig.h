#pragma once

#include "engine/serialize/FieldType.h"

#include <optional>

namespace PexiloSpace
{

// Ad timings that override the ad configuration's; an absent (or null) one overrides nothing. [Units: s]
struct PexiloAdsTimingConfig
{
    std::optional<int> after_first_start;
    std::optional<int> after_start;
    std::optional<int> after_rewarded;
    std::optional<int> between_interstitial;

    void Reflect(engine::FieldVisitor& v)
    {
        v("after_first_start", after_first_start);
        v("after_start", after_start);
        v("after_rewarded", after_rewarded);
        v("between_interstitial", between_interstitial);
    }
};

} // namespace PexiloSpace
