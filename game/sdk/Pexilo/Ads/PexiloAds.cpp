/*
 * Accepts the banner auto-refresh calls and does nothing with them.
 */
#include "game/sdk/Pexilo/Ads/PexiloAds.h"

namespace PexiloSpace
{

void PexiloAds::StopBannerAutoRefresh() {}

void PexiloAds::StartBannerAutoRefresh() {}

} // namespace PexiloSpace
