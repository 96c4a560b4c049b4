#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

namespace engine
{
class NavMeshAgent;
}

namespace Quorvane::Characters
{

// The movement of every AI character: a navigation-mesh agent walks to the destinations given by MoveTo, while
// this component turns the body toward its target facing when the character stands, measures the speed the
// animator and the AI read, raises the start and stop events and keeps the agent's speeds in line with the two
// multipliers. Turn rates of the movement data are degrees per second here.
//
// Moving or standing is decided by the measured speed of the root, not by the agent's path.
class CharacterNavMeshMovement : public CharacterMovementBase
{
public:
    // The movement, the requested (unsampled) destination and the facing asked for there.
    using DestinationChangedEvent =
        engine::Event<CharacterNavMeshMovement&, const engine::Vector3&, const engine::Vector3&>;

    // How far from a requested point the mesh is searched for a reachable one. [Units: wu]
    static constexpr float NAVMESH_SAMPLE_MAX_DISTANCE = 5.0f;

    // Null when the designer set none.
    engine::NavMeshAgent* NavMeshAgent() const { return _navMeshAgent.Get(); }

    bool IsMoving() const override { return _isMoving; }
    bool IsGrounded() const override { return true; }
    // The agent's current velocity. [Units: wu/s]
    engine::Vector3 MoveDirection() const override;
    engine::Vector3 PositionDelta() const override { return _positionDelta; }
    bool CanSpring() const override { return false; }
    // Agents never sprint: ignored.
    void SetCanSpring(bool) override {}
    bool IsSprinting() const override { return false; }
    bool InAutoMovingMode() const override { return true; }
    float LastFrameSpeed() const override { return _lastFrameSpeed; }
    float AccelerationMultiplier() const override { return 1.0f; }
    // Only while the agent is on the mesh (else nothing, no event): the agent's destination becomes the mesh point
    // nearest the position within NAVMESH_SAMPLE_MAX_DISTANCE, or the position itself when there is none; the
    // facing becomes the target rotation; DestinationChanged reports the requested position.
    void MoveTo(const engine::Vector3& position, const engine::Vector3& targetForwardRotation) override;
    // The rotation looking along the direction (identity for a zero one).
    void SetTargetRotation(const engine::Vector3& forwardDirection) override;
    // The body's forward within _angleDifferenceToCountFacing degrees of the forward (a zero vector counts as
    // facing), and standing at the position.
    bool IsStandingAtAndFacing(const engine::Vector3& position,
                               const engine::Vector3& targetForwardRotation) const override;
    // Horizontally within _distanceToCountAsStanding of the position.
    bool IsStandingAt(const engine::Vector3& position) const override;
    bool IsReachedTarget() const override { return false; }
    // Places the root, faces the horizontal part of the facing at once and makes the agent stay there.
    void TeleportTo(const engine::Vector3& position, const engine::Vector3& facingForward) override;
    // Stays where it stands, at once, facing the root's forward.
    void ForceStopMovement() override;
    // Stores the data and applies its speeds to the agent.
    void SetMovementData(MovementData* data) override;

    bool ForceUpdateRotation() const { return _forceUpdateRotation; }
    // While set, this component turns the body also while moving, and the agent's own rotation is off.
    void SetForceUpdateRotation(bool value);
    // Switches the agent's own rotation of the root, standing or moving.
    void SetAutoRotationEnabled(bool value);
    bool AutoRotationEnabled() const;

    DestinationChangedEvent DestinationChanged;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(Character&) override {}
    void OnInitialized() override;
    void OnMovementSpeedMultiplierChanged(float) override { UpdateAgentSpeeds(); }
    void OnRotationSpeedMultiplierChanged(float) override { UpdateAgentSpeeds(); }
    void OnLogicBecameDisabled() override;
    void OnLogicBecameEnabled() override;

    void Update() override;

private:
    // The body that turns: the rotation mesh, or the root when the designer set none.
    engine::Transform& TurningTransform() const;
    void UpdateAgentSpeeds();
    void TurnToTargetRotation(float deltaTime);

    engine::Ref<engine::NavMeshAgent> _navMeshAgent;
    // Both the speed below which the character stands and the distance within which it stands at a point.
    // [Units: wu/s and wu] [Limit: >= 0]
    float _distanceToCountAsStanding = 0.1f;
    // [Units: degrees] [Limit: 0..180]
    float _angleDifferenceToCountFacing = 10.0f;
    engine::Quaternion _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _oldPosition{0.0f};
    engine::Vector3 _positionDelta{0.0f}; // [Units: wu/s]
    float _lastFrameSpeed = 0.0f;         // [Units: wu/s]
    bool _isMoving = false;
    bool _forceUpdateRotation = false;
};

} // namespace Quorvane::Characters
