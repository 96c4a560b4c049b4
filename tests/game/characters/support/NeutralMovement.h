/*
 * Makes the abstract movement base usable in tests by overriding its queries, orders and hooks
 * with constants and empty bodies. No override keeps any state, so an order never changes a later
 * answer: after MoveTo, IsReachedTarget is still true and PositionDelta still zero. Calls that are
 * not overridden here, such as Initialize, keep the base's own code.
 */
#pragma once

#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

namespace QuorvaneTests
{

// A movement that answers every query neutrally (standing, grounded, at its target) and ignores every order;
// test movements derive from it and override what their test drives.
class NeutralMovement : public Quorvane::Characters::CharacterMovementBase
{
public:
    engine::Vector3 MoveDirection() const override { return engine::Vector3{0.0f}; }
    bool IsMoving() const override { return false; }
    bool IsGrounded() const override { return true; }
    engine::Vector3 PositionDelta() const override { return engine::Vector3{0.0f}; }
    bool CanSpring() const override { return false; }
    // The value is dropped, so CanSpring stays false even after a call with true.
    void SetCanSpring(bool) override {}
    bool IsSprinting() const override { return false; }
    bool InAutoMovingMode() const override { return false; }
    float LastFrameSpeed() const override { return 0.0f; }
    // The smoke's speed is the direction's length times this factor, so a subclass that is to look
    // moving there has to override both.
    float AccelerationMultiplier() const override { return 0.0f; }
    void MoveTo(const engine::Vector3&, const engine::Vector3&) override {}
    void SetTargetRotation(const engine::Vector3&) override {}
    // True for any position and direction, so code that waits for an arrival can go on at once.
    bool IsStandingAtAndFacing(const engine::Vector3&, const engine::Vector3&) const override { return true; }
    bool IsStandingAt(const engine::Vector3&) const override { return true; }
    bool IsReachedTarget() const override { return true; }
    void TeleportTo(const engine::Vector3&, const engine::Vector3&) override {}
    void ForceStopMovement() override {}

protected:
    // The hooks do nothing, so a subclass that overrides one has no behaviour here to call on to.
    void OnConstructed(Quorvane::Characters::Character&) override {}
    void OnInitialized() override {}
    void OnMovementSpeedMultiplierChanged(float) override {}
    void OnRotationSpeedMultiplierChanged(float) override {}
    void OnLogicBecameDisabled() override {}
    void OnLogicBecameEnabled() override {}
};

} // namespace QuorvaneTests
