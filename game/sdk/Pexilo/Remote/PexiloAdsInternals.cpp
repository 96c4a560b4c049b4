#include "game/sdk/Pexilo/Remote/PexiloAdsInternals.h"

#include "game/sdk/Pexilo/Remote/RemoteTextRules.h"

namespace PexiloSpace
{

std::optional<bool> PexiloAdsInternals::banner_enable() const
{
    // Blank, missing or anything else: none, so the internals' own switch decides.
    return ParseTrueOrFalse(banner_enabled);
}

} // namespace PexiloSpace
