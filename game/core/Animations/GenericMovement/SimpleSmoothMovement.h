#pragma once

#include "game/core/Animations/GenericMovement/SimpleMovementBase.h"

namespace Quorvane::Environment::SimpleMovement
{

// Follows the target with critically damped smoothing of position and rotation.
class SimpleSmoothMovement final : public SimpleMovementBase
{
public:
    void OnInitialized(engine::Transform& transform) override;
    void UpdateMovement(float deltaTime) override;
    void MoveTo(const engine::Vector3& position, const engine::Quaternion& rotation) override;
    // Jumps to the target pose; the damping state is kept.
    void TeleportToTargetPositionAndRotation();

    void Reflect(engine::FieldVisitor& visitor);

private:
    float _moveSmoothTime = 0.0f;   // seconds
    float _rotateSmoothTime = 0.0f; // seconds
    engine::Vector3 _targetPosition{0.0f};
    engine::Quaternion _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _velocity{0.0f};
    engine::Vector4 _rotationVelocity{0.0f};
};

} // namespace Quorvane::Environment::SimpleMovement
