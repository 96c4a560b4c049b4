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

std::int64_t Clock::UtcNowTicks()
{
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
    AdvanceTicks(static_cast<std::int64_t>(seconds * TicksPerSecond));
}

void Clock::AdvanceTicks(std::int64_t ticks)
{
    auto& s = Engine::Current().ClockState();
    if (!s.fixed)
    {
        s.fixed = true;
        s.ticks = SystemUtcNowTicks();
    }
    s.ticks += ticks;
}

} // namespace engine
