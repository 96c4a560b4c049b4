/*
 * Snaps a position to the navigation mesh with one sample query.
 */
#include "game/core/Helpers/NavMeshUtils.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"

namespace Quorvane::Helpers
{

engine::Vector3 NavMeshUtils::GetClosestPosition(const engine::Vector3& position, float maxDistance)
{
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(position, hit, maxDistance, engine::NavMesh::AllAreas))
        return hit.position;
    // The caller gets no sign of a miss, so the result can't be assumed to lie on the mesh.
    return position;
}

} // namespace Quorvane::Helpers
