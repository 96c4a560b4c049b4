#pragma once

#include "engine/math/Vec.h"
#include "engine/math/Vector.h"

namespace engine
{

// A half-line from an origin along a direction, which is kept normalised.
struct Ray
{
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Vec::Normalized(d)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
