/*
 * Exchanges a stored unit in the job's inventory for a physical item in a target holder.
 * Initialization caches the inventory and the item factory from the job and registers the kind.
 * The worker check tests stock and space without changing anything, and completion tests them
 * again before it removes, creates and places the item in that order.
 */
#include "game/economy/WorldJobs/JobResults/TakeItemFromMetaStorage.h"

#include "engine/core/Random.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::WorldJobs::JobResults
{

void TakeItemFromMetaStorage::OnInitialized(WorldJob& worldJob)
{
    _metaStorage = worldJob.MetaStorage();
    _resourceCreator = worldJob.ResourceCreator();
    if (WorldResources::IWorldResourceCreator* creator = _resourceCreator.Get())
        if (WorldResources::WorldResourceType* type = _resourceToTake.Get())
            creator->RegisterResource(*type);
}

// The worker plays no part in the answer: any worker passes while the target has space and the
// inventory holds the kind, and none passes while one of the references is empty.
bool TakeItemFromMetaStorage::CanBeCompletedBy(IJobWorker*) const
{
    const WorldResources::WorldResourcesHolder* target = _targetStorage.Get();
    const MetaStorages::IMetaStorage* inventory = _metaStorage.Get();
    const WorldResources::WorldResourceType* type = _resourceToTake.Get();
    return target && inventory && type && target->HasSpaceForNewResources() &&
           inventory->HasStoredResourcesOfType(*type);
}

void TakeItemFromMetaStorage::JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker*)
{
    WorldResources::WorldResourcesHolder* target = _targetStorage.Get();
    MetaStorages::IMetaStorage* inventory = _metaStorage.Get();
    WorldResources::WorldResourceType* type = _resourceToTake.Get();
    WorldResources::IWorldResourceCreator* creator = _resourceCreator.Get();
    MetaStorages::IMetaStorage* gave = nullptr;
    // The order of these conditions matters. Evaluation stops at the first one that fails, so
    // TryRemoveResource, which takes the unit out, runs last. With a full target or no factory the
    // inventory therefore keeps its unit.
    if (target && inventory && type && creator && target->HasSpaceForNewResources() &&
        inventory->TryRemoveResource(*type, gave))
    {
        WorldResources::WorldResource& item =
            creator->CreateResource(*type, jobState.GetWorkingPosition(), engine::Random::RotationUniform());
        target->TryAddResource(item);
    }
    InvokeFinished();
}

void TakeItemFromMetaStorage::Reflect(engine::FieldVisitor& visitor)
{
    JobResult::Reflect(visitor);
    visitor("_resourceToTake", _resourceToTake);
    visitor("_targetStorage", _targetStorage);
}

} // namespace Quorvane::WorldJobs::JobResults
