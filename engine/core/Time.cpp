/*
 * Reads and adjusts the clock held by the current engine; nothing is stored here. Inside a fixed
 * step, the scaled delta and time since start switch to their fixed counterparts, so the same
 * component code works in both kinds of update.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine
{

namespace
{
Time::State& S()
{
    return Engine::Current().TimeState();
}
} // namespace

float Time::DeltaTime()
{
    // Asked by every moving component every frame: the engine is looked up once.
    const State& state = S();
    return state.inFixedStep ? state.fixedDeltaTime : state.deltaTime;
}
float Time::UnscaledDeltaTime()
{
    return S().unscaledDeltaTime;
}
float Time::FixedDeltaTime()
{
    return S().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds)
{
    // The floor keeps the step above zero; a request of 0 gives 0.0001.
    S().fixedDeltaTime = seconds > 0.0001f ? seconds : 0.0001f;
}
float Time::TimeScale()
{
    return S().timeScale;
}
void Time::SetTimeScale(float scale)
{
    S().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::TimeSinceStart()
{
    const State& state = S();
    return static_cast<float>(state.inFixedStep ? state.fixedTime : state.time);
}
double Time::TimeSinceStartAsDouble()
{
    // Doubles keep small steps late in a run: near 100000 seconds neighbouring floats are about
    // 0.008 apart.
    const State& state = S();
    return state.inFixedStep ? state.fixedTime : state.time;
}
float Time::UnscaledTime()
{
    return static_cast<float>(S().unscaledTime);
}
double Time::UnscaledTimeAsDouble()
{
    return S().unscaledTime;
}
float Time::TimeSinceLevelLoad()
{
    // Uses the frame time even inside a fixed step, as levelLoadTime is taken from that clock.
    const State& state = S();
    return static_cast<float>(state.time - state.levelLoadTime);
}
std::int64_t Time::FrameCount()
{
    return S().frameCount;
}
bool Time::InFixedStep()
{
    return S().inFixedStep;
}

} // namespace engine
