/*
 * Walks a bound character to a target point, one frame per Update. Beyond the teleport distance it
 * works out a direction and a speed and passes them to the movement's own move step; within it, it
 * places the character on the point. The facing is requested separately at the end of both cases.
 * Bind and SetTarget come before the first Update: unbound it does nothing, and without a target
 * it heads for the origin.
 */
#include "game/characters/Movement/DirectionAutoMovementBrain.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"

namespace Quorvane::Characters
{

void DirectionAutoMovementBrain::Bind(CharacterDirectionMovement& directionMovement, MoveAction performMoveAction)
{
    _directionMovement.Reset(&directionMovement);
    _performMoveActionInternal = performMoveAction;
}

void DirectionAutoMovementBrain::SetTarget(const engine::Vector3& targetPosition,
                                           const engine::Vector3& targetForwardRotation)
{
    _targetPosition = targetPosition;
    _targetForwardRotation = targetForwardRotation;
}

void DirectionAutoMovementBrain::Update(float deltaTime)
{
    CharacterDirectionMovement* movement = _directionMovement.Get();
    if (!movement)
        return;
    engine::Vector3 current = movement->Position();
    // Taking the target's height keeps distance, direction and step horizontal.
    current.y = _targetPosition.y;
    const engine::Vector3 toTarget = _targetPosition - current;
    const float distance = engine::Vec::Magnitude(toTarget);
    // With a walk distance of 2, a forward speed of 6 and a multiplier of 1, being 1 unit away
    // gives 0.5 x 6 = 3 wu/s, unless MinMagnitude is higher. That lower bound keeps the walk from
    // fading out before it arrives.
    const float speed = engine::Mathf::Clamp(distance / _minDistanceToStartWalk, movement->MinMagnitude(), 1.0f) *
                        movement->ForwardMoveSpeed() * movement->MovementSpeedMultiplier().TotalMultiplier();
    const engine::Vector3 next = engine::Vec::MoveTowards(current, _targetPosition, speed * deltaTime);
    const engine::Vector3 direction = engine::Vec::Normalized(toTarget);

    const float horizontalDistance = engine::Vec::Magnitude(engine::Vector3{toTarget.x, 0.0f, toTarget.z});
    if (horizontalDistance > _minDistanceToTeleport)
    {
        // The last step before the point is shorter than a full one: move at the speed that covers just it.
        const float step = engine::Vec::Distance(next, current);
        const float moveSpeed = step < speed * deltaTime && deltaTime > 0.0f ? step / deltaTime : speed;
        // False keeps very small moves, which the slow last steps may be.
        _performMoveActionInternal(direction, moveSpeed, deltaTime, false);
    }
    else if (engine::Vec::SqrMagnitude(toTarget) >= 0.0000000001f || movement->LastFrameSpeed() > 0.0f)
    {
        // Skipped once he stands on the point with no speed left. The snap keeps the present
        // facing, leaving the turn to SetTargetRotation.
        const engine::Transform* mesh = movement->RotationMesh();
        movement->TeleportTo(_targetPosition, mesh ? mesh->Forward() : movement->GetTransform().Forward());
    }
    movement->SetTargetRotation(_targetForwardRotation);
}

void DirectionAutoMovementBrain::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_minDistanceToStartWalk", _minDistanceToStartWalk);
    visitor("_minDistanceToTeleport", _minDistanceToTeleport);
    visitor("_minAngleToMatchDirections", _minAngleToMatchDirections);
}

} // namespace Quorvane::Characters
