/*
 * Judges from an agent's path state, distance and velocity whether it has finished moving.
 */
#include "game/core/Helpers/NavMeshExtensions.h"

#include "engine/math/Vec.h"
#include "engine/navigation/NavMeshAgent.h"

namespace Quorvane
{

bool NavMeshExtensions::ReachedDestinationOrGaveUp(const engine::NavMeshAgent& agent)
{
    if (agent.PathPending() || agent.RemainingDistance() > agent.StoppingDistance())
        return false;
    // Within the stopping distance, an agent that still holds a path is done only once its
    // velocity is zero.
    return !(agent.HasPath() && engine::Vec::SqrMagnitude(agent.Velocity()) > 0.0f);
}

} // namespace Quorvane
