/*
 * Moves a character by a direction input through a character controller and turns only its mesh,
 * never the root. SetMoveDirection records the input and starts or ends the speed ramp; Update
 * then detects the ground, lets either the automatic movement or the ramp, sprint and
 * PerformMoveAction drive the step, and turns the mesh last. Both ways of moving end in Move,
 * which applies push and gravity and measures the distance really covered. TeleportTo places him
 * directly and also serves Move to undo steps that are too small.
 */
#include "game/characters/Movement/CharacterDirectionMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/CharacterController.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/characters/Movement/GroundDetector.h"
#include "game/core/Helpers/MathExtensions.h"
#include "game/core/Helpers/Misconfigured.h"

#include <cmath>

namespace Quorvane::Characters
{

namespace
{
// Compared with a squared length: it stands for a push of about 0.00001.
constexpr float PushedSqrMagnitude = 0.0000000001f;
constexpr float FlatDirectionMinLength = 0.00001f;
// The dot product is the cosine of half the angle between two rotations, so this is a difference
// of about 0.16 degrees.
constexpr float SameRotationDot = 0.999999f;
// Long enough to finish any ramp. [Units: s]
constexpr float FinishRampTime = 1000.0f;

// Drops the height and scales to length one: (3, 5, 4) becomes (0.6, 0, 0.8). A direction that is
// nearly vertical gives zero instead of a division by almost nothing.
engine::Vector3 Flattened(const engine::Vector3& direction)
{
    engine::Vector3 flat{direction.x, 0.0f, direction.z};
    const float length = engine::Vec::Magnitude(flat);
    return length < FlatDirectionMinLength ? engine::Vector3{0.0f} : flat / length;
}
} // namespace

CharacterDirectionMovement::CharacterDirectionMovement() = default;

void CharacterDirectionMovement::SetMoveDirection(const engine::Vector3& direction)
{
    if (!IsActiveAndEnabled())
        return;
    _lastInputMoveDirection = direction;
    // The ramp has no movement data before initialisation, so only the direction is kept.
    if (!IsInitialized())
    {
        _moveDirection = direction;
        return;
    }
    if (engine::Vec::Magnitude(direction) >= _moveThreshold)
    {
        _moveDirection = direction;
        _inAutoMovementMode = false;
        // Distance and pending stop are reset only when the ramp reports a start, not on every
        // input.
        if (_movementAcceleration.TryStartAcceleration())
        {
            _movedDistance = 0.0f;
            _shouldStop = false;
            AccelerationStarted.Raise(*this);
        }
        return;
    }
    // The move direction keeps its last valid value while the hero slows down.
    const MovementData* data = CurrentMovementData();
    // A short tap still covers the minimum distance. With a minimum of 0.5 and 0.2 covered, the
    // stop is only noted; Update repeats the zero input once 0.5 is reached, and that call starts
    // the slowing down.
    if (data && _movedDistance >= data->MinMoveDistance())
    {
        _shouldStop = false;
        if (_movementAcceleration.TryStartDeceleration(IsSprinting()))
            DecelerationStarted.Raise(*this);
    }
    else
        _shouldStop = true;
}

void CharacterDirectionMovement::ResetMoveDirection()
{
    _moveDirection = engine::Vector3{0.0f};
    _desiredMoveDelta = engine::Vector3{0.0f};
}

void CharacterDirectionMovement::SetRotationImmediate(const engine::Quaternion& rotation)
{
    if (engine::Transform* mesh = RotationMesh())
        mesh->SetRotation(rotation);
    // Without this, Turn would rotate the mesh back towards the old target.
    _targetRotation = rotation;
}

void CharacterDirectionMovement::SetCharacterControllerEnabled(bool value)
{
    if (engine::CharacterController* controller = _charaterController.Get())
        controller->SetEnabled(value);
}

bool CharacterDirectionMovement::IsGrounded() const
{
    const GroundDetector* detector = _groundDetector.Get();
    return detector && detector->GroundDetected();
}

void CharacterDirectionMovement::MoveTo(const engine::Vector3& position, const engine::Vector3& targetForwardRotation)
{
    // The player's own input wins: automatic movement is refused while the last input is above the
    // minimum.
    if (engine::Vec::Magnitude(_lastInputMoveDirection) > _minMagnitude)
        return;
    _inAutoMovementMode = true;
    // Keeps his present height, so the target differs from him only on the ground plane.
    _autoMovement.SetTarget(engine::Vector3{position.x, Position().y, position.z}, targetForwardRotation);
}

void CharacterDirectionMovement::SetTargetRotation(const engine::Vector3& forwardDirection)
{
    _targetRotation = engine::Quat::LookRotation(forwardDirection);
}

bool CharacterDirectionMovement::IsStandingAtAndFacing(const engine::Vector3& position,
                                                       const engine::Vector3& targetForwardRotation) const
{
    const engine::Vector3 forward = MeshForward();
    // A zero vector has no angle to measure, so it counts as facing.
    const bool eitherZero =
        engine::Vec::SqrMagnitude(forward) == 0.0f || engine::Vec::SqrMagnitude(targetForwardRotation) == 0.0f;
    const bool facing =
        eitherZero || engine::Vec::Angle(forward, targetForwardRotation) < _autoMovement.MinAngleToMatchDirections();
    return facing && IsStandingAt(position);
}

bool CharacterDirectionMovement::IsStandingAt(const engine::Vector3& position) const
{
    const engine::Vector3 offset = position - Position();
    const float limit = _autoMovement.MinDistanceToTeleport();
    // Squares are compared to spare a root, and height is ignored: with a limit of 0.5, an offset
    // of (0.3, 2, 0.3) gives 0.18 against 0.25 and counts as standing there.
    return offset.x * offset.x + offset.z * offset.z <= limit * limit;
}

void CharacterDirectionMovement::TeleportTo(const engine::Vector3& position, const engine::Vector3& facingForward)
{
    // The controller is not switched off to place him: it starts its next move from wherever the transform is,
    // and switching it would end and begin again every trigger contact he has (a zone he stands in would see him
    // leave and come back at each stop). One that was off is switched on, as a teleport leaves it.
    engine::CharacterController* controller = _charaterController.Get();
    const engine::Vector3 facing = Flattened(facingForward);
    // One huge step of time completes whatever ramp is running.
    _movementAcceleration.UpdateAcceleration(FinishRampTime);
    _inAutoMovementMode = false;
    GetTransform().SetPosition(position);
    engine::Transform* mesh = RotationMesh();
    // No facing keeps the one he has.
    if (mesh && engine::Vec::SqrMagnitude(facing) > 0.0f)
        mesh->SetForward(facing);
    // The target follows the mesh, so the next Turn does not undo the new facing.
    if (mesh)
        _targetRotation = mesh->Rotation();
    if (controller && !controller->Enabled())
        controller->SetEnabled(true);
    _lastFrameSpeed = 0.0f;
    _positionDelta = engine::Vector3{0.0f};
    const MovementData* data = CurrentMovementData();
    // Presses him down onto the ground. The absolute value makes the step point down whichever
    // sign the data uses: 2 and -2 both give -2.
    if (controller && controller->IsActiveAndEnabled() && data)
        controller->Move(engine::Vector3{0.0f, -std::abs(data->GroundedGravityForce()), 0.0f});
}

void CharacterDirectionMovement::SetMovementData(MovementData* data)
{
    CharacterMovementBase::SetMovementData(data);
    // Before that, OnInitialized passes the stored data on itself.
    if (!IsInitialized())
        return;
    _movementAcceleration.SetMovementData(data, _sprintMovementData.Get());
    _sprint.SetMovementData(data, _sprintMovementData.Get());
}

engine::Quaternion CharacterDirectionMovement::CurrentRotation() const
{
    const engine::Transform* mesh = RotationMesh();
    return mesh ? mesh->Rotation() : GetTransform().Rotation();
}

void CharacterDirectionMovement::Reflect(engine::FieldVisitor& visitor)
{
    CharacterMovementBase::Reflect(visitor);
    visitor("_sprintMovementData", _sprintMovementData);
    visitor("_charaterController", _charaterController);
    visitor("_groundDetector", _groundDetector);
    visitor("_moveThreshold", _moveThreshold);
    visitor("_minMagnitude", _minMagnitude);
    visitor("_deltaDirectionOrTargetDirection", _deltaDirectionOrTargetDirection);
    visitor("_autoMovement", _autoMovement);
    visitor("_sprint", _sprint);
}

void CharacterDirectionMovement::OnConstructed(Character& character)
{
    // The sprint must know its movement and character before OnInitialized starts it.
    _sprint.Construct(*this, character);
}

void CharacterDirectionMovement::OnInitialized()
{
    // The required references are checked before anything is subscribed or bound.
    if (!CurrentMovementData())
        Helpers::ThrowMisconfigured(*this, "CharacterDirectionMovement", "has no _movementData");
    if (!_sprintMovementData.Get())
        Helpers::ThrowMisconfigured(*this, "CharacterDirectionMovement", "has no _sprintMovementData");
    if (!_charaterController.Get())
        Helpers::ThrowMisconfigured(*this, "CharacterDirectionMovement", "has no _charaterController");
    if (!_groundDetector.Get())
        Helpers::ThrowMisconfigured(*this, "CharacterDirectionMovement", "has no _groundDetector");
    engine::Transform* mesh = RotationMesh();
    if (!mesh)
        Helpers::ThrowMisconfigured(*this, "CharacterDirectionMovement", "has no _rotationMesh");

    _sprint.SprintStarted.Add<&CharacterDirectionMovement::OnSprintStarted>(*this);
    _sprint.SprintEnded.Add<&CharacterDirectionMovement::OnSprintEnded>(*this);
    _sprint.Initialize(CurrentMovementData(), _sprintMovementData.Get());
    _autoMovement.Bind(*this, DirectionAutoMovementBrain::MoveAction::Bind<&CharacterDirectionMovement::Move>(*this));
    _movementAcceleration.SetMovementData(CurrentMovementData(), _sprintMovementData.Get());

    // The root never turns: only the mesh does, keeping the way it faces in the world.
    const engine::Quaternion meshRotation = mesh->Rotation();
    GetTransform().SetRotation(engine::Quat::Identity);
    mesh->SetRotation(meshRotation);
    _moveDirection = mesh->Forward();
    _targetRotation = meshRotation;
}

void CharacterDirectionMovement::OnLogicBecameDisabled()
{
    // One move of no time: he stays where he is, his ramp ends and his speed and velocity read zero.
    PerformMoveAction(0.0f);
}

void CharacterDirectionMovement::Update()
{
    // Data taken away during play (SetMovementData with none) leaves him standing rather than reading nothing.
    if (!IsInitialized() || !CurrentMovementData())
        return;
    const float deltaTime = engine::Time::DeltaTime();
    // Comes first, so that the stop test and gravity of this frame use a fresh ground state.
    if (GroundDetector* detector = _groundDetector.Get())
        detector->DetectGround();
    if (_shouldStop && _movedDistance >= CurrentMovementData()->MinMoveDistance())
        SetMoveDirection(engine::Vector3{0.0f});
    // The automatic movement calls Move itself through the action bound in OnInitialized, so the
    // ramp and sprint do not advance meanwhile.
    if (_inAutoMovementMode)
        _autoMovement.Update(deltaTime);
    else
    {
        _movementAcceleration.UpdateAcceleration(deltaTime);
        _sprint.Update(deltaTime);
        PerformMoveAction(deltaTime);
    }
    // Comes after the step, as it uses the velocity and speed measured there.
    Turn(deltaTime);
}

void CharacterDirectionMovement::PerformMoveAction(float deltaTime)
{
    const MovementData* data = CurrentMovementData();
    if (!data)
        return;
    const float magnitude = engine::Vec::Magnitude(_moveDirection);
    // In the air he is never stopped, so gravity goes on pulling him down even without input.
    const bool stopped = IsGrounded() && (magnitude <= _moveThreshold || _movementAcceleration.IsZero());
    const bool pushed = engine::Vec::SqrMagnitude(_constantPushForce) >= PushedSqrMagnitude;
    if (stopped && !pushed)
    {
        _desiredMoveDelta = engine::Vector3{0.0f};
        _positionDelta = engine::Vector3{0.0f};
        return;
    }

    // Maps input strength from 0 to 1 onto _minMagnitude to 1, so weak input keeps a minimum pace.
    const float speedFactor = Helpers::MathExtensions::Remap(magnitude, 0.0f, 1.0f, _minMagnitude, 1.0f);
    const engine::Vector3 forward = MeshForward();
    // A TargetDirectionOrFacing of 0 follows the input and 1 the way the mesh faces.
    const engine::Vector3 direction = engine::Vec::Normalized(engine::Vec::Lerp(
        engine::Vec::Normalized(_moveDirection), forward, engine::Mathf::Clamp01(data->TargetDirectionOrFacing())));
    // Turns the dot product from -1 to 1 into 0 to 1. Moving sideways gives 0.5, so speeds of 2
    // backward and 6 forward make 4.
    const float facing = engine::Mathf::Clamp01((engine::Vec::Dot(direction, forward) + 1.0f) * 0.5f);
    const float speed = _movementAcceleration.SpeedMultiplier() * MovementSpeedMultiplier().TotalMultiplier() *
                        (data->BackwardMoveSpeed() + facing * (data->ForwardMoveSpeed() - data->BackwardMoveSpeed()));
    // A push on a standing character moves him without turning him.
    if (!(stopped && pushed))
        _targetRotation = engine::Quat::LookRotation(direction);
    Move(direction * speedFactor, speed, deltaTime, true);
}

void CharacterDirectionMovement::Move(const engine::Vector3& direction, float speed, float deltaTime, bool preventSmall)
{
    const engine::Vector3 oldPosition = Position();
    _desiredMoveDelta = direction * speed + _constantPushForce;
    // Taken before gravity is added, so falling does not count as speed for the turn rate.
    _lastFrameSpeed = engine::Vec::Magnitude(_desiredMoveDelta);
    UpdateGravity(deltaTime);
    _desiredMoveDelta.y += _gravityForce;

    // A controller switched off (a cut-scene moving him itself) moves nothing.
    engine::CharacterController* controller = _charaterController.Get();
    if (controller && controller->IsActiveAndEnabled())
        controller->Move(_desiredMoveDelta * deltaTime);

    // The velocity really achieved, after collisions: 0.1 in 0.02 s reads as 5. A step of no time
    // would divide by zero and reads as zero.
    _positionDelta = deltaTime > 0.0f ? (Position() - oldPosition) / deltaTime : engine::Vector3{0.0f};
    _movedDistance += engine::Vec::Magnitude(_positionDelta) * deltaTime;
    // Takes back a step too slow to count, such as pushing against a wall, so he does not creep.
    // The teleport also finishes the ramp and clears speed and velocity.
    if (preventSmall && engine::Vec::Magnitude(_positionDelta) < MinimalAllowedFrameMoveDelta())
        TeleportTo(oldPosition, MeshForward());
}

void CharacterDirectionMovement::UpdateGravity(float deltaTime)
{
    const MovementData* data = CurrentMovementData();
    // Constant on the ground, summed up in the air: from -2, a force of -10 over 0.1 s gives -3.
    if (IsGrounded())
        _gravityForce = data->GroundedGravityForce();
    else
        _gravityForce += data->GravityForce() * deltaTime;
}

void CharacterDirectionMovement::Turn(float deltaTime)
{
    engine::Transform* mesh = RotationMesh();
    const MovementData* data = CurrentMovementData();
    if (!mesh || !data)
        return;
    const engine::Vector3 horizontalVelocity{_positionDelta.x, 0.0f, _positionDelta.z};
    const bool pushed = engine::Vec::SqrMagnitude(_constantPushForce) >= PushedSqrMagnitude;
    engine::Quaternion target = _targetRotation;
    // While he moves unpushed, the target is a blend: 0 looks along the real velocity, 1 along the
    // wanted rotation.
    if (engine::Vec::Magnitude(horizontalVelocity) >= _minMagnitude && !pushed)
        target = engine::Quat::Slerp(engine::Quat::LookRotation(engine::Vec::Normalized(horizontalVelocity)),
                                     _targetRotation, _deltaDirectionOrTargetDirection);

    const engine::Quaternion current = mesh->Rotation();
    // Either sign of a quaternion is the same rotation.
    if (std::abs(engine::Quat::Dot(current, target)) > SameRotationDot)
    {
        _frameAngleDifference = 0.0f;
        return;
    }
    // Goes from the standing rate at rest to the full rate at forward speed.
    const float turnRate = Helpers::MathExtensions::Remap(_lastFrameSpeed, 0.0f, data->ForwardMoveSpeed(),
                                                          data->RotateSpeedStanding(), data->RotateSpeed()) *
                           RotationSpeedMultiplier().TotalMultiplier();
    const engine::Vector3 oldForward = mesh->Forward();
    // The share of the remaining turn made now: a rate of 10 over 0.02 s turns a fifth of it. The
    // clamp stops a long frame from overshooting.
    mesh->SetRotation(engine::Quat::Lerp(current, target, engine::Mathf::Clamp01(turnRate * deltaTime)));
    const engine::Vector3 newForward = mesh->Forward();
    _frameAngleDifference = Helpers::MathExtensions::AngleDifferenceXZ(oldForward, newForward);
    // What is still left to the wanted rotation, whereas the frame difference is what was turned
    // just now.
    _totalAngleDifference =
        Helpers::MathExtensions::AngleDifferenceXZ(newForward, _targetRotation * engine::Vector3{0.0f, 0.0f, 1.0f});
}

engine::Vector3 CharacterDirectionMovement::MeshForward() const
{
    const engine::Transform* mesh = RotationMesh();
    return mesh ? mesh->Forward() : GetTransform().Forward();
}

void CharacterDirectionMovement::OnSprintStarted()
{
    // Passes the sprint's event on with this movement as the sender, so listeners need not know
    // the sprint.
    SprintingStarted.Invoke(*this);
}

void CharacterDirectionMovement::OnSprintEnded()
{
    SprintingEnded.Invoke(*this);
}

} // namespace Quorvane::Characters
