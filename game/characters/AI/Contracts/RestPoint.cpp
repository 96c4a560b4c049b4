#include "game/characters/AI/Contracts/RestPoint.h"

#include "engine/core/Transform.h"
#include "game/characters/Characters/Contracts/Character.h"

namespace Quorvane::Characters
{

engine::Vector3 RestPoint::Position() const
{
    return GetTransform().Position();
}

engine::Vector3 RestPoint::Forward() const
{
    return GetTransform().Forward();
}

} // namespace Quorvane::Characters
