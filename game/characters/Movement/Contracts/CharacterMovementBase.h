#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/Events/NonAllocEvent.h"

namespace Quorvane::Characters
{

// What every character's movement offers the rest of the game: where the character stands, which way it is
// heading, and its sprint notifications.
class CharacterMovementBase : public engine::Component
{
public:
    // The root's position.
    engine::Vector3 Position() const { return GetTransform().Position(); }
    // The way the character is heading (not normalised; zero when it has no direction).
    virtual engine::Vector3 MoveDirection() const = 0;

    Helpers::NonAllocEvent<CharacterMovementBase&> SprintingStarted;
    Helpers::NonAllocEvent<CharacterMovementBase&> SprintingEnded;
};

} // namespace Quorvane::Characters
