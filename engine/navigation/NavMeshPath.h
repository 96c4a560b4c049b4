#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine
{

enum class NavMeshPathStatus
{
    PathComplete, // reaches the target
    PathPartial,  // ends at the reachable point nearest to the target
    PathInvalid,
};

// A path over the navigation mesh: its corners from start to end. Make one and reuse it; computing a path
// into it allocates nothing.
class NavMeshPath
{
public:
    explicit NavMeshPath(int maxCorners = 256, int maxPolygons = 512);

    NavMeshPathStatus Status() const { return _status; }
    int CornerCount() const { return static_cast<int>(_corners.size()); }
    const std::vector<Vector3>& Corners() const { return _corners; }
    // Copies the corners into `out`, as many as fit, and returns how many were copied.
    int GetCorners(std::span<Vector3> out) const;
    void ClearCorners();

private:
    friend class NavigationWorld;

    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> _corners;
    std::vector<std::uint32_t> _polygons;
    std::vector<float> _cornerData;
    std::vector<unsigned char> _cornerFlags;
    std::vector<std::uint32_t> _cornerPolygons;
    int _maxCorners;
    int _maxPolygons;
};

} // namespace engine
