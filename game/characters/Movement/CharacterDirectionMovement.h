#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Movement/DirectionAutoMovementBrain.h"
#include "game/characters/Movement/MovementAcceleration.h"
#include "game/characters/Movement/MovementSprint.h"

namespace engine
{
class CharacterController;
}

namespace Quorvane::Characters
{

class GroundDetector;

// The hero's movement: steered by a direction the player input sends every frame, over a capsule character
// controller. A valid direction ramps the speed up to full, a release ramps it down once the hero has covered
// the minimum move distance (a tap still carries him that far); the speed depends on whether he moves the way
// he faces, the sprint and the speed multipliers scale it, gravity pulls him while the ground ray finds nothing,
// and the knock-back adds its push force to every move. MoveTo walks him to a point on his own (auto-movement
// mode) until he steers again or is teleported. The root never turns: the rotation mesh does.
//
// Designer-set: the two movement data assets, the controller and the ground detector are required (a missing
// one stops the run at initialisation, naming it), and so is the rotation mesh.
class CharacterDirectionMovement : public CharacterMovementBase
{
public:
    CharacterDirectionMovement();

    // The player input's entry; ignored while the component is off. At least `_moveThreshold` long it steers
    // (and ends auto-movement); shorter it releases. Before initialisation it is only kept.
    void SetMoveDirection(const engine::Vector3& direction);
    // Move direction and desired delta to zero.
    void ResetMoveDirection();
    // Rotation mesh and target rotation at once.
    void SetRotationImmediate(const engine::Quaternion& rotation);
    void SetCharacterControllerEnabled(bool value);

    bool IsMoving() const override { return _movementAcceleration.IsFullSpeed(); }
    bool IsGrounded() const override;
    engine::Vector3 MoveDirection() const override { return _moveDirection; }
    engine::Vector3 PositionDelta() const override { return _positionDelta; }
    bool CanSpring() const override { return _sprint.CanSprint(); }
    void SetCanSpring(bool value) override { _sprint.SetCanSprint(value); }
    bool IsSprinting() const override { return _sprint.IsSprinting(); }
    bool InAutoMovingMode() const override { return _inAutoMovementMode; }
    float LastFrameSpeed() const override { return _lastFrameSpeed; }
    float AccelerationMultiplier() const override { return _movementAcceleration.SpeedMultiplier(); }
    // Ignored while the player steers; else walks there on its own.
    void MoveTo(const engine::Vector3& position, const engine::Vector3& targetForwardRotation) override;
    void SetTargetRotation(const engine::Vector3& forwardDirection) override;
    // Facing within `_minAngleToMatchDirections` (1 degree) and standing within 0.1.
    bool IsStandingAtAndFacing(const engine::Vector3& position,
                               const engine::Vector3& targetForwardRotation) const override;
    bool IsStandingAt(const engine::Vector3& position) const override;
    bool IsReachedTarget() const override { return true; }
    // Places him at once, ends any ramp and auto-movement, switches the controller on and settles him on the
    // ground with one move down. A zero facing keeps the way he faces.
    void TeleportTo(const engine::Vector3& position, const engine::Vector3& facingForward) override;
    void ForceStopMovement() override { SetMoveDirection({}); }
    void SetMovementData(MovementData* data) override;

    engine::Vector3 DesiredMoveDelta() const { return _desiredMoveDelta; }
    engine::Quaternion CurrentRotation() const;
    // Smallest speed factor of a valid input; also the speed below which velocity does not steer the facing.
    float MinMagnitude() const { return _minMagnitude; }
    // The signed turn of the body in the last frame. [Units: degrees]
    float FrameAngleDifference() const { return _frameAngleDifference; }
    // The signed turn the body still has to make toward the move direction. [Units: degrees]
    float TotalAngleDifference() const { return _totalAngleDifference; }
    // A frame slower than this (from a standstill) is undone. [Units: wu/s]
    float MinimalAllowedFrameMoveDelta() const { return _minMagnitude * ForwardMoveSpeed(); }
    // A velocity added to every move; the knock-back writes it. [Units: wu/s]
    const engine::Vector3& ConstantPushForce() const { return _constantPushForce; }
    void SetConstantPushForce(const engine::Vector3& force) { _constantPushForce = force; }
    // Current vertical gravity speed. [Units: wu/s]
    float GravitySpeed() const { return _gravityForce; }
    float MovedDistance() const { return _movedDistance; }
    MovementSprint& Sprint() { return _sprint; }
    const MovementAcceleration& Acceleration() const { return _movementAcceleration; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(Character& character) override;
    void OnInitialized() override;
    void OnMovementSpeedMultiplierChanged(float) override {}
    void OnRotationSpeedMultiplierChanged(float) override {}
    void OnLogicBecameDisabled() override;
    void OnLogicBecameEnabled() override {}
    void Update() override;

private:
    void PerformMoveAction(float deltaTime);
    void Move(const engine::Vector3& direction, float speed, float deltaTime, bool preventSmall);
    void UpdateGravity(float deltaTime);
    void Turn(float deltaTime);
    engine::Vector3 MeshForward() const;
    void OnSprintStarted();
    void OnSprintEnded();

    engine::Ref<MovementData> _sprintMovementData;
    engine::Ref<engine::CharacterController> _charaterController;
    engine::Ref<GroundDetector> _groundDetector;
    float _moveThreshold = 0.1f;
    float _minMagnitude = 0.15f;
    float _deltaDirectionOrTargetDirection = 0.5f;
    DirectionAutoMovementBrain _autoMovement;
    MovementSprint _sprint;
    MovementAcceleration _movementAcceleration;
    bool _inAutoMovementMode = false;
    float _frameAngleDifference = 0.0f;
    float _totalAngleDifference = 0.0f;
    engine::Vector3 _lastInputMoveDirection{0.0f};
    engine::Vector3 _moveDirection{0.0f};
    float _lastFrameSpeed = 0.0f;
    engine::Quaternion _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _constantPushForce{0.0f};
    engine::Vector3 _desiredMoveDelta{0.0f};
    engine::Vector3 _positionDelta{0.0f};
    float _gravityForce = 0.0f;
    float _movedDistance = 0.0f;
    bool _shouldStop = false;
};

} // namespace Quorvane::Characters
