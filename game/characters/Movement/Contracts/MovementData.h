#pragma once

#include "engine/serialize/Asset.h"

namespace Quorvane::Characters
{

// Speed tuning of a character's movement. Speeds in units per second.
class MovementData final : public engine::Asset
{
public:
    // Navigation-mesh agent speed. [Units: wu/s] [Limit: >= 0]
    float WalkSpeed() const { return _walkSpeed; }
    // Moving the way the character faces. [Units: wu/s] [Limit: >= 0]
    float ForwardMoveSpeed() const { return _forwardMoveSpeed; }
    // Moving against the facing. [Units: wu/s] [Limit: >= 0]
    float BackwardMoveSpeed() const { return _backwardMoveSpeed; }
    // A tap moves at least this far before stopping. [Units: wu]
    float MinMoveDistance() const { return _minMoveDistance; }
    // From standstill to full speed. [Units: s]
    float AccelerationTime() const { return _accelerationTime; }
    // From full speed to standstill. [Units: s]
    float DecelerationTime() const { return _decelerationTime; }
    // Blend of the move direction toward the current facing. [Limit: 0..1]
    float TargetDirectionOrFacing() const { return _targetDirectionOrFacing; }
    // Downward acceleration while airborne. [Units: wu/s^2]
    float GravityForce() const { return _gravityForce; }
    // Constant downward speed while grounded. [Units: wu/s]
    float GroundedGravityForce() const { return _groundedGravityForce; }
    // Turn rates at full speed and standing; the direction movement reads them as blend rates per second, the
    // navigation-mesh movement as degrees per second.
    float RotateSpeed() const { return _rotateSpeed; }
    float RotateSpeedStanding() const { return _rotateSpeedStanding; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    float _walkSpeed = 2.5f;
    float _forwardMoveSpeed = 6.0f;
    float _backwardMoveSpeed = 4.0f;
    float _minMoveDistance = 0.6f;
    float _accelerationTime = 0.3f;
    float _decelerationTime = 0.5f;
    float _targetDirectionOrFacing = 0.0f;
    float _gravityForce = -10.0f;
    float _groundedGravityForce = -0.1f;
    float _rotateSpeed = 100.0f;
    float _rotateSpeedStanding = 3.0f;
};

} // namespace Quorvane::Characters
