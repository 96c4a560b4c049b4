/*
 * Takes an item at a random index from the source holder and offers it to the worker's holder.
 * CanBeCompletedBy serves both as the outside check and as the guard inside JobStateCompleted.
 */
#include "game/economy/WorldJobs/JobResults/MoveItemToWorker.h"

#include "engine/core/Random.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"

namespace Quorvane::WorldJobs::JobResults
{

bool MoveItemToWorker::CanBeCompletedBy(IJobWorker* jobWorker) const
{
    const WorldResources::WorldResourcesHolder* source = _resourcesHolderToTakeFrom.Get();
    return jobWorker && source && jobWorker->ResourcesHolder().HasSpaceForNewResources() &&
           source->HasStoredResources();
}

void MoveItemToWorker::JobStateCompleted(JobStates::WorldJobState&, IJobWorker* jobWorker)
{
    // Checked again at completion: passing means that the worker and source exist and the source
    // is not empty, which the dereference and the random index below rely on.
    if (CanBeCompletedBy(jobWorker))
    {
        WorldResources::WorldResourcesHolder& source = *_resourcesHolderToTakeFrom.Get();
        const int index = engine::Random::Range(0, source.StoredResourcesCount());
        if (WorldResources::WorldResource* item = source.RemoveStoredResourceByIndex(index))
            jobWorker->ResourcesHolder().TryAddResource(*item);
    }
    // Outside the condition, so the result also reports finished when nothing was moved.
    InvokeFinished();
}

void MoveItemToWorker::Reflect(engine::FieldVisitor& visitor)
{
    JobResult::Reflect(visitor);
    visitor("_resourcesHolderToTakeFrom", _resourcesHolderToTakeFrom);
}

} // namespace Quorvane::WorldJobs::JobResults
