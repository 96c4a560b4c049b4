/*
 * Passes only for a non-null worker whose resources holder reports stored items; a null worker
 * fails before the holder is asked.
 */
#include "game/economy/WorldJobs/JobConditions/HoldAnyItemCondition.h"

#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"

namespace Quorvane::WorldJobs::JobConditions
{

bool HoldAnyItemCondition::CanBeCompletedBy(JobResults::IJobWorker* jobWorker) const
{
    return jobWorker && jobWorker->ResourcesHolder().HasStoredResources();
}

} // namespace Quorvane::WorldJobs::JobConditions
