/*
 * Turns the movement component's last step into blend parameters and a choice between the moving
 * and idle states. Each update scales the horizontal delta by the forward speed, rotates it into
 * the facing space, damps it, picks the state and writes the parameters. The state follows the
 * undamped value and the parameters the damped one, so the blend can still be settling after the
 * state has changed.
 */
#include "game/characters/Animation/CharacterDirectionAnimator.h"

#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/core/Helpers/AnimationsCharacter.h"

namespace Quorvane::Characters::Animations
{

using Helpers::AnimationsCharacter;

void CharacterDirectionAnimator::SetMovement(CharacterMovementBase* movement)
{
    _actorMovement.Reset(movement);
}

void CharacterDirectionAnimator::OnAfterFrame(float deltaTime)
{
    UpdateMovementAnimation(deltaTime);
}

void CharacterDirectionAnimator::UpdateMovementAnimation(float deltaTime)
{
    if (!_actorMovement)
        return;
    const CharacterMovementBase& movement = *_actorMovement;
    engine::Vector3 velocity{0.0f};
    const float forwardSpeed = movement.ForwardMoveSpeed();
    // A movement without a forward speed has no fraction of it to show: it stands.
    if (movement.LastFrameSpeed() != 0.0f && forwardSpeed != 0.0f)
    {
        const engine::Vector3 delta = movement.PositionDelta();
        // Height is dropped, so rising or falling does not count as walking: a delta of (1, 5, 0)
        // at a forward speed of 2 gives (0.5, 0, 0).
        velocity = engine::Vector3{delta.x, 0.0f, delta.z} / forwardSpeed;
    }
    const float magnitude = engine::Vec::Magnitude(velocity);
    const bool moving = magnitude > _minVelocityToReturnToIdle;
    const float smoothTime = moving ? _inMovementSmoothTime : _toIdleSmoothTime;

    const engine::Transform* turning = movement.RotationMesh();
    _targetVelocity =
        (turning ? *turning : movement.GetGameObject().GetTransform()).InverseTransformDirection(velocity);
    const float targetMagnitude = engine::Vec::Magnitude(_targetVelocity);
    // A slow walk is lengthened with its direction kept: at the default minimum of 0.15, a length
    // of 0.12 is scaled by 1.25. The test against zero guards the division.
    if (moving && targetMagnitude > 0.0f && targetMagnitude < _minMovingVelocityMagnitude)
        _targetVelocity = _targetVelocity * (_minMovingVelocityMagnitude / targetMagnitude);
    // _velocity is the damper's running state and has to persist between frames.
    _currentVelocity = engine::Vec::SmoothDamp(_currentVelocity, _targetVelocity, _velocity, smoothTime, deltaTime);

    // Moving may replace a custom full-body state, while idle waits for it to end; an unstoppable
    // one blocks both. The parameters below are written in either case.
    if (!_isUnstoppableAnimation)
    {
        if (moving)
            PlayAnimation(AnimationsCharacter::Moving, TO_MOVING_TRANSITION_TIME, 0, false);
        else if (!InCustomAnimation(0))
            PlayAnimation(AnimationsCharacter::Idle, TO_IDLE_TRANSITION_TIME, 0, false);
    }
    if (_animator)
    {
        _animator->SetFloat(AnimationsCharacter::VelocityX, _currentVelocity.x);
        _animator->SetFloat(AnimationsCharacter::VelocityZ, _currentVelocity.z);
    }
}

void CharacterDirectionAnimator::Reflect(engine::FieldVisitor& visitor)
{
    CharacterAnimator::Reflect(visitor);
    visitor("_actorMovement", _actorMovement);
    visitor("_inMovementSmoothTime", _inMovementSmoothTime);
    visitor("_toIdleSmoothTime", _toIdleSmoothTime);
    visitor("_minVelocityToReturnToIdle", _minVelocityToReturnToIdle);
    visitor("_minMovingVelocityMagnitude", _minMovingVelocityMagnitude);
}

} // namespace Quorvane::Characters::Animations
