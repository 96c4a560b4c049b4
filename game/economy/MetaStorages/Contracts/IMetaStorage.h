#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::MetaStorages
{

// A persistent store of resource counts per kind: the game-wide inventory and the local storages it gathers.
// Counts never go below 0; every change raises the count events after the storage's own added or removed event.
//
// Implementations are engine objects, so that callers may keep one as a Ref.
class IMetaStorage
{
public:
    using ResourceEvent = engine::Event<IMetaStorage&, WorldResources::WorldResourceType&>;
    // (storage, kind, the kind's new count)
    using CountChangedEvent = engine::Event<IMetaStorage&, WorldResources::WorldResourceType&, int>;
    // (storage, the new total of all kinds)
    using TotalChangedEvent = engine::Event<IMetaStorage&, int>;

    virtual ~IMetaStorage() = default;

    virtual int TotalStoredResourcesAmount() const = 0;
    virtual bool HasSpaceForNewItems() const = 0;
    virtual ResourceEvent& AddedNewResource() = 0;
    virtual ResourceEvent& RemovedResource() = 0;
    virtual CountChangedEvent& StoredResourcesCountChanged() = 0;
    virtual TotalChangedEvent& TotalStoredResourcesCountChanged() = 0;
    virtual bool HasStoredResourcesOfType(const WorldResources::WorldResourceType& resourceType) const = 0;
    virtual int StoredResourcesCountOfType(const WorldResources::WorldResourceType& resourceType) const = 0;
    // One unit in; false, changing and raising nothing, at a cap. `storage` is the local storage that took it
    // (null on failure).
    virtual bool TryAddResource(WorldResources::WorldResourceType& resourceType, IMetaStorage*& storage) = 0;
    // One unit out; false when none is held. `storage` is the local storage that gave it (null on failure).
    virtual bool TryRemoveResource(WorldResources::WorldResourceType& resourceType, IMetaStorage*& storage) = 0;
    virtual const std::string& GetKeyForSaving(const WorldResources::WorldResourceType& resourceType) = 0;
    virtual void ClearAllStorage() = 0;
};

} // namespace Quorvane::MetaStorages
