/*
 * Guards OnInitialized so that states sharing a result set it up once, with the first caller's
 * job.
 */
#include "game/economy/WorldJobs/Contracts/JobResult.h"

namespace Quorvane::WorldJobs::JobResults
{

void JobResult::Initialize(WorldJob& worldJob)
{
    if (_initialized)
        return;
    _initialized = true;
    OnInitialized(worldJob);
}

} // namespace Quorvane::WorldJobs::JobResults
