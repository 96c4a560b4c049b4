#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/characters/Movement/Contracts/DynamicMultiplier.h"
#include "game/core/Events/NonAllocEvent.h"
#include "game/core/Triggers/Contracts/ILogicEnableableDisableable.h"

namespace Quorvane::Characters
{

class Character;
class MovementData;

// What every character's movement offers: where the character stands and is heading, moving and turning to a
// point, its speed tuning and the two multipliers (movement and rotation speed) other parts scale it by, its
// logic switch and its acceleration and sprint notifications.
//
// The component's own enable notification switches the logic on, its disable notification off (unless the scene
// is unloading), so a switch can reach listeners twice: listeners tolerate that. Before Initialize a switch only
// sets the component's flag: no hook runs and nothing is raised.
class CharacterMovementBase : public engine::Component, public Triggers::ILogicEnableableDisableable
{
public:
    using MovementEvent = engine::Event<CharacterMovementBase&>;

    CharacterMovementBase() = default;

    Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return _logicBecameEnabled; }
    Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return _logicBecameDisabled; }
    // Component on, OnLogicBecameEnabled, then LogicBecameEnabled; on every call once initialised.
    void EnableLogic() override;
    // Component off, OnLogicBecameDisabled, then LogicBecameDisabled; on every call once initialised.
    void DisableLogic() override;
    // The first call only: listens to both multipliers, runs OnInitialized, then applies the movement data (when
    // set) again through SetMovementData so that the kind takes it up.
    void Initialize() override;

    virtual bool IsMoving() const = 0;
    virtual bool IsGrounded() const = 0;
    // The way the character is heading (not normalised; zero when it has no direction).
    virtual engine::Vector3 MoveDirection() const = 0;
    // Velocity of the last frame. [Units: wu/s]
    virtual engine::Vector3 PositionDelta() const = 0;
    virtual bool CanSpring() const = 0;
    virtual void SetCanSpring(bool value) = 0;
    virtual bool IsSprinting() const = 0;
    virtual bool InAutoMovingMode() const = 0;
    // [Units: wu/s]
    virtual float LastFrameSpeed() const = 0;
    // 0 at a standstill, 1 at full speed.
    virtual float AccelerationMultiplier() const = 0;
    // Walks to the position and turns to the direction there; with the current position it turns on the spot.
    virtual void MoveTo(const engine::Vector3& position, const engine::Vector3& targetForwardRotation) = 0;
    // Turns toward the direction at the rotation speed.
    virtual void SetTargetRotation(const engine::Vector3& forwardDirection) = 0;
    virtual bool IsStandingAtAndFacing(const engine::Vector3& position,
                                       const engine::Vector3& targetForwardRotation) const = 0;
    virtual bool IsStandingAt(const engine::Vector3& position) const = 0;
    virtual bool IsReachedTarget() const = 0;
    virtual void TeleportTo(const engine::Vector3& position, const engine::Vector3& facingForward) = 0;
    // Stops at once where it stands.
    virtual void ForceStopMovement() = 0;

    // Stores the data; kinds that apply it override and call this first. Null keeps nothing.
    virtual void SetMovementData(MovementData* data);

    MovementData* CurrentMovementData() const { return _movementData.Get(); }
    // The child that turns (the visual body); null when the designer set none.
    engine::Transform* RotationMesh() const { return _rotationMesh.Get(); }
    // The root's position.
    engine::Vector3 Position() const { return GetTransform().Position(); }
    // Of the current data; 0 without data. [Units: wu/s]
    float ForwardMoveSpeed() const;
    DynamicMultiplier& MovementSpeedMultiplier() { return _movementSpeedMultiplier; }
    DynamicMultiplier& RotationSpeedMultiplier() { return _rotationSpeedMultiplier; }
    bool IsInitialized() const { return _initialized; }

    // Runs OnConstructed; called once by the character's Construct.
    void Construct(Character& character);
    // Turns toward the point, flattened to the horizontal plane (zero direction when it is where the root is).
    void SetTargetLookAt(const engine::Vector3& position);

    MovementEvent AccelerationStarted;
    MovementEvent DecelerationStarted;
    Helpers::NonAllocEvent<CharacterMovementBase&> SprintingStarted;
    Helpers::NonAllocEvent<CharacterMovementBase&> SprintingEnded;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    virtual void OnConstructed(Character& character) = 0;
    virtual void OnInitialized() = 0;
    virtual void OnMovementSpeedMultiplierChanged(float total) = 0;
    virtual void OnRotationSpeedMultiplierChanged(float total) = 0;
    virtual void OnLogicBecameDisabled() = 0;
    virtual void OnLogicBecameEnabled() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The child that turns (designer-set); kinds of movement may point it elsewhere.
    engine::Ref<engine::Transform> _rotationMesh;

private:
    engine::Ref<MovementData> _movementData;
    DynamicMultiplier _movementSpeedMultiplier;
    DynamicMultiplier _rotationSpeedMultiplier;
    bool _initialized = false;
    // Set while a switch changes the component's own flag, whose notification comes back here.
    bool _switchingLogic = false;
    Triggers::LogicSwitchEvent _logicBecameEnabled;
    Triggers::LogicSwitchEvent _logicBecameDisabled;
};

} // namespace Quorvane::Characters
