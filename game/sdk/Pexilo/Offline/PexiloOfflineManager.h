#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace PexiloSpace
{

// Measures how long the game runs without contact to the configuration server and reports it as
// "offline_time" at the next contact. Contact is tried about once a second; an unanswered span is added to the
// saved seconds each time it reaches `WaitForSecounds`, so a span shorter than that is never counted. The
// seconds are kept in the SDK's settings file, so a later run reports what this one gathered.
//
// The state is the current engine's, read through Current(); main thread only.
class PexiloOfflineManager
{
public:
    static PexiloOfflineManager& Current();

    // The least span added at once, the core's offlineWaitForSeconds from the start on. [Units: s of real time]
    // [Limit: > 0]
    float WaitForSecounds = 10.0f;
    // The settings file's path, as the core set it; the seconds are saved with the core's record.
    std::string SavePath;

    // Starts the loop as a routine of `host` (the SDK core's component); a second start while it runs does
    // nothing. The seconds gathered are the core's settings record's `offlineTime`, saved with the record.
    static void StartTracking(engine::Component& host);
    // Stops the loop; acts only when the configuration switches tracking on and a loop was started.
    static void CancelOfflineTask();
    bool IsTracking() const { return _tracking; }

    static engine::Routine OfflineTimePingAsync();
    // One contact test and what follows from its answer.
    static engine::Routine OfflineTimeTracker();
    static bool IsServerOffline(std::int64_t serverTime) { return serverTime == -1; }
    static void SaveOfflineTime();
    // The seconds as a whole number, halves to the even neighbour ("12" for 12.5, "14" for 13.5).
    static std::string AdjustTimeForAnalytics(float seconds);
    static void SendEvent(std::string_view context);

private:
    engine::Ref<engine::Component> _host;
    engine::RoutineHandle _offlineTokenSource;
    bool _tracking = false;
    // The start of the open span, in real seconds since the start; 0 when none is open.
    float _startTime = 0.0f;
    bool _isServerOffline = false;
};

} // namespace PexiloSpace
