#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

#include <vector>

namespace Quorvane::AI
{
class ZoneBounds;
}

namespace Quorvane::Characters
{

class Character;
class RestPoint;

// The scene's parking places for idle workers and resting fighters. Neither look-up claims the point.
class IRestPointProvider : public ILevelService
{
public:
    // The nearest point free for the character, or null.
    virtual RestPoint* TryGetClosestRestPoint(const engine::Vector3& worldPosition, const Character& character) = 0;
    // The nearest free point that lies in any of the zones, or null; an empty list holds none.
    virtual RestPoint* TryGetClosestRestPointInBounds(const engine::Vector3& worldPosition, const Character& character,
                                                      const std::vector<engine::Ref<AI::ZoneBounds>>& zoneBounds) = 0;
};

} // namespace Quorvane::Characters
