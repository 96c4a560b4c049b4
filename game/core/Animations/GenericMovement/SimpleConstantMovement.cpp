/*
 * Steps the bound transform toward a stored world pose by at most speed times frame time, with
 * position and rotation each arriving in their own time.
 */
#include "game/core/Animations/GenericMovement/SimpleConstantMovement.h"

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Environment::SimpleMovement
{

namespace
{
// Compared with a squared length, so no root is needed: 1e-10 stands for 1e-5 units.
constexpr float ArrivedSquareDistance = 1e-10f;
// For unit quaternions the dot product is the cosine of half the angle between them, so this
// allows about 0.16 degrees.
constexpr float SameRotationDot = 0.999999f;
} // namespace

void SimpleConstantMovement::OnInitialized(engine::Transform& transform)
{
    _targetPosition = transform.Position();
    _targetRotation = transform.Rotation();
}

void SimpleConstantMovement::MoveTo(const engine::Vector3& position, const engine::Quaternion& rotation)
{
    _targetPosition = position;
    _targetRotation = rotation;
}

void SimpleConstantMovement::UpdateMovement(float deltaTime)
{
    engine::Transform* transform = MovedTransform();
    if (!transform)
        return;
    const engine::Vector3 position = transform->Position();
    const engine::Quaternion rotation = transform->Rotation();
    // Standing still costs no transform writes.
    if (engine::Vec::SqrMagnitude(_targetPosition - position) < ArrivedSquareDistance &&
        engine::Quat::Dot(rotation, _targetRotation) > SameRotationDot)
        return;

    // At 5 units per second, a frame of 0.02 s moves at most 0.1 units; a shorter remaining
    // distance ends exactly on the target.
    const engine::Vector3 newPosition = engine::Vec::MoveTowards(position, _targetPosition, _moveSpeed * deltaTime);
    const engine::Quaternion newRotation =
        engine::Quat::RotateTowards(rotation, _targetRotation, _rotateSpeed * deltaTime);
    transform->SetPositionAndRotation(newPosition, newRotation);
}

void SimpleConstantMovement::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_moveSpeed", _moveSpeed);
    visitor("_rotateSpeed", _rotateSpeed);
}

} // namespace Quorvane::Environment::SimpleMovement
