#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/core/Events/NonAllocEvent.h"

namespace Quorvane::Characters
{

// What every character's movement offers the rest of the game: where the character stands, which way it is
// heading, how fast it went last frame, and its sprint notifications.
class CharacterMovementBase : public engine::Component
{
public:
    // The root's position.
    engine::Vector3 Position() const { return GetTransform().Position(); }
    // The way the character is heading (not normalised; zero when it has no direction).
    virtual engine::Vector3 MoveDirection() const = 0;
    // The velocity of the last frame. [Units: wu/s]
    virtual engine::Vector3 PositionDelta() const { return engine::Vector3{0.0f}; }
    // The speed the movement asked for last frame. [Units: wu/s]
    virtual float LastFrameSpeed() const { return 0.0f; }

    MovementData* CurrentMovementData() const { return _movementData.Get(); }
    virtual void SetMovementData(MovementData* data) { _movementData.Reset(data); }
    // The current data's forward speed; 0 without data. [Units: wu/s]
    float ForwardMoveSpeed() const { return _movementData ? _movementData->ForwardMoveSpeed() : 0.0f; }
    // The child that turns (the visual body); the root when none is set.
    engine::Transform& RotationMesh() const { return _rotationMesh ? *_rotationMesh : GetTransform(); }

    Helpers::NonAllocEvent<CharacterMovementBase&> SprintingStarted;
    Helpers::NonAllocEvent<CharacterMovementBase&> SprintingEnded;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    engine::Ref<MovementData> _movementData;
    engine::Ref<engine::Transform> _rotationMesh;
};

} // namespace Quorvane::Characters
