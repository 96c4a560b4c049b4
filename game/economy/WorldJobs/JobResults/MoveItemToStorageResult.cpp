/*
 * Transfers one item of a configured type from a worker to a storage, drawing on two sources in a
 * fixed order. The worker's carried pile is tried first and his inventory, reached through the
 * spend point, only when the pile yields nothing. CanBeCompletedBy accepts either source, using
 * InventoryHolds for the second, and JobStateCompleted falls back to TakeFromInventory in the same
 * way.
 */
#include "game/economy/WorldJobs/JobResults/MoveItemToStorageResult.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/WorldJobs/JobResults/ResultWarnings.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::WorldJobs::JobResults
{

bool MoveItemToStorageResult::InventoryHolds(const IJobWorker& jobWorker) const
{
    const MetaStorages::MetaResourcesSpendPoint* spendPoint = jobWorker.MetaResourcesSpendPoint();
    const WorldResources::WorldResourceType* type = _resourceTypeToTake.Get();
    // The type is passed by reference, so it must be present before it is dereferenced; without a
    // spend point or a type the inventory counts as empty.
    return spendPoint && type && spendPoint->HasResourceOfType(*type);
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
    // The spend point makes the unit into an item where the worker hands things over, with its sound.
    MetaStorages::MetaResourcesSpendPoint* spendPoint = jobWorker.MetaResourcesSpendPoint();
    WorldResources::WorldResourceType* type = _resourceTypeToTake.Get();
    WorldResources::WorldResource* item = nullptr;
    if (!spendPoint || !type || !spendPoint->TryGetResource(*type, item))
        return nullptr;
    return item;
}

void MoveItemToStorageResult::JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker)
{
    WorldResources::WorldResourcesHolder* storage = _resultStorage.Get();
    // Room is checked before anything is taken, so a full storage costs the worker neither a
    // carried item nor an inventory unit.
    if (!jobWorker || !storage || !storage->HasSpaceForNewResources())
    {
        WarnNotPerformed(jobState, *this, "its storage is full or missing");
        return;
    }
    WorldResources::WorldResource* item = nullptr;
    // A successful removal that leaves the item null is treated like a failed one, and the
    // inventory is tried. For a worker with one matching item in the pile and five in the
    // inventory, the pile's item goes and the five stay.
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
