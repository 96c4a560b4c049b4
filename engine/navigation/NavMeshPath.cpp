/*
 * Sizes a path's buffers once, so that later path queries can fill them without allocating, and
 * copies or clears the resulting corners.
 */
#include "engine/navigation/NavMeshPath.h"

#include <algorithm>

namespace engine
{

NavMeshPath::NavMeshPath(int maxCorners, int maxPolygons)
    : _maxCorners(std::max(maxCorners, 2)), _maxPolygons(std::max(maxPolygons, 1))
{
    _corners.reserve(static_cast<std::size_t>(_maxCorners));
    // These buffers get their full length because Detour writes through raw pointers; _corners is
    // only reserved, its size being the corner count.
    _polygons.resize(static_cast<std::size_t>(_maxPolygons));
    _cornerData.resize(static_cast<std::size_t>(_maxCorners) * 3);
    _cornerFlags.resize(static_cast<std::size_t>(_maxCorners));
    _cornerPolygons.resize(static_cast<std::size_t>(_maxCorners));
}

int NavMeshPath::GetCorners(std::span<Vector3> out) const
{
    const std::size_t count = std::min(out.size(), _corners.size());
    std::copy_n(_corners.begin(), count, out.begin());
    return static_cast<int>(count);
}

void NavMeshPath::ClearCorners()
{
    _corners.clear();
    _status = NavMeshPathStatus::PathInvalid;
}

} // namespace engine
