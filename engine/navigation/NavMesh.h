#pragma once

#include "engine/math/Vector.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

#include <span>

namespace engine
{

// Queries against the current engine's navigation mesh.
class NavMesh
{
public:
    static constexpr int AllAreas = -1;

    // The nearest point of the mesh within `maxDistance` of the position; false when there is none.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask = AllAreas);
    // A path between two points near the mesh; true for a complete or a partial path.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    // The path's corners into `corners` (as many as fit); without a path, the straight line from source to
    // target. Returns how many corners were written.
    static int CalculatePathCorners(const Vector3& source, const Vector3& target, std::span<Vector3> corners,
                                    int areaMask = AllAreas);
};

} // namespace engine
