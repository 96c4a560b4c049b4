#pragma once

#include "engine/math/AnimationCurve.h"

#include <utility>

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Helpers
{

// A clock with a delay, a duration and a shaping curve. The owner advances it from its own per-frame work
// and reads a 0-to-1 progress from it.
class CurvedAnimationT
{
public:
    static constexpr float MIN_ANIMATION_TIME = 0.01f;

    CurvedAnimationT();
    CurvedAnimationT(float delay, float animationTime, engine::AnimationCurve animationCurve);

    void SetAnimationData(float delay, float animationTime, engine::AnimationCurve animationCurve);
    void StartAnimation();
    // The whole step of the frame in which the delay ends counts toward the passed time.
    void UpdateAnimation(float passedTime);

    float PassedTRaw() const;
    float PassedTRawClamped() const;
    float PassedTCurved() const;
    // Strictly past the duration: a clock standing exactly at its end is still running.
    bool IsCompleted() const { return _passedTime > _animationTime; }

    float AnimationTime() const { return _animationTime; }
    // Stores any value; only the constructor and SetAnimationData keep the minimum.
    void SetAnimationTime(float animationTime) { _animationTime = animationTime; }
    float Delay() const { return _delay; }
    void SetDelay(float delay) { _delay = delay; }
    const engine::AnimationCurve& AnimationCurve() const { return _animationCurve; }
    void SetAnimationCurve(engine::AnimationCurve animationCurve) { _animationCurve = std::move(animationCurve); }
    float DelayPassedTime() const { return _delayPassedTime; }
    // Set to the delay, it skips what is left of the delay.
    void SetDelayPassedTime(float delayPassedTime) { _delayPassedTime = delayPassedTime; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    float _delay = 0.0f;
    float _animationTime = 1.0f;
    engine::AnimationCurve _animationCurve;
    float _passedTime = 0.0f;
    float _delayPassedTime = 0.0f;
};

} // namespace Quorvane::Helpers
