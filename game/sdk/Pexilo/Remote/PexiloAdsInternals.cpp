#include "game/sdk/Pexilo/Remote/PexiloAdsInternals.h"

#include <algorithm>
#include <cctype>

namespace PexiloSpace
{

std::optional<bool> PexiloAdsInternals::banner_enable() const
{
    std::string lower(banner_enabled);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    // Blank, missing or anything else: the internals' own switch decides.
    return std::nullopt;
}

} // namespace PexiloSpace
