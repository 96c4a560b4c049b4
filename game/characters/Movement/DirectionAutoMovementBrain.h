#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Events/Action.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Characters
{

class CharacterDirectionMovement;

// The hero's scripted walk to a point (cut-scenes, tutorials): full speed from afar, slowing within
// `_minDistanceToStartWalk`, and snapping onto the point once within `_minDistanceToTeleport`.
class DirectionAutoMovementBrain
{
public:
    // The movement's move step: direction, speed [wu/s], frame time [s], whether too small a move is undone.
    using MoveAction = Helpers::Action<const engine::Vector3&, float, float, bool>;

    // Once, when the movement is initialised.
    void Bind(CharacterDirectionMovement& directionMovement, MoveAction performMoveAction);
    // The point (already at the character's height) and the way to face there.
    void SetTarget(const engine::Vector3& targetPosition, const engine::Vector3& targetForwardRotation);
    // One frame of the walk. [Units: s]
    void Update(float deltaTime);

    // Within this the walk snaps onto its point, and a character counts as standing at a point. [Units: wu]
    float MinDistanceToTeleport() const { return _minDistanceToTeleport; }
    // Below this a character faces the way asked. [Units: degrees]
    float MinAngleToMatchDirections() const { return _minAngleToMatchDirections; }
    const engine::Vector3& TargetPosition() const { return _targetPosition; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    float _minDistanceToStartWalk = 2.0f;
    float _minDistanceToTeleport = 0.1f;
    float _minAngleToMatchDirections = 1.0f;
    engine::Ref<CharacterDirectionMovement> _directionMovement;
    MoveAction _performMoveActionInternal;
    engine::Vector3 _targetPosition{0.0f};
    engine::Vector3 _targetForwardRotation{0.0f};
};

} // namespace Quorvane::Characters
