#pragma once

namespace engine
{
class NavMeshAgent;
}

namespace Quorvane
{

class NavMeshExtensions
{
public:
    // False while a path is computed or the remaining distance is above the stopping distance, and while the
    // agent has a path and moves; true otherwise.
    static bool ReachedDestinationOrGaveUp(const engine::NavMeshAgent& agent);
};

} // namespace Quorvane
