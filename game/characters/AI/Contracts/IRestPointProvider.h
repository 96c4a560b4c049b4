#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

#include <vector>

namespace Quorvane::Characters
{

class Character;
class RestPoint;
class ZoneBounds;

// The scene's parking places for idle workers and resting fighters.
class IRestPointProvider : public ILevelService
{
public:
    // The closest point free for the character that lies in one of the zones; an empty zone list finds none.
    // Does not claim the point.
    virtual RestPoint* TryGetClosestRestPointInBounds(const engine::Vector3& worldPosition, Character& character,
                                                      const std::vector<engine::Ref<ZoneBounds>>& zoneBounds) = 0;
};

} // namespace Quorvane::Characters
