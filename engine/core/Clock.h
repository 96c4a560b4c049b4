#pragma once

#include <cstdint>

namespace engine
{

// UTC wall clock in ticks of 100 ns since 0001-01-01. Every wall-clock read goes through here, so that
// tests fix it and advance it by hand.
class Clock
{
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    // Ticks between 0001-01-01 and the Unix epoch.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

    static std::int64_t UtcNowTicks();

    struct State
    {
        bool fixed = false;
        std::int64_t ticks = 0;
    };

    // On the current engine: fixes the clock at `ticks`, or lets it follow the system clock again.
    static void SetFixed(std::int64_t ticks);
    static void SetSystem();
    static void AdvanceSeconds(double seconds);
    static void AdvanceTicks(std::int64_t ticks);

    static std::int64_t SystemUtcNowTicks();

    // A moment's UTC calendar date and time of day, for stamps in file names and logs.
    struct Calendar
    {
        int year;
        unsigned month;  // 1..12
        unsigned day;    // 1..31
        int hour;        // 0..23
        int minute;      // 0..59
        int second;      // 0..59
        int millisecond; // 0..999
    };
    static Calendar CalendarOf(std::int64_t utcTicks);
};

} // namespace engine
