/*
 * Hands walking to the navigation agent and derives everything else from where the root ends up.
 * MoveTo and TeleportTo give the agent a destination and store a target rotation; Update then
 * compares the root with _oldPosition, turns the body toward that rotation and raises the start or
 * stop event. Agent speeds are pushed in from the movement data and multipliers whenever either
 * changes, not polled each frame. Code that places the root directly has to reset _oldPosition as
 * TeleportTo does, or the jump is measured as speed.
 */
#include "game/characters/Movement/CharacterNavMeshMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/core/Helpers/NavMeshUtils.h"

#include <cmath>

namespace Quorvane::Characters
{

namespace
{
// Closer than this to the target rotation the body counts as turned (a dot product of the two rotations).
constexpr float TurnedDot = 0.999999f;

// Drops the height and scales the rest to length 1: (3, 7, 4) has a flat length of 5 and gives
// (0.6, 0, 0.8). A vertical or zero direction gives zero instead of a division by almost nothing,
// and TeleportTo tests for that result.
engine::Vector3 FlatNormalized(const engine::Vector3& direction)
{
    const engine::Vector3 flat{direction.x, 0.0f, direction.z};
    const float length = engine::Vec::Magnitude(flat);
    return length < 0.00001f ? engine::Vector3{0.0f} : flat / length;
}
} // namespace

engine::Vector3 CharacterNavMeshMovement::MoveDirection() const
{
    const engine::NavMeshAgent* agent = _navMeshAgent.Get();
    return agent ? agent->Velocity() : engine::Vector3{0.0f};
}

// A refused destination clears the old path, so the agent does not carry on to the previous
// target. The facing is stored and the event raised in that case too.
void CharacterNavMeshMovement::MoveTo(const engine::Vector3& position, const engine::Vector3& targetForwardRotation)
{
    engine::NavMeshAgent* agent = _navMeshAgent.Get();
    if (!agent || !agent->IsOnNavMesh())
        return;
    // A point with no mesh near it stays the destination: the agent heads for the mesh nearest it, and walks on to
    // it once ground there is added.
    if (!agent->SetDestination(Helpers::NavMeshUtils::GetClosestPosition(position, NAVMESH_SAMPLE_MAX_DISTANCE)))
        agent->ResetPath();
    SetTargetRotation(targetForwardRotation);
    DestinationChanged.Raise(*this, position, targetForwardRotation);
}

void CharacterNavMeshMovement::SetTargetRotation(const engine::Vector3& forwardDirection)
{
    _targetRotation = engine::Quat::LookRotation(forwardDirection);
}

bool CharacterNavMeshMovement::IsStandingAtAndFacing(const engine::Vector3& position,
                                                     const engine::Vector3& targetForwardRotation) const
{
    const float angle = engine::Vec::Angle(targetForwardRotation, TurningTransform().Forward());
    return angle <= _angleDifferenceToCountFacing && IsStandingAt(position);
}

// Height is ignored, and squares are compared to spare the root. With the default 0.1, offsets of
// 0.03 and 0.04 give 0.0025 against 0.01, which counts as standing.
bool CharacterNavMeshMovement::IsStandingAt(const engine::Vector3& position) const
{
    const engine::Vector3 root = Position();
    const float dx = root.x - position.x;
    const float dz = root.z - position.z;
    return dx * dx + dz * dz <= _distanceToCountAsStanding * _distanceToCountAsStanding;
}

// The agent is off while the root is placed, so it cannot steer the root meanwhile.
// DestinationChanged is not raised here, and _isMoving is left alone: if he was walking, the next
// Update that measures him standing raises DecelerationStarted.
void CharacterNavMeshMovement::TeleportTo(const engine::Vector3& position, const engine::Vector3& facingForward)
{
    engine::NavMeshAgent* agent = _navMeshAgent.Get();
    if (agent)
        agent->SetEnabled(false);
    GetTransform().SetPosition(position);
    const engine::Vector3 facing = FlatNormalized(facingForward);
    SetTargetRotation(facing);
    if (engine::Vec::SqrMagnitude(facing) > 0.0f)
        TurningTransform().SetRotation(engine::Quat::LookRotation(facing));
    // The logic switch owns the agent: a character whose logic is off is placed, not woken.
    if (agent && IsActiveAndEnabled())
    {
        agent->SetEnabled(true);
        if (agent->IsOnNavMesh())
        {
            // The new destination replaces the one from before the teleport, which would otherwise
            // draw him away again.
            engine::NavMeshHit hit;
            if (engine::NavMesh::SamplePosition(position, hit, NAVMESH_SAMPLE_MAX_DISTANCE, engine::NavMesh::AllAreas))
                agent->SetDestination(hit.position);
        }
    }
    // Where the agent put the root: the snap onto the mesh is no movement of the character.
    _oldPosition = Position();
    _lastFrameSpeed = 0.0f;
    _positionDelta = engine::Vector3{0.0f};
}

void CharacterNavMeshMovement::ForceStopMovement()
{
    // Listeners of DestinationChanged hear of the stop as of any other destination. Off the mesh
    // this call does nothing, yet the velocity below is still cleared.
    MoveTo(Position(), GetTransform().Forward());
    // Callers (cut-scenes, scripted stops) rely on it standing where it is now, without the agent's braking.
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get())
        agent->SetVelocity(engine::Vector3{0.0f});
}

