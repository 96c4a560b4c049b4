#include "game/core/Helpers/TimeUtilities.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <limits>
#include <string>

namespace Quorvane::Helpers
{

TimeUtilities::UtcTime TimeUtilities::CurrentTime()
{
    return UtcTime(Ticks(engine::Clock::UtcNowTicks() - engine::Clock::UnixEpochTicks));
}

std::int64_t TimeUtilities::CurrentTimeLong()
{
    return engine::Clock::UtcNowTicks();
}

bool TimeUtilities::IsValidTicks(std::int64_t ticks)
{
    return ticks >= 0 && ticks <= engine::Clock::MaxTicks;
}

int TimeUtilities::PassedTimeSince(std::int64_t savedTime)
{
    if (!IsValidTicks(savedTime))
    {
        engine::Log::Warning("Stored time " + std::to_string(savedTime) +
                             " is not a valid UTC time; it is read as missing");
        return 0;
    }
    // Both instants are valid, so the difference fits; the seconds are clamped to what an int holds.
    const std::int64_t seconds = (CurrentTimeLong() - savedTime) / engine::Clock::TicksPerSecond;
    if (seconds > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (seconds < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(seconds);
}

} // namespace Quorvane::Helpers
