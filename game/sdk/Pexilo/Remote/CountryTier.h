#pragma once

#include "engine/serialize/FieldType.h"
#include "game/sdk/Pexilo/Remote/PexiloAdsTimingConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace PexiloSpace
{

// The ad timings of a group of countries; a code matches the server's country exactly. A tier without timings
// matches nothing.
struct CountryTier
{
    std::vector<std::string> Countries;
    std::optional<PexiloAdsTimingConfig> Settings;

    void Reflect(engine::FieldVisitor& v)
    {
        v("Countries", Countries);
        v("Settings", Settings);
    }
};

} // namespace PexiloSpace
