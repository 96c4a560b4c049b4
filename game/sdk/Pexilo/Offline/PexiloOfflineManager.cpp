/*
 * Polls the server from a routine on the host component and turns unanswered stretches into saved
 * seconds. StartTracking sets up the state, OfflineTimePingAsync repeats OfflineTimeTracker while
 * `_tracking` holds, and CancelOfflineTask ends it. The routines are static and fetch the state
 * through Current(), while the running total lives in the core's settings record.
 */
#include "game/sdk/Pexilo/Offline/PexiloOfflineManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Pexilo/Offline/PexiloServerManager.h"
#include "game/sdk/Pexilo/PexiloPlatformManager.h"
#include "game/sdk/Pexilo/PexiloSavedSettings.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"

#include <cmath>
#include <fmt/format.h>

namespace PexiloSpace
{

PexiloOfflineManager& PexiloOfflineManager::Current()
{
    return engine::Engine::Current().Part<PexiloOfflineManager>();
}

void PexiloOfflineManager::StartTracking(engine::Component& host)
{
    PexiloOfflineManager& offline = Current();
    // Both are tested so that tracking can start again on a new host when the old one is gone but
    // the flag is still set.
    if (offline._tracking && offline._host)
        return;
    offline.WaitForSecounds = PexiloManager::offlineWaitForSeconds();
    offline._host = engine::Ref<engine::Component>(&host);
    offline._tracking = true;
    offline._startTime = 0.0f;
    offline._offlineTokenSource = host.StartRoutine(OfflineTimePingAsync());
}

void PexiloOfflineManager::CancelOfflineTask()
{
    PexiloOfflineManager& offline = Current();
    if (!PexiloRemoteConfig::Current().gameInternalSettings.offline_time_enabled || !offline._tracking)
        return;
    // Cleared before the routine is stopped, so the loop's own condition is false as well.
    offline._tracking = false;
    if (offline._host)
        offline._host->StopRoutine(offline._offlineTokenSource);
    offline._offlineTokenSource = {};
    offline._host.Reset();
}

engine::Routine PexiloOfflineManager::OfflineTimePingAsync()
{
    while (Current()._tracking)
    {
        co_await OfflineTimeTracker();
        // The pause begins after the test has ended, so a request that runs into its 3 s limit
        // puts about 4 s between two tests.
        co_await engine::WaitForSecondsRealtime{1.0};
    }
}

engine::Routine PexiloOfflineManager::OfflineTimeTracker()
{
    // Taken before the request, so the time spent waiting for an answer counts towards the span.
    const float t = engine::Time::UnscaledTime();
    std::int64_t serverTime = -1;
    co_await PexiloServerManager::GetServerTime([&serverTime](std::int64_t time) { serverTime = time; });
    PexiloOfflineManager& offline = Current();
    offline._isServerOffline = IsServerOffline(serverTime);
    // A reference into the core's record: changing it changes what SaveOfflineTime writes.
    float& gathered = PexiloManager::pexiloSavedSettings().offlineTime;
    if (!offline._isServerOffline)
    {
        if (gathered == 0.0f)
            co_return;
        // The text must be made before the total is cleared, since `gathered` is the saved total
        // itself.
        SendEvent(AdjustTimeForAnalytics(gathered));
        offline._startTime = 0.0f;
        gathered = 0.0f;
        SaveOfflineTime();
        co_return;
    }
    // With a limit of 10 and failed tests at 100, 104, 108 and 112 s, the first opens the span,
    // the next two add nothing, and the last adds 12 s and opens a new span at 112.
    if (offline._startTime == 0.0f)
        offline._startTime = t;
    else if (t - offline._startTime >= offline.WaitForSecounds)
    {
        gathered += t - offline._startTime;
        SaveOfflineTime();
        offline._startTime = t;
    }
}

void PexiloOfflineManager::SaveOfflineTime()
{
    // The core's record is the one the loop changes: written whole, as every writer of the file does.
    PexiloManager::SaveSettings();
}

std::string PexiloOfflineManager::AdjustTimeForAnalytics(float seconds)
{
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return fmt::format("{:.0f}", std::nearbyint(static_cast<double>(seconds)));
}

void PexiloOfflineManager::SendEvent(std::string_view context)
{
    PexiloPlatformManager::SendEvent("offline_time", 0, 0, context, "", "", "", "", 0.0, true);
}

} // namespace PexiloSpace
