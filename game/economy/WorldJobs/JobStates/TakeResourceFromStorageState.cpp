/*
 * Waits for a storage to hold a given kind of item and then completes with that storage as the
 * worker. Entry and the storage's added event both lead to the same check, so it makes no
 * difference whether the item or the state comes first.
 */
#include "game/economy/WorldJobs/JobStates/TakeResourceFromStorageState.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/WorldResourcesJobStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::WorldJobs::JobStates
{

void TakeResourceFromStorageState::OnInitialized(WorldJob&)
{
    if (WorldResourcesJobStorage* storage = _storageToCheck.Get())
        storage->WorldResourceAdded().Subscribe(this, &TakeResourceFromStorageState::OnResourceAdded);
}

void TakeResourceFromStorageState::OnResourceAdded(WorldResources::WorldResourcesHolder&,
                                                   WorldResources::WorldResource&)
{
    TryComplete();
}

void TakeResourceFromStorageState::TryComplete()
{
    WorldResourcesJobStorage* storage = _storageToCheck.Get();
    // The subscription is made once at initialization, so additions are also reported while
    // another state is current. Those are ignored here, and the check on entry finds the items if
    // they are still stored.
    if (!storage || !StateIsActive() || !storage->HasResourceOfType(_resourceToTake.Get()))
        return;
    MarkAsReadyToComplete(storage);
}

void TakeResourceFromStorageState::Reflect(engine::FieldVisitor& visitor)
{
    WorldJobState::Reflect(visitor);
    visitor("_resourceToTake", _resourceToTake);
    visitor("_storageToCheck", _storageToCheck);
}

} // namespace Quorvane::WorldJobs::JobStates
