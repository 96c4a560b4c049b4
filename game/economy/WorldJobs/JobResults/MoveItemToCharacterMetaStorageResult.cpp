/*
 * Moves one item from a configured holder to the worker's spend point. CanBeCompletedBy asks
 * beforehand whether the spend point has room and the holder has stock, while JobStateCompleted
 * performs the transfer and reports finished only after handing the item over.
 */
#include "game/economy/WorldJobs/JobResults/MoveItemToCharacterMetaStorageResult.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/WorldJobs/JobResults/ResultWarnings.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"

namespace Quorvane::WorldJobs::JobResults
{

bool MoveItemToCharacterMetaStorageResult::CanBeCompletedBy(IJobWorker* jobWorker) const
{
    const MetaStorages::MetaResourcesSpendPoint* spendPoint =
        jobWorker ? jobWorker->MetaResourcesSpendPoint() : nullptr;
    const WorldResources::WorldResourcesHolder* holder = _resourceHolderToCheck.Get();
    // The worker's own pile plays no part; only his spend point and the configured holder count.
    return spendPoint && spendPoint->HasSpaceForNewItems() && holder && holder->HasStoredResources();
}

void MoveItemToCharacterMetaStorageResult::JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker)
{
    MetaStorages::MetaResourcesSpendPoint* spendPoint = jobWorker ? jobWorker->MetaResourcesSpendPoint() : nullptr;
    // Checked before the holder is touched, so no item is taken off it when there is nobody to
    // receive it.
    if (!spendPoint)
    {
        WarnNotPerformed(jobState, *this, "its worker has no spend point");
        return;
    }
    WorldResources::WorldResourcesHolder* holder = _resourceHolderToCheck.Get();
    WorldResources::WorldResource* item = holder ? holder->RemoveLastStoredResource() : nullptr;
    // One test covers both a missing holder and a holder that gave nothing back. Returning without
    // InvokeFinished is what leaves the result unfinished.
    if (!item)
    {
        WarnNotPerformed(jobState, *this, "its holder is empty or missing");
        return;
    }
    // The inventory counts the unit when the item lands in the character, not now.
    spendPoint->AddResource(*item);
    InvokeFinished();
}

void MoveItemToCharacterMetaStorageResult::Reflect(engine::FieldVisitor& visitor)
{
    JobResult::Reflect(visitor);
    visitor("_resourceHolderToCheck", _resourceHolderToCheck);
}

} // namespace Quorvane::WorldJobs::JobResults
