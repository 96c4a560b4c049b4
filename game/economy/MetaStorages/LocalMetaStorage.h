#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/MetaStorages/MetaStorageData.h"
#include "game/economy/MetaStorages/StoredResourceData.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Quorvane::MetaStorages
{

// One storage placed in the scene, gathered by the main storage. It holds at most `_maxItemsCount` units of all
// kinds together and saves nothing itself: the main storage saves its counts under this storage's keys.
class LocalMetaStorage : public engine::Component, public IMetaStorage
{
public:
    int TotalStoredResourcesAmount() const override { return _totalStoredItemsCount; }
    bool HasSpaceForNewItems() const override { return _totalStoredItemsCount < _maxItemsCount; }
    ResourceEvent& AddedNewResource() override { return _addedNewResource; }
    ResourceEvent& RemovedResource() override { return _removedResource; }
    CountChangedEvent& StoredResourcesCountChanged() override { return _storedResourcesCountChanged; }
    TotalChangedEvent& TotalStoredResourcesCountChanged() override { return _totalStoredResourcesCountChanged; }
    bool HasStoredResourcesOfType(const WorldResources::WorldResourceType& resourceType) const override;
    int StoredResourcesCountOfType(const WorldResources::WorldResourceType& resourceType) const override;
    bool TryAddResource(WorldResources::WorldResourceType& resourceType, IMetaStorage*& storage) override;
    bool TryRemoveResource(WorldResources::WorldResourceType& resourceType, IMetaStorage*& storage) override;
    // The save name directly followed by the kind's short name, built once per kind.
    const std::string& GetKeyForSaving(const WorldResources::WorldResourceType& resourceType) override;
    void ClearAllStorage() override;

    // Sets the kind's count as loaded: no cap, no added event; the count and total events follow.
    // [Limit: >= 0]
    void SetStoredResourcesAmount(WorldResources::WorldResourceType& resourceType, int amount);
    int StoredResourceTypesCount() const { return static_cast<int>(_storedResources.size()); }
    const StoredResourceData& GetResourceByIndex(int index) const
    {
        return _storedResources[static_cast<std::size_t>(index)];
    }
    int MaxItemsCount() const { return _maxItemsCount; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<MetaStorageData> _storageData;
    // Cap of the units of all kinds together. [Limit: >= 0]
    int _maxItemsCount = 128;
    std::vector<StoredResourceData> _storedResources;
    int _totalStoredItemsCount = 0;
    std::unordered_map<const WorldResources::WorldResourceType*, std::string> _resourceKeys;
    ResourceEvent _addedNewResource;
    ResourceEvent _removedResource;
    CountChangedEvent _storedResourcesCountChanged;
    TotalChangedEvent _totalStoredResourcesCountChanged;
};

} // namespace Quorvane::MetaStorages
