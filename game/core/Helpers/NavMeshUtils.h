#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::Helpers
{

class NavMeshUtils
{
public:
    // The nearest point of the navigation mesh within `maxDistance`, over all areas; the position itself
    // when there is none.
    static engine::Vector3 GetClosestPosition(const engine::Vector3& position, float maxDistance);
};

} // namespace Quorvane::Helpers
