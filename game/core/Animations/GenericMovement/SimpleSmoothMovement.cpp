/*
 * Eases the bound transform toward a stored pose, carrying position and rotation velocities from
 * one update to the next, so a target changed midway bends the motion instead of restarting it.
 */
#include "game/core/Animations/GenericMovement/SimpleSmoothMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/QuaternionUtil.h"

#include <glm/geometric.hpp>

namespace Quorvane::Environment::SimpleMovement
{

void SimpleSmoothMovement::OnInitialized(engine::Transform& transform)
{
    // Starting from the current pose gives updates made before the first MoveTo nowhere to go.
    _targetPosition = transform.Position();
    _targetRotation = transform.Rotation();
}

void SimpleSmoothMovement::MoveTo(const engine::Vector3& position, const engine::Quaternion& rotation)
{
    _targetPosition = position;
    _targetRotation = rotation;
}

void SimpleSmoothMovement::UpdateMovement(float deltaTime)
{
    engine::Transform* transform = MovedTransform();
    // Without a transform the update ends before the velocities are touched.
    if (!transform)
        return;
    // SmoothDamp reads and rewrites _velocity, which is why it is a member: a local would start
    // each frame from rest and lose the momentum.
    const engine::Vector3 position =
        engine::Vec::SmoothDamp(transform->Position(), _targetPosition, _velocity, _moveSmoothTime, deltaTime);
    const engine::Quaternion rotation = Helpers::QuaternionUtil::SmoothDamp(transform->Rotation(), _targetRotation,
                                                                            _rotationVelocity, _rotateSmoothTime);
    transform->SetPositionAndRotation(position, rotation);
}

void SimpleSmoothMovement::TeleportToTargetPositionAndRotation()
{
    if (engine::Transform* transform = MovedTransform())
        transform->SetPositionAndRotation(_targetPosition, _targetRotation);
}

void SimpleSmoothMovement::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_moveSmoothTime", _moveSmoothTime);
    visitor("_rotateSmoothTime", _rotateSmoothTime);
}

} // namespace Quorvane::Environment::SimpleMovement
