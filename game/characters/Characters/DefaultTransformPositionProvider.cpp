/*
 * Answers position queries with the node's current world position, read afresh on each call.
 */
#include "game/characters/Characters/DefaultTransformPositionProvider.h"

#include "engine/core/Transform.h"

namespace Quorvane::Characters
{

engine::Vector3 DefaultTransformPositionProvider::Position() const
{
    return GetTransform().Position();
}

} // namespace Quorvane::Characters
