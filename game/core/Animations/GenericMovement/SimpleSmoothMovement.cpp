#include "game/core/Animations/GenericMovement/SimpleSmoothMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"

#include <glm/geometric.hpp>

namespace Quorvane::Core::Animations::GenericMovement
{

namespace
{
// Critically damped rotation over the frame time, taking the shorter arc; `velocity` holds the four component
// rates between frames and is kept tangent to the rotation.
// TODO(integration): the shared rotation damping of Core/Helpers replaces this once it lands.
engine::Quaternion SmoothDampRotation(const engine::Quaternion& current, engine::Quaternion target,
                                      engine::Vector4& velocity, float smoothTime)
{
    const float deltaTime = engine::Time::DeltaTime();
    if (deltaTime < engine::Mathf::Epsilon)
        return current;
    const engine::Vector4 from{current.x, current.y, current.z, current.w};
    engine::Vector4 to{target.x, target.y, target.z, target.w};
    if (glm::dot(from, to) <= 0.0f)
        to = -to;
    engine::Vector4 result;
    for (int i = 0; i < 4; ++i)
        result[i] = engine::Mathf::SmoothDamp(from[i], to[i], velocity[i], smoothTime, deltaTime);
    const float length = glm::length(result);
    result = length > 0.00001f ? result / length : engine::Vector4{0.0f};
    const float resultSquare = glm::dot(result, result);
    if (resultSquare > 0.0f)
        velocity -= result * (glm::dot(velocity, result) / resultSquare);
    return engine::Quaternion{result.w, result.x, result.y, result.z};
}
} // namespace

void SimpleSmoothMovement::OnInitialized(engine::Transform& transform)
{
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
    if (!transform)
        return;
    const engine::Vector3 position =
        engine::Vec::SmoothDamp(transform->Position(), _targetPosition, _velocity, _moveSmoothTime, deltaTime);
    const engine::Quaternion rotation =
        SmoothDampRotation(transform->Rotation(), _targetRotation, _rotationVelocity, _rotateSmoothTime);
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

} // namespace Quorvane::Core::Animations::GenericMovement
