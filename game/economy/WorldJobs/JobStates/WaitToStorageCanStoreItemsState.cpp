/*
 * Turns free room in a storage into the state's completion: both entry and each removal from the
 * storage lead to TryComplete, which asks it for space.
 */
#include "game/economy/WorldJobs/JobStates/WaitToStorageCanStoreItemsState.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/WorldResourcesJobStorage.h"

namespace Quorvane::WorldJobs::JobStates
{

void WaitToStorageCanStoreItemsState::OnInitialized(WorldJob&)
{
    if (WorldResourcesJobStorage* storage = _storageToCheck.Get())
        storage->WorldResourceRemoved().Subscribe(this, &WaitToStorageCanStoreItemsState::OnResourceRemoved);
}

void WaitToStorageCanStoreItemsState::OnResourceRemoved(WorldResources::WorldResourcesHolder&,
                                                        WorldResources::WorldResource&)
{
    // Removals are also heard while another state is current; MarkAsReadyToComplete then turns
    // them down.
    TryComplete();
}

void WaitToStorageCanStoreItemsState::TryComplete()
{
    WorldResourcesJobStorage* storage = _storageToCheck.Get();
    // Without a storage the state keeps waiting.
    if (storage && storage->HasSpaceForNewResources())
        MarkAsReadyToComplete(nullptr);
}

void WaitToStorageCanStoreItemsState::Reflect(engine::FieldVisitor& visitor)
{
    WorldJobState::Reflect(visitor);
    visitor("_storageToCheck", _storageToCheck);
}

} // namespace Quorvane::WorldJobs::JobStates
