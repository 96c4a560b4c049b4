/*
 * Turns elapsed frame time into shaped progress: UpdateAnimation fills the delay counter first and
 * the run counter after it, and the readers divide the run counter by the duration, clamp it and
 * pass it through the curve.
 */
#include "game/core/Animations/CurvedAnimationT.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>

namespace Quorvane::Helpers
{

CurvedAnimationT::CurvedAnimationT() : _animationCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)) {}

CurvedAnimationT::CurvedAnimationT(float delay, float animationTime, engine::AnimationCurve animationCurve)
{
    SetAnimationData(delay, animationTime, std::move(animationCurve));
}

void CurvedAnimationT::SetAnimationData(float delay, float animationTime, engine::AnimationCurve animationCurve)
{
    _delay = delay;
    // The floor keeps PassedTRaw from dividing by zero: a requested 0 is stored as 0.01.
    _animationTime = std::max(animationTime, MIN_ANIMATION_TIME);
    _animationCurve = std::move(animationCurve);
}

void CurvedAnimationT::StartAnimation()
{
    _passedTime = 0.0f;
    _delayPassedTime = 0.0f;
}

void CurvedAnimationT::UpdateAnimation(float passedTime)
{
    _delayPassedTime += passedTime;
    // With a delay of 0.5 and steps of 0.3, the first step returns here; the second reaches 0.6
    // and goes on.
    if (_delayPassedTime < _delay)
        return;
    _passedTime += passedTime;
}

float CurvedAnimationT::PassedTRaw() const
{
    return _passedTime / _animationTime;
}

float CurvedAnimationT::PassedTRawClamped() const
{
    return engine::Mathf::Clamp01(PassedTRaw());
}

float CurvedAnimationT::PassedTCurved() const
{
    return _animationCurve.Evaluate(PassedTRawClamped());
}

void CurvedAnimationT::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_delay", _delay);
    visitor("_animationTime", _animationTime);
    visitor("_animationCurve", _animationCurve);
}

} // namespace Quorvane::Helpers
