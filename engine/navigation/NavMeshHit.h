#pragma once

#include "engine/math/Vector.h"

namespace engine
{

// The result of a nearest-point query on the navigation mesh.
struct NavMeshHit
{
    Vector3 position{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

} // namespace engine
