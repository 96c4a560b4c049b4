#pragma once

#include "game/core/Animations/GenericMovement/SimpleMovementBase.h"

namespace Quorvane::Environment::SimpleMovement
{

// Moves and turns toward the target at constant speeds, and stops writing the transform once there.
class SimpleConstantMovement final : public SimpleMovementBase
{
public:
    void OnInitialized(engine::Transform& transform) override;
    void UpdateMovement(float deltaTime) override;
    void MoveTo(const engine::Vector3& position, const engine::Quaternion& rotation) override;

    const engine::Vector3& TargetPosition() const { return _targetPosition; }
    const engine::Quaternion& TargetRotation() const { return _targetRotation; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    float _moveSpeed = 5.0f;    // units per second
    float _rotateSpeed = 90.0f; // degrees per second
    engine::Vector3 _targetPosition{0.0f};
    engine::Quaternion _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Quorvane::Environment::SimpleMovement
