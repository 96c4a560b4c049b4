/*
 * Blends a rotation between upright and a stop tilt, driven by a movement's acceleration and
 * deceleration events. The events only set up a new blend through SetAnimationData;
 * CalculateRotation then advances it frame by frame and also counts the time walked, which sizes
 * the next tilt. Once a blend has settled, its last rotation is held until the opposite event
 * arrives.
 */
#include "game/characters/Animation/StopAnimation.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

namespace Quorvane::Characters
{

namespace
{
// Share of a span that has passed; a span of no length has passed at once (a paused frame of 0 s must not
// make 0 / 0 of it).
float PassedShare(float passed, float span)
{
    return span > 0.0f ? engine::Mathf::Clamp01(passed / span) : 1.0f;
}
} // namespace

// Assignment drops this object's own subscriptions before taking the tuning, so the old movement
// cannot start a tilt on the reset state. Initialize is needed again afterwards to listen to a
// movement.
StopAnimation& StopAnimation::operator=(const StopAnimation& other)
{
    if (this != &other)
    {
        ClearEvents();
        CopyTuning(other);
        _currentRotation = Upright;
        _startRotation = Upright;
        _targetRotation = Upright;
        // The other object's pointer refers to a curve inside that object, so it must not be
        // copied.
        _animationCurve = nullptr;
        _animationTime = 0.0f;
        _passedTime = 0.0f;
        _moveTime = 0.0f;
        _animationState = AnimationState::Idle;
    }
    return *this;
}

// Shared by the copy constructor and the assignment; a new tuning field has to be added here as
// well as in Reflect, or copies lose it.
void StopAnimation::CopyTuning(const StopAnimation& other)
{
    _moveTimeToReachFullAnimation = other._moveTimeToReachFullAnimation;
    _startRotationRestoreSpeed = other._startRotationRestoreSpeed;
    _remapCurve = other._remapCurve;
    _maxStopAnimationRotation = other._maxStopAnimationRotation;
    _stopCurve = other._stopCurve;
    _stopAnimationTime = other._stopAnimationTime;
    _returnToNormalCurve = other._returnToNormalCurve;
    _returnToNormalTime = other._returnToNormalTime;
}

// Does not unsubscribe from an earlier movement, so ClearEvents comes first when initialising
// again.
void StopAnimation::Initialize(CharacterMovementBase* movement)
{
    _currentRotation = Upright;
    if (movement)
    {
        _characterMovement.Reset(movement);
        movement->AccelerationStarted.Subscribe(this, &StopAnimation::StartNormalAnimation);
        movement->DecelerationStarted.Subscribe(this, &StopAnimation::StartStopAnimation);
    }
    SetAnimationData(AnimationState::Idle, _returnToNormalTime, Upright, _returnToNormalCurve);
}

void StopAnimation::ClearEvents()
{
    if (CharacterMovementBase* movement = _characterMovement.Get())
    {
        movement->AccelerationStarted.Unsubscribe(this, &StopAnimation::StartNormalAnimation);
        movement->DecelerationStarted.Unsubscribe(this, &StopAnimation::StartStopAnimation);
    }
    _characterMovement.Reset();
}

engine::Quaternion StopAnimation::CalculateRotation(float deltaTime)
{
    // Counted before the early return, so walking time keeps growing while the tilt is at rest.
    _moveTime += deltaTime;
    // Both conditions matter: after the time has run out, the start rotation may still be turning
    // upright, and the blend goes on until it has.
    if (_passedTime >= _animationTime && engine::Quat::Dot(_startRotation, Upright) > 0.999999f)
        return _currentRotation;
    _passedTime += deltaTime;
    // No curve is chosen between a copy and its Initialize, so the return curve stands in.
    const engine::AnimationCurve& curve = _animationCurve ? *_animationCurve : _returnToNormalCurve;
    // The unclamped blend lets a curve that rises above 1 swing past the target.
    _currentRotation = engine::Quat::LerpUnclamped(_startRotation, _targetRotation,
                                                   curve.Evaluate(PassedShare(_passedTime, _animationTime)));
    // The start rotation itself sinks toward upright, which affects the next frame's blend. At 10
    // degrees/s, a start of 20 degrees is down to 15 after 0.5 s.
    _startRotation = engine::Quat::RotateTowards(_startRotation, Upright, _startRotationRestoreSpeed * deltaTime);
    return _currentRotation;
}

void StopAnimation::StartStopAnimation(CharacterMovementBase& movement)
{
    if (_animationState == AnimationState::Stopping)
        return;
    // A movement without speed data has no full speed to compare with: no share of it.
    const float forwardSpeed = movement.ForwardMoveSpeed();
    const float speedShare =
        forwardSpeed > 0.0f ? engine::Mathf::Clamp01(engine::Vec::Magnitude(movement.PositionDelta()) / forwardSpeed)
                            : 0.0f;
    // With 0.5 s walked of the 1 s needed, and speed share, direction length and multiplier all 1,
    // this gives 0.5; the default linear remap then yields half the maximum tilt. It must be read
    // before SetAnimationData sets the walked time back to 0.
    const float walked = PassedShare(_moveTime, _moveTimeToReachFullAnimation) * speedShare *
                         (engine::Vec::Magnitude(movement.MoveDirection()) * movement.AccelerationMultiplier());
    const float size = _remapCurve.Evaluate(walked);
    SetAnimationData(AnimationState::Stopping, _stopAnimationTime,
                     engine::Quat::Euler(_maxStopAnimationRotation * size), _stopCurve);
}

void StopAnimation::StartNormalAnimation(CharacterMovementBase&)
{
    // Idle also covers the easing back, so a repeated acceleration does not restart that blend.
    if (_animationState == AnimationState::Idle)
        return;
    SetAnimationData(AnimationState::Idle, _returnToNormalTime, Upright, _returnToNormalCurve);
}

void StopAnimation::SetAnimationData(AnimationState animationState, float animationTime,
                                     const engine::Quaternion& targetRotation,
                                     const engine::AnimationCurve& animationCurve)
{
    // Only the address is kept; the callers here pass this object's own curves, which live as long
    // as it does.
    _animationCurve = &animationCurve;
    _animationState = animationState;
    _animationTime = animationTime;
    _passedTime = 0.0f;
    _moveTime = 0.0f;
    // Starting from the rotation shown now lets a blend be reversed halfway without a jump.
    _startRotation = _currentRotation;
    _targetRotation = targetRotation;
}

void StopAnimation::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_moveTimeToReachFullAnimation", _moveTimeToReachFullAnimation);
    visitor("_startRotationRestoreSpeed", _startRotationRestoreSpeed);
    visitor("_remapCurve", _remapCurve);
    visitor("_maxStopAnimationRotation", _maxStopAnimationRotation);
    visitor("_stopCurve", _stopCurve);
    visitor("_stopAnimationTime", _stopAnimationTime);
    visitor("_returnToNormalCurve", _returnToNormalCurve);
    visitor("_returnToNormalTime", _returnToNormalTime);
}

} // namespace Quorvane::Characters
