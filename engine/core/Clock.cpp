/*
 * Gives the wall clock in ticks, from the system or from a value fixed in the current engine's
 * clock state, and splits a tick count into a UTC date and time of day.
 */
#include "engine/core/Clock.h"

#include "engine/core/Engine.h"

#include <chrono>

namespace engine
{

std::int64_t Clock::SystemUtcNowTicks()
{
    using namespace std::chrono;
    auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return UnixEpochTicks + sinceEpoch / 100;
}

Clock::Calendar Clock::CalendarOf(std::int64_t utcTicks)
{
    using namespace std::chrono;
    const sys_time<milliseconds> when{milliseconds{(utcTicks - UnixEpochTicks) / TicksPerMillisecond}};
    // floor, not truncation, keeps the time of day positive before 1970: 1 ms before the epoch
    // falls on day -1, giving 1969-12-31 23:59:59.999.
    const sys_days day = floor<days>(when);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{when - day};
    return Calendar{static_cast<int>(date.year()),
                    static_cast<unsigned>(date.month()),
                    static_cast<unsigned>(date.day()),
                    static_cast<int>(time.hours().count()),
                    static_cast<int>(time.minutes().count()),
                    static_cast<int>(time.seconds().count()),
                    static_cast<int>(time.subseconds().count())};
}

std::int64_t Clock::UtcNowTicks()
{
    // Reading works with no engine, falling back to the system clock; fixing or advancing the
    // clock throws then.
    Engine* engine = Engine::CurrentOrNull();
    if (engine && engine->ClockState().fixed)
        return engine->ClockState().ticks;
    return SystemUtcNowTicks();
}

void Clock::SetFixed(std::int64_t ticks)
{
    auto& s = Engine::Current().ClockState();
    s.fixed = true;
    s.ticks = ticks;
}

void Clock::SetSystem()
{
    Engine::Current().ClockState().fixed = false;
}

void Clock::AdvanceSeconds(double seconds)
{
    // 0.5 seconds gives 5,000,000 ticks; a fraction of a tick is dropped.
    AdvanceTicks(static_cast<std::int64_t>(seconds * TicksPerSecond));
}

void Clock::AdvanceTicks(std::int64_t ticks)
{
    auto& s = Engine::Current().ClockState();
    // Advancing a running clock first stops it at the present moment, so it no longer follows the
    // system afterwards.
    if (!s.fixed)
    {
        s.fixed = true;
        s.ticks = SystemUtcNowTicks();
    }
    s.ticks += ticks;
}

} // namespace engine
