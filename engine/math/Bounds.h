/*
 * Declares an axis-aligned box whose corners and size are computed from its centre and extents, so
 * there is no second copy to keep in step.
 */
#pragma once

#include "engine/math/Vector.h"

namespace engine
{

// An axis-aligned box by centre and extents.
struct Bounds
{
    Vector3 center{0.0f};
    // Half the size on each axis.
    Vector3 extents{0.0f};

    Bounds() = default;
    // Takes the full size, not the extents: a size of 4 is stored as 2.
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    void Expand(float amount);
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const;
};

} // namespace engine
