/*
 * Blends, wraps and steps scalar values without keeping any state; the smoothing velocity belongs
 * to the caller, who passes the same variable again on the next call. The angle functions use
 * Repeat to reduce a difference to the shorter way round before they blend or step, so their
 * results can leave the 0 to 360 range.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine
{

float Mathf::Clamp(float value, float min, float max)
{
    return value < min ? min : (value > max ? max : value);
}
int Mathf::Clamp(int value, int min, int max)
{
    return value < min ? min : (value > max ? max : value);
}
float Mathf::Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}
float Mathf::Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}
float Mathf::LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value)
{
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float Mathf::LerpAngle(float a, float b, float t)
{
    // From 350 to 10 the difference of -340 wraps to 20, so t = 0.5 gives 360, not 180.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::Repeat(float t, float length)
{
    if (length == 0.0f)
        return 0.0f;
    // The floor wraps negative input upward, so Repeat(-30, 360) is 330; the clamp catches
    // rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

bool Mathf::Approximately(float a, float b)
{
    // The fixed lower bound keeps the strict comparison true for two zeros, where the relative
    // part is 0.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

float Mathf::DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta)
{
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta)
{
    float delta = DeltaAngle(current, target);
    // Within reach, the target comes back as given: 350 toward 10 by 30 returns 10, while by 5 it
    // returns 355.
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::Sign(float value)
{
    return value >= 0.0f ? 1.0f : -1.0f;
}

float Mathf::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::Round(float value)
{
    return std::nearbyint(value);
}
int Mathf::RoundToInt(float value)
{
    return static_cast<int>(std::nearbyint(value));
}
int Mathf::FloorToInt(float value)
{
    return static_cast<int>(std::floor(value));
}
int Mathf::CeilToInt(float value)
{
    return static_cast<int>(std::ceil(value));
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    if (deltaTime <= 0.0f)
        return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x and stays between 0 and 1 for positive x, so long frames settle instead of
    // diverging. From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.1, x is 0.2, exp about
    // 0.819 and output about 0.17.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Capping the distance caps the speed. The target below becomes a nearer goal, so the
    // overshoot test needs the saved originalTo.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo))
    {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                             float maxSpeed)
{
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

} // namespace engine
