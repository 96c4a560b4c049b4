#include "game/economy/WorldJobs/JobResults/MoveItemToStorageResult.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/WorldJobs/JobResults/ResultWarnings.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::WorldJobs::JobResults
{

void MoveItemToStorageResult::OnInitialized(WorldJob& worldJob)
{
    _resourceCreator = worldJob.ResourceCreator();
}

bool MoveItemToStorageResult::InventoryHolds(const IJobWorker& jobWorker) const
{
    const MetaStorages::MetaResourcesSpendPoint* spendPoint = jobWorker.MetaResourcesSpendPoint();
    const MetaStorages::IMetaStorage* inventory = spendPoint ? spendPoint->MetaStorage() : nullptr;
    const WorldResources::WorldResourceType* type = _resourceTypeToTake.Get();
    return jobWorker.HasMetaStorageSpendPoint() && inventory && type && inventory->HasStoredResourcesOfType(*type);
}

bool MoveItemToStorageResult::CanBeCompletedBy(IJobWorker* jobWorker) const
{
    const WorldResources::WorldResourcesHolder* storage = _resultStorage.Get();
    if (!jobWorker || !storage || !storage->HasSpaceForNewResources())
        return false;
    return jobWorker->ResourcesHolder().HasResourceOfType(_resourceTypeToTake.Get()) || InventoryHolds(*jobWorker);
}

WorldResources::WorldResource* MoveItemToStorageResult::TakeFromInventory(IJobWorker& jobWorker) const
{
    // One unit out of the inventory, made into an item where the worker hands things over.
    MetaStorages::MetaResourcesSpendPoint* spendPoint = jobWorker.MetaResourcesSpendPoint();
    MetaStorages::IMetaStorage* inventory = spendPoint ? spendPoint->MetaStorage() : nullptr;
    WorldResources::IWorldResourceCreator* creator = _resourceCreator.Get();
    WorldResources::WorldResourceType* type = _resourceTypeToTake.Get();
    MetaStorages::IMetaStorage* gave = nullptr;
    if (!jobWorker.HasMetaStorageSpendPoint() || !inventory || !creator || !type ||
        !inventory->TryRemoveResource(*type, gave))
        return nullptr;
    return &creator->CreateResource(*type, spendPoint->GetTransform().Position(), engine::Random::RotationUniform());
}

void MoveItemToStorageResult::JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker)
{
    WorldResources::WorldResourcesHolder* storage = _resultStorage.Get();
    if (!jobWorker || !storage || !storage->HasSpaceForNewResources())
    {
        WarnNotPerformed(jobState, *this, "its storage is full or missing");
        return;
    }
    WorldResources::WorldResource* item = nullptr;
    if (!jobWorker->ResourcesHolder().TryRemoveResourceOfType(_resourceTypeToTake.Get(), item) || !item)
        item = TakeFromInventory(*jobWorker);
    if (!item)
    {
        WarnNotPerformed(jobState, *this, "the worker has no item of its kind");
        return;
    }
    storage->TryAddResource(*item);
    InvokeFinished();
}

void MoveItemToStorageResult::Reflect(engine::FieldVisitor& visitor)
{
    JobResult::Reflect(visitor);
    visitor("_resourceTypeToTake", _resourceTypeToTake);
    visitor("_resultStorage", _resultStorage);
}

} // namespace Quorvane::WorldJobs::JobResults
