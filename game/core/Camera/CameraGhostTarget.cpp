/*
 * Moves the followed point in two stages: a hidden point travels at a capped speed toward a spot
 * ahead of the character, and the transform then eases after that point. Both stages keep state
 * between frames, so a jump has to reset them together.
 */
#include "game/core/Camera/CameraGhostTarget.h"

#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::CameraStuff
{

engine::Vector3 CameraGhostTarget::Position() const
{
    return GetTransform().Position();
}

void CameraGhostTarget::Awake()
{
    // Starting where the object was placed keeps the first updates from pulling toward the world
    // origin.
    _currentTargetPosition = GetTransform().Position();
}

void CameraGhostTarget::UpdatePosition(float deltaTime)
{
    const Characters::CharacterMovementBase* target = _moveTarget.Get();
    if (!target)
        return;
    engine::Vector3 direction = target->MoveDirection();
    const float length = engine::Vec::Magnitude(direction);
    // A standing character has a direction of almost no length; the threshold avoids dividing by
    // it, and the lead drops to zero.
    direction = length > 1e-5f ? direction / length : engine::Vector3{0.0f};
    const engine::Vector3 wanted = target->Position() + direction * _maxOffsetFromMoveDirection + _additionalOffset;
    // At the default 2.5 units per second a 0.1 s frame moves this point by at most 0.25, so a
    // sharp turn swings the lead round gradually.
    _currentTargetPosition = engine::Vec::MoveTowards(_currentTargetPosition, wanted, _moveToTargetSpeed * deltaTime);
    engine::Transform& transform = GetTransform();
    transform.SetPosition(
        engine::Vec::SmoothDamp(transform.Position(), _currentTargetPosition, _velocity, _smoothTime, deltaTime));
}

void CameraGhostTarget::TeleportToTarget()
{
    const Characters::CharacterMovementBase* target = _moveTarget.Get();
    if (!target)
        return;
    _currentTargetPosition = target->Position() + _additionalOffset;
    // Damping speed left over from before the jump would carry the transform away from its new
    // place.
    _velocity = engine::Vector3{0.0f};
    GetTransform().SetPosition(_currentTargetPosition);
}

void CameraGhostTarget::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_moveTarget", _moveTarget);
    visitor("_maxOffsetFromMoveDirection", _maxOffsetFromMoveDirection);
    visitor("_smoothTime", _smoothTime);
    visitor("_moveToTargetSpeed", _moveToTargetSpeed);
    visitor("_additionalOffset", _additionalOffset);
}

} // namespace Quorvane::CameraStuff
