#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Quorvane::Helpers
{

// The UTC wall clock in ticks (100 ns since 0001-01-01), for progress made while the game is closed.
class TimeUtilities
{
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using UtcTime = std::chrono::sys_time<Ticks>;

    static UtcTime CurrentTime();
    static std::int64_t CurrentTimeLong();
    // Whole seconds from the stored instant to now, truncated toward zero; negative for an instant in the
    // future. Ticks outside the years 1 to 9999 are read as missing (0, after a warning).
    static int PassedTimeSince(std::int64_t savedTime);
    static bool IsValidTicks(std::int64_t ticks);
};

} // namespace Quorvane::Helpers
