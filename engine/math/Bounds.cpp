/*
 * Implements the box operations on top of Min and Max. Growing to take in a point or box goes
 * through SetMinMax, and SqrDistance builds on ClosestPoint.
 */
#include "engine/math/Bounds.h"

#include <algorithm>

namespace engine
{

void Bounds::SetMinMax(const Vector3& min, const Vector3& max)
{
    // Extents come first because the centre is derived from them: 0 to 4 on an axis gives 2 and 2.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point)
{
    SetMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    // Two opposite corners are enough, since both boxes are axis-aligned.
    Encapsulate(other.center - other.extents);
    Encapsulate(other.center + other.extents);
}

void Bounds::Expand(float amount)
{
    // The amount is added to the full size, half on each side: size 2 expanded by 1 becomes 3.
    extents += Vector3{amount * 0.5f};
}

bool Bounds::Contains(const Vector3& p) const
{
    Vector3 mn = Min(), mx = Max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

// Boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& o) const
{
    Vector3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const
{
    return glm::clamp(p, Min(), Max());
}

float Bounds::SqrDistance(const Vector3& p) const
{
    // Zero for a point inside, because clamping leaves it unchanged.
    Vector3 d = p - ClosestPoint(p);
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

} // namespace engine
