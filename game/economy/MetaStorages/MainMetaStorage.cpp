/*
 * Presents several local storages as one inventory, with its own per-kind aggregate and total.
 * Requests to add or remove a unit go down to the local storages, and the change comes back
 * through their events, whose handlers update the aggregate, save that storage's count and raise
 * this storage's own events. Loading works differently: it sets the local counts directly, which
 * raises no added event, and then adds them to the aggregate itself. Without the subscriptions
 * made in Initialize, units would move in the local storages while the aggregate and the save
 * stood still.
 */
#include "game/economy/MetaStorages/MainMetaStorage.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/economy/IdleIncome/Contracts/IBusinessIdleIncome.h"
#include "game/economy/MetaStorages/LocalMetaStorage.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvane::MetaStorages
{

using WorldResources::WorldResourceType;

void MainMetaStorage::Construct(engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem,
                                engine::Ref<Core::GameProgression::IdleIncome::IBusinessIdleIncome> idleIncome,
                                engine::Ref<WorldResources::AllGameWorldResources> gameWorldResourcesContainer,
                                std::vector<engine::Ref<WorldResourceType>> levelResources)
{
    _saveLoadSystem = std::move(saveLoadSystem);
    _idleIncome = std::move(idleIncome);
    _allGamResourcesContainer = std::move(gameWorldResourcesContainer);
    _allLevelResources = std::move(levelResources);
}

void MainMetaStorage::Initialize()
{
    std::vector<engine::Ref<LocalMetaStorage>> listed;
    // The editor's list is swapped out and rebuilt without empty or repeated entries: A, empty, B,
    // A becomes A, B. A storage listed twice would be subscribed twice and counted twice in the
    // sums.
    listed.swap(_allMetaStorages);
    for (const engine::Ref<LocalMetaStorage>& entry : listed)
    {
        LocalMetaStorage* local = entry.Get();
        if (!local)
            continue;
        const bool registered =
            std::any_of(_allMetaStorages.begin(), _allMetaStorages.end(),
                        [local](const engine::Ref<LocalMetaStorage>& r) { return r.Get() == local; });
        if (registered)
            continue;
        _allMetaStorages.emplace_back(*local);
        local->AddedNewResource().Subscribe(this, &MainMetaStorage::OnLocalStorageAddedResource);
        local->RemovedResource().Subscribe(this, &MainMetaStorage::OnLocalStorageRemovedResource);
    }
    // The flag prevents a second subscription and tells OnDestroy whether there is one to undo.
    if (auto* income = _idleIncome.Get(); income && !_listensToIncome)
    {
        income->ProducedNewResources().Subscribe(this, &MainMetaStorage::OnProducedNewResources);
        _listensToIncome = true;
    }
}

void MainMetaStorage::LoadSavedResourcesAmount()
{
    // AddToAggregate adds to what is there, so the aggregate has to start empty or old counts
    // would be included again.
    _allStoredResources.clear();
    _totalStoredResourcesAmount = 0;
    for (const engine::Ref<LocalMetaStorage>& entry : _allMetaStorages)
    {
        LocalMetaStorage* local = entry.Get();
        if (!local)
            continue;
        for (const engine::Ref<WorldResourceType>& kindRef : _allLevelResources)
        {
            WorldResourceType* kind = kindRef.Get();
            if (!kind)
                continue;
            const std::string& key = local->GetKeyForSaving(*kind);
            const int saved = _saveLoadSystem ? _saveLoadSystem->GlobalScope().GetInt(key, 0) : 0;
            // The inner max keeps the upper bound from falling below 0, since std::clamp requires
            // ordered bounds. With a cap of 50, a saved 70 loads as 50 and a saved -3 as 0.
            const int count = std::clamp(saved, 0, std::max(kind->MaxItemsInStorage(), 0));
            if (count != saved)
                engine::Log::WarningF("The inventory read {} {} under '{}', which holds 0 to {}; it keeps {}", saved,
                                      kind->FancyName(), key, kind->MaxItemsInStorage(), count);
            // A count of 0 creates no entry and raises no event.
            if (count <= 0)
                continue;
            // This must come before AddToAggregate, which saves the count it reads back from the
            // local storage. As no added event is raised here, the subscribed handler does not
            // count the same units a second time.
            local->SetStoredResourcesAmount(*kind, count);
            AddToAggregate(*local, *kind, count);
        }
    }
    // Paid out last, because TryAddResource measures the kind's cap against the counts just
    // loaded.
    LoadAFKProducedResources();
}

void MainMetaStorage::LoadAFKProducedResources()
{
    auto* income = _idleIncome.Get();
    if (!income)
        return;
    for (Core::GameProgression::IdleIncome::IdleIncomeUpdater& updater : income->AllIncomeUpdaters())
        for (Core::GameProgression::IdleIncome::ResourceIncomeUpdater& resource : updater.ResourceUpdaters())
        {
            WorldResourceType* kind = resource.TimingData().ResourceType();
            if (!kind)
                continue;
            const int produced = resource.ProducedItemsAFK();
            engine::Log::MessageF("Produced Resources: {0}. Type {1}", produced, kind->FancyName());
            // Limits the loop, as more units than the cap could not be stored anyway. With 500
            // produced, a cap of 60 and 45 already held, 60 attempts are made; given room in the
            // local storages, 15 succeed and the rest are refused.
            const int toAdd = std::min(produced, kind->MaxItemsInStorage());
            IMetaStorage* storage = nullptr;
            for (int i = 0; i < toAdd; ++i)
                TryAddResource(*kind, storage);
            // Cleared even when units were refused, so the same credit is not paid out again at
            // the next load.
            resource.ClearAfkResources();
        }
}

WorldResources::AllGameWorldResources* MainMetaStorage::AllGameResources() const
{
    return _allGamResourcesContainer.Get();
}

bool MainMetaStorage::HasSpaceForNewItems() const
{
    // One local storage with room is enough. The caps of single kinds are not looked at, so
    // TryAddResource may still refuse a kind after a true answer here.
    return std::any_of(_allMetaStorages.begin(), _allMetaStorages.end(),
                       [](const engine::Ref<LocalMetaStorage>& r) { return r && r->HasSpaceForNewItems(); });
}

bool MainMetaStorage::HasStoredResourcesOfType(const WorldResourceType& resourceType) const
{
    int index = -1;
    return StoredResourceData::HasResourceTypeIn(_allStoredResources, resourceType, index);
}

int MainMetaStorage::StoredResourcesCountOfType(const WorldResourceType& resourceType) const
{
    int count = 0;
    // Counts the local storages themselves and not the aggregate: 3 units in one and 4 in another
    // give 7.
    for (const engine::Ref<LocalMetaStorage>& local : _allMetaStorages)
        if (local)
            count += local->StoredResourcesCountOfType(resourceType);
    return count;
}

bool MainMetaStorage::TryAddResource(WorldResourceType& resourceType, IMetaStorage*& storage)
{
    storage = nullptr;
    // The kind's cap applies to the sum over the local storages; each of them then checks its own
    // cap for all kinds together. A kind whose cap is 0 is refused.
    if (StoredResourcesCountOfType(resourceType) >= resourceType.MaxItemsInStorage())
        return false;
    // When a local storage accepts, its added event has already run OnLocalStorageAddedResource,
    // so the aggregate and the save are up to date on return. Updating them here too would count
    // the unit twice.
    for (auto it = _allMetaStorages.rbegin(); it != _allMetaStorages.rend(); ++it)
        if (LocalMetaStorage* local = it->Get(); local && local->TryAddResource(resourceType, storage))
            return true;
    storage = nullptr;
    return false;
}

bool MainMetaStorage::TryRemoveResource(WorldResourceType& resourceType, IMetaStorage*& storage)
{
    storage = nullptr;
    // The same order as in adding, so the storage that is filled first is also drawn from first.
    for (auto it = _allMetaStorages.rbegin(); it != _allMetaStorages.rend(); ++it)
        if (LocalMetaStorage* local = it->Get(); local && local->TryRemoveResource(resourceType, storage))
            return true;
    storage = nullptr;
    return false;
}

const std::string& MainMetaStorage::GetKeyForSaving(const WorldResourceType& resourceType)
{
    return resourceType.ShortNameForSaving();
}

void MainMetaStorage::ClearAllStorage()
{
    for (const engine::Ref<LocalMetaStorage>& entry : _allMetaStorages)
    {
        LocalMetaStorage* local = entry.Get();
        if (!local)
            continue;
        // The zeros are saved before the local storage is emptied, because the kinds are read from
        // its list. Its ClearAllStorage raises no removed event, so no handler would save them.
        for (int i = 0; i < local->StoredResourceTypesCount(); ++i)
            if (WorldResourceType* kind = local->GetResourceByIndex(i).ResourceType.Get())
                SaveLocalCount(*local, *kind, 0);
        local->ClearAllStorage();
    }
    _totalStoredResourcesAmount = 0;
    // The aggregate list is still needed here to name the kinds, so it is cleared after the loop.
    for (int i = static_cast<int>(_allStoredResources.size()) - 1; i >= 0; --i)
        if (WorldResourceType* kind = _allStoredResources[static_cast<std::size_t>(i)].ResourceType.Get())
            _storedResourcesCountChanged.Raise(*this, *kind, 0);
    _allStoredResources.clear();
    _totalStoredResourcesCountChanged.Raise(*this, 0);
}

void MainMetaStorage::OnLocalStorageAddedResource(IMetaStorage& local, WorldResourceType& resourceType)
{
    // The cast holds because this handler is subscribed only to LocalMetaStorage events, which
    // pass the storage itself. One event stands for one unit.
    AddToAggregate(static_cast<LocalMetaStorage&>(local), resourceType, 1);
}

void MainMetaStorage::OnLocalStorageRemovedResource(IMetaStorage& local, WorldResourceType& resourceType)
{
    int index = -1;
    // A unit leaving a local storage should have been counted in the aggregate when it was added
    // or loaded. A missing entry means the two disagree, so this throws instead of continuing with
    // wrong counts.
    if (!StoredResourceData::HasResourceTypeIn(_allStoredResources, resourceType, index))
        throw std::logic_error("Trying To Remove Resource Of Type " + resourceType.FancyName() +
                               " In MainMetaStorage. But List Doesn't Contains Resource Of This Type!");
    StoredResourceData& entry = _allStoredResources[static_cast<std::size_t>(index)];
    const int count = --entry.Amount;
    --_totalStoredResourcesAmount;
    LocalMetaStorage& localStorage = static_cast<LocalMetaStorage&>(local);
    // The local storage lowered its count before raising the event, so this reads the new value.
    // If two storages hold 3 and 4 units and the second gives one, 3 is saved under the second's
    // key, while the count event below reports 6.
    SaveLocalCount(localStorage, resourceType, localStorage.StoredResourcesCountOfType(resourceType));
    _removedResource.Raise(*this, resourceType);
    _storedResourcesCountChanged.Raise(*this, resourceType, count);
    _totalStoredResourcesCountChanged.Raise(*this, _totalStoredResourcesAmount);
}

void MainMetaStorage::OnProducedNewResources(Core::SceneData&, WorldResourceType& resourceType, int amount)
{
    IMetaStorage* storage = nullptr;
    // The amount is not limited beforehand; TryAddResource checks the caps for each unit, and
    // refused units are dropped.
    for (int i = 0; i < amount; ++i)
        TryAddResource(resourceType, storage);
}

void MainMetaStorage::AddToAggregate(LocalMetaStorage& local, WorldResourceType& resourceType, int amount)
{
    int index = -1;
    int count = amount;
    // `count` becomes the kind's new game-wide count: loading 4 units on top of 5 gives 9, while a
    // new kind starts at `amount`.
    if (StoredResourceData::HasResourceTypeIn(_allStoredResources, resourceType, index))
        count = (_allStoredResources[static_cast<std::size_t>(index)].Amount += amount);
    else
        _allStoredResources.push_back(StoredResourceData{engine::Ref<WorldResourceType>(resourceType), amount});
    _totalStoredResourcesAmount += amount;
    // Saves the local storage's full count, not `amount`, so that storage must already hold the
    // units. Saving precedes the events, so subscribers run after the new count has been handed to
    // the save system.
    SaveLocalCount(local, resourceType, local.StoredResourcesCountOfType(resourceType));
    _addedNewResource.Raise(*this, resourceType);
    _storedResourcesCountChanged.Raise(*this, resourceType, count);
    _totalStoredResourcesCountChanged.Raise(*this, _totalStoredResourcesAmount);
}

void MainMetaStorage::SaveLocalCount(LocalMetaStorage& local, WorldResourceType& resourceType, int count)
{
    // Without a save system the counts live in memory only, and loading then reads 0 for every
    // kind.
    if (Core::SaveLoad::ISaveLoadSystem* saveLoad = _saveLoadSystem.Get())
        saveLoad->GlobalScope().SaveInt(local.GetKeyForSaving(resourceType), count);
}

void MainMetaStorage::OnDestroy()
{
    // The local storages and the income hold subscriptions pointing at this object, so they are
    // removed before it goes; those whose Ref is already empty are skipped.
    for (const engine::Ref<LocalMetaStorage>& local : _allMetaStorages)
        if (local)
        {
            local->AddedNewResource().UnsubscribeAll(this);
            local->RemovedResource().UnsubscribeAll(this);
        }
    if (auto* income = _idleIncome.Get(); income && _listensToIncome)
        income->ProducedNewResources().UnsubscribeAll(this);
    _listensToIncome = false;
}

void MainMetaStorage::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_allMetaStorages", _allMetaStorages);
}

} // namespace Quorvane::MetaStorages
