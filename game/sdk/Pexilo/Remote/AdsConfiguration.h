#pragma once

#include "engine/serialize/FieldType.h"
#include "engine/serialize/SerializableMap.h"
#include "game/sdk/Pexilo/Remote/CountryTier.h"
#include "game/sdk/Pexilo/Remote/PexiloAdsTimingConfig.h"

#include <optional>
#include <string>

namespace PexiloSpace
{

// One override entry of the ad timings: country tiers first, then campaign keywords, each in document order.
struct AdsConfiguration
{
    engine::SerializableMap<std::string, CountryTier> Countries;
    // A keyword without timings matches nothing.
    engine::SerializableMap<std::string, std::optional<PexiloAdsTimingConfig>> Campaigns;

    void Reflect(engine::FieldVisitor& v)
    {
        v("Countries", Countries);
        v("Campaigns", Campaigns);
    }
};

} // namespace PexiloSpace
