#pragma once

#include <cstdint>

namespace engine
{

// The engine's frame clock. Static accessors read the current engine.
class Time
{
public:
    // Scaled frame time; inside FixedUpdate it is the fixed step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled seconds since the engine started.
    static float TimeSinceStart();
    static double TimeSinceStartAsDouble();
    static float UnscaledTime();
    static double UnscaledTimeAsDouble();
    static float TimeSinceLevelLoad();
    static std::int64_t FrameCount();
    static bool InFixedStep();

    struct State
    {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double levelLoadTime = 0.0;
        double fixedTime = 0.0;
        std::int64_t frameCount = 0;
        bool inFixedStep = false;
        float maximumDeltaTime = 1.0f / 3.0f;
    };
};

} // namespace engine
