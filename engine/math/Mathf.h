#pragma once

#include <limits>

namespace engine
{

// Scalar helpers with the semantics the game's tuning was written against.
struct Mathf
{
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = std::numeric_limits<float>::min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t); // t clamped to [0, 1]
    static float LerpUnclamped(float a, float b, float t);
    static float InverseLerp(float a, float b, float value); // 0 when a == b
    static float LerpAngle(float a, float b, float t);       // degrees, shortest way
    static float Repeat(float t, float length);              // t wrapped into [0, length)
    static float PingPong(float t, float length);
    static bool Approximately(float a, float b);
    static float DeltaAngle(float current, float target); // degrees in (-180, 180]
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float Sign(float value); // 1 for 0 and above, -1 below
    static float SmoothStep(float from, float to, float t);
    // Rounds half to even, as the game's counters expect (2.5 -> 2, 3.5 -> 4).
    static float Round(float value);
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);

    // Critically damped smoothing; `velocity` is kept by the caller between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                                 float maxSpeed = Infinity);
};

} // namespace engine
