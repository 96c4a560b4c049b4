/*
 * Creates an item when a job state completes and offers it to a storage. Initialization caches the
 * job's item factory and registers the kind, and completion creates the item first and only then
 * tries to store it. The finish is reported in the same call and doesn't wait for the item to
 * reach its place.
 */
#include "game/economy/WorldJobs/JobResults/SpawnItemResultAndMoveToStorage.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/JobResults/ResultWarnings.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceHolderProvider.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::WorldJobs::JobResults
{

void SpawnItemResultAndMoveToStorage::OnInitialized(WorldJob& worldJob)
{
    _resourceCreator = worldJob.ResourceCreator();
    if (WorldResources::IWorldResourceCreator* creator = _resourceCreator.Get())
        if (WorldResources::WorldResourceType* type = _resourceToSpawnType.Get())
            creator->RegisterResource(*type);
}

void SpawnItemResultAndMoveToStorage::JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker*)
{
    WorldResources::IWorldResourceCreator* creator = _resourceCreator.Get();
    WorldResources::WorldResourceType* type = _resourceToSpawnType.Get();
    // Only the kind and the factory are required. An unset storage is not tested here because it
    // doesn't prevent the creation.
    if (!creator || !type)
    {
        WarnNotPerformed(jobState, *this, "it has no item kind or no item factory");
        return;
    }
    WorldResources::WorldResource& item =
        creator->CreateResource(*type, GetTransform().Position(), GetTransform().Rotation());
    // With no storage set, the item is left where it was created, as when the storage refuses it.
    // The result of TryAddResource is not read, so both cases go on to the finish.
    if (WorldResources::IWorldResourceHolderProvider* storage = _storage.Get())
        storage->ResourcesHolder().TryAddResource(item);
    InvokeFinished();
}

void SpawnItemResultAndMoveToStorage::Reflect(engine::FieldVisitor& visitor)
{
    JobResult::Reflect(visitor);
    visitor("_resourceToSpawnType", _resourceToSpawnType);
    visitor("_storage", _storage);
}

} // namespace Quorvane::WorldJobs::JobResults
