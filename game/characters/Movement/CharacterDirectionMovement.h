#pragma once

#include "engine/math/Vector.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

namespace Quorvane::Characters
{

// The hero's movement: steered by a direction the player input sends every frame. For now it only keeps the
// direction; the controller, ramps and sprint come with the hero.
class CharacterDirectionMovement : public CharacterMovementBase
{
public:
    // Ignored while the component is off.
    void SetMoveDirection(const engine::Vector3& direction);
    // The signed turn the body still has to make toward the move direction. [Units: degrees]
    float TotalAngleDifference() const { return 0.0f; }

    bool IsMoving() const override { return false; }
    bool IsGrounded() const override { return true; }
    engine::Vector3 MoveDirection() const override { return _moveDirection; }
    engine::Vector3 PositionDelta() const override { return {}; }
    bool CanSpring() const override { return false; }
    void SetCanSpring(bool) override {}
    bool IsSprinting() const override { return false; }
    bool InAutoMovingMode() const override { return false; }
    float LastFrameSpeed() const override { return 0.0f; }
    float AccelerationMultiplier() const override { return 0.0f; }
    void MoveTo(const engine::Vector3&, const engine::Vector3&) override {}
    void SetTargetRotation(const engine::Vector3&) override {}
    bool IsStandingAtAndFacing(const engine::Vector3&, const engine::Vector3&) const override { return false; }
    bool IsStandingAt(const engine::Vector3&) const override { return false; }
    bool IsReachedTarget() const override { return false; }
    void TeleportTo(const engine::Vector3&, const engine::Vector3&) override {}
    void ForceStopMovement() override { SetMoveDirection({}); }

protected:
    void OnConstructed(Character&) override {}
    void OnInitialized() override {}
    void OnMovementSpeedMultiplierChanged(float) override {}
    void OnRotationSpeedMultiplierChanged(float) override {}
    void OnLogicBecameDisabled() override {}
    void OnLogicBecameEnabled() override {}

private:
    engine::Vector3 _moveDirection;
};

} // namespace Quorvane::Characters
