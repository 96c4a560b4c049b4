#pragma once

#include "engine/serialize/FieldType.h"

#include <optional>
#include <string>

namespace PexiloSpace
{

// "ad_internals": the second ads module's unit ids and its banner text.
struct PexiloAdsInternals
{
    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;
    std::string banner_enabled;

    // The banner text as a switch: "true" or "false" in any letter case; none for a missing, blank or other text.
    std::optional<bool> banner_enable() const;

    void Reflect(engine::FieldVisitor& v)
    {
        v("banner_id", banner_id);
        v("interstitial_id", interstitial_id);
        v("rewarded_id", rewarded_id);
        v("banner_enabled", banner_enabled);
    }
};

} // namespace PexiloSpace
