#pragma once

namespace PexiloSpace
{

// The second ads module. Nothing starts it, so its banner has no auto-refresh to stop or start.
class PexiloAds
{
public:
    static void StopBannerAutoRefresh();
    static void StartBannerAutoRefresh();
};

} // namespace PexiloSpace
