/*
 * Keeps the counts as a list of entries per kind plus a running total, and it is the total that
 * the cap limits. Adding and removing change the entry and the total first and then raise the
 * events, the added or removed one leading, since the main storage updates its aggregate and saves
 * from it. SetStoredResourcesAmount and ClearAllStorage do not raise that event, so their caller
 * has to bring the aggregate and the saved values in line itself.
 */
#include "game/economy/MetaStorages/LocalMetaStorage.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::MetaStorages
{

using WorldResources::WorldResourceType;

bool LocalMetaStorage::HasStoredResourcesOfType(const WorldResourceType& resourceType) const
{
    int index = -1;
    return StoredResourceData::HasResourceTypeIn(_storedResources, resourceType, index);
}

int LocalMetaStorage::StoredResourcesCountOfType(const WorldResourceType& resourceType) const
{
    int index = -1;
    if (!StoredResourceData::HasResourceTypeIn(_storedResources, resourceType, index))
        return 0;
    return _storedResources[static_cast<std::size_t>(index)].Amount;
}

bool LocalMetaStorage::TryAddResource(WorldResourceType& resourceType, IMetaStorage*& storage)
{
    storage = nullptr;
    // The kinds share the cap: with a cap of 128, 100 units of one kind and 28 of another leave no
    // room for a third.
    if (_totalStoredItemsCount >= _maxItemsCount)
        return false;
    int index = -1;
    int count = 1;
    if (StoredResourceData::HasResourceTypeIn(_storedResources, resourceType, index))
        count = ++_storedResources[static_cast<std::size_t>(index)].Amount;
    else
        _storedResources.push_back(StoredResourceData{engine::Ref<WorldResourceType>(resourceType), 1});
    ++_totalStoredItemsCount;
    // The main storage saves and raises its own events inside this one.
    _addedNewResource.Raise(*this, resourceType);
    _storedResourcesCountChanged.Raise(*this, resourceType, count);
    _totalStoredResourcesCountChanged.Raise(*this, _totalStoredItemsCount);
    storage = this;
    return true;
}

bool LocalMetaStorage::TryRemoveResource(WorldResourceType& resourceType, IMetaStorage*& storage)
{
    storage = nullptr;
    int index = -1;
    if (_totalStoredItemsCount <= 0 || !StoredResourceData::HasResourceTypeIn(_storedResources, resourceType, index))
        return false;
    StoredResourceData& entry = _storedResources[static_cast<std::size_t>(index)];
    // A live entry counts at least one, yet a loaded negative count must not go further down.
    if (entry.Amount <= 0)
        return false;
    --_totalStoredItemsCount;
    // The new count is copied out because a handler may add a new kind, which can reallocate the
    // vector and leave `entry` dangling. An entry that reaches 0 stays in the list until
    // ClearAllStorage.
    const int count = --entry.Amount;
    _removedResource.Raise(*this, resourceType);
    _storedResourcesCountChanged.Raise(*this, resourceType, count);
    _totalStoredResourcesCountChanged.Raise(*this, _totalStoredItemsCount);
    storage = this;
    return true;
}

const std::string& LocalMetaStorage::GetKeyForSaving(const WorldResourceType& resourceType)
{
    // Keys are cached by the kind's address. References to map elements survive rehashing, so the
    // returned string stays valid when further kinds are added.
    auto found = _resourceKeys.find(&resourceType);
    if (found != _resourceKeys.end())
        return found->second;
    // The const reference keeps the temporary made by the conditional alive until the key is
    // built.
    const std::string& storageName = _storageData ? _storageData->StorageNameForSaving() : std::string();
    return _resourceKeys.emplace(&resourceType, storageName + resourceType.ShortNameForSaving()).first->second;
}

void LocalMetaStorage::SetStoredResourcesAmount(WorldResourceType& resourceType, int amount)
{
    int index = -1;
    // Replaces the count instead of adding to it. The total is then summed afresh: with entries of
    // 5 and 7, setting the first to 2 gives 9.
    if (StoredResourceData::HasResourceTypeIn(_storedResources, resourceType, index))
        _storedResources[static_cast<std::size_t>(index)].Amount = amount;
    else
        _storedResources.push_back(StoredResourceData{engine::Ref<WorldResourceType>(resourceType), amount});
    _totalStoredItemsCount = 0;
    for (const StoredResourceData& entry : _storedResources)
        _totalStoredItemsCount += entry.Amount;
    _storedResourcesCountChanged.Raise(*this, resourceType, amount);
    _totalStoredResourcesCountChanged.Raise(*this, _totalStoredItemsCount);
}

void LocalMetaStorage::ClearAllStorage()
{
    // The loop takes the kinds from the list, so the list can be emptied only after it; the total
    // event follows once the total is 0.
    for (int i = static_cast<int>(_storedResources.size()) - 1; i >= 0; --i)
        if (WorldResourceType* kind = _storedResources[static_cast<std::size_t>(i)].ResourceType.Get())
            _storedResourcesCountChanged.Raise(*this, *kind, 0);
    _storedResources.clear();
    _totalStoredItemsCount = 0;
    _totalStoredResourcesCountChanged.Raise(*this, 0);
}

void LocalMetaStorage::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_storageData", _storageData);
    visitor("_maxItemsCount", _maxItemsCount);
}

} // namespace Quorvane::MetaStorages
