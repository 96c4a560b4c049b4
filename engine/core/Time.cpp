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
    return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime;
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
    return static_cast<float>(S().inFixedStep ? S().fixedTime : S().time);
}
double Time::TimeSinceStartAsDouble()
{
    return S().inFixedStep ? S().fixedTime : S().time;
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
    return static_cast<float>(S().time - S().levelLoadTime);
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