void CharacterNavMeshMovement::SetMovementData(MovementData* data)
{
    // The base has to store the data first, because UpdateAgentSpeeds reads it back through
    // CurrentMovementData.
    CharacterMovementBase::SetMovementData(data);
    UpdateAgentSpeeds();
}

void CharacterNavMeshMovement::SetForceUpdateRotation(bool value)
{
    _forceUpdateRotation = value;
    SetAutoRotationEnabled(!value);
}

void CharacterNavMeshMovement::SetAutoRotationEnabled(bool value)
{
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get())
        agent->SetUpdateRotation(value);
}

bool CharacterNavMeshMovement::AutoRotationEnabled() const
{
    const engine::NavMeshAgent* agent = _navMeshAgent.Get();
    return agent && agent->UpdateRotation();
}

void CharacterNavMeshMovement::OnInitialized()
{
    // The base listens to both multipliers and routes their changes to UpdateAgentSpeeds.
    UpdateAgentSpeeds();
    // Teleporting to his own position seeds _oldPosition and the target rotation, so the first
    // Update does not measure a distance from the origin or turn him to the default rotation.
    if (IsActiveAndEnabled())
        TeleportTo(Position(), TurningTransform().Forward());
}

void CharacterNavMeshMovement::OnLogicBecameDisabled()
{
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get())
        agent->SetEnabled(false);
}

void CharacterNavMeshMovement::OnLogicBecameEnabled()
{
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get())
        agent->SetEnabled(true);
}

void CharacterNavMeshMovement::Update()
{
    if (!IsInitialized())
        return;
    const float deltaTime = engine::Time::DeltaTime();
    // Taken before _positionDelta is refreshed, so it holds the speed measured by the previous
    // Update.
    _lastFrameSpeed = engine::Vec::Magnitude(_positionDelta);
    const engine::Vector3 position = Position();
    const engine::Vector3 difference = position - _oldPosition;
    // With no time elapsed the raw difference is kept, which avoids dividing by zero.
    _positionDelta = deltaTime > 0.0f ? difference / deltaTime : difference;
    _oldPosition = position;
    // The field serves as a speed here: at 0.02 s a frame, a step of 0.001 is 0.05 wu/s and
    // stands, while 0.003 is 0.15 wu/s and moves.
    const bool standing = engine::Vec::Magnitude(_positionDelta) < _distanceToCountAsStanding;
    if (standing || _forceUpdateRotation)
        TurnToTargetRotation(deltaTime);
    const bool moving = !standing;
    if (moving == _isMoving)
        return;
    // Set before the event, so a listener asking IsMoving gets the new state. The return above
    // keeps each event to changes of state.
    _isMoving = moving;
    if (moving)
        AccelerationStarted.Raise(*this);
    else
        DecelerationStarted.Raise(*this);
}

engine::Transform& CharacterNavMeshMovement::TurningTransform() const
{
    engine::Transform* mesh = RotationMesh();
    return mesh ? *mesh : GetTransform();
}

// Without an agent or data the agent's speeds stay as they were. Runs again on new data or a
// multiplier change, since the agent holds the product and not its factors.
void CharacterNavMeshMovement::UpdateAgentSpeeds()
{
    engine::NavMeshAgent* agent = _navMeshAgent.Get();
    const MovementData* data = CurrentMovementData();
    if (!agent || !data)
        return;
    agent->SetSpeed(data->WalkSpeed() * MovementSpeedMultiplier().TotalMultiplier());
    agent->SetAngularSpeed(data->RotateSpeed() * RotationSpeedMultiplier().TotalMultiplier());
}

void CharacterNavMeshMovement::TurnToTargetRotation(float deltaTime)
{
    engine::Transform& body = TurningTransform();
    const engine::Quaternion current = body.Rotation();
    // A rotation and its negation describe the same facing, hence the absolute value. The
    // threshold leaves roughly 0.16 degrees uncorrected.
    if (std::abs(engine::Quat::Dot(current, _targetRotation)) > TurnedDot)
        return;
    const MovementData* data = CurrentMovementData();
    const float rate = data ? data->RotateSpeedStanding() : 0.0f;
    // Largest turn for this frame: a rate of 180, a multiplier of 0.5 and 0.02 s allow 1.8
    // degrees. Without data the rate is 0 and the body keeps its rotation.
    const float maxDegrees = rate * RotationSpeedMultiplier().TotalMultiplier() * deltaTime;
    body.SetRotation(engine::Quat::RotateTowards(current, _targetRotation, maxDegrees));
}

void CharacterNavMeshMovement::Reflect(engine::FieldVisitor& visitor)
{
    CharacterMovementBase::Reflect(visitor);
    visitor("_navMeshAgent", _navMeshAgent);
    visitor("_distanceToCountAsStanding", _distanceToCountAsStanding);
    visitor("_angleDifferenceToCountFacing", _angleDifferenceToCountFacing);
}

} // namespace Quorvane::Characters
