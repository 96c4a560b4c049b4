#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/MetaStorages/StoredResourceData.h"

#include <string>
#include <vector>

namespace Quorvane::Core
{
class SceneData;
}

namespace Quorvane::Core::SaveLoad
{
class ISaveLoadSystem;
}

namespace Quorvane::Core::GameProgression::IdleIncome
{
class IBusinessIdleIncome;
}

namespace Quorvane::MetaStorages
{

class LocalMetaStorage;

// The game-wide inventory of the scene, gathered from its local storages. Each key holds its own local storage's
// count of a kind (storage save name directly followed by the kind's short name, in "GLOBAL"); the game-wide
// count of a kind is the sum over the local storages, capped by the kind's MaxItemsInStorage when adding.
//
// Calling order at scene start: Construct, Initialize, LoadSavedResourcesAmount (which ends with the idle income
// earned while the game was closed).
class MainMetaStorage final : public engine::Component, public IMainMetaStorage
{
public:
    // `levelResources`: the kinds of this scene, in order; only they are loaded. The income may be null.
    void Construct(engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem,
                   engine::Ref<Core::GameProgression::IdleIncome::IBusinessIdleIncome> idleIncome,
                   engine::Ref<WorldResources::AllGameWorldResources> gameWorldResourcesContainer,
                   std::vector<engine::Ref<WorldResources::WorldResourceType>> levelResources);
    // Registers the local storages set in the editor (each once) and listens to the idle income.
    void Initialize();
    // Reads every local storage's count of every scene kind; above the cap loads the cap and saves it back.
    void LoadSavedResourcesAmount();
    // Pays out, per produced resource, min(credit, cap) units; refused units are dropped.
    void LoadAFKProducedResources();

    WorldResources::AllGameWorldResources* AllGameResources() const override;
    int TotalStoredResourcesAmount() const override { return _totalStoredResourcesAmount; }
    bool HasSpaceForNewItems() const override;
    ResourceEvent& AddedNewResource() override { return _addedNewResource; }
    ResourceEvent& RemovedResource() override { return _removedResource; }
    CountChangedEvent& StoredResourcesCountChanged() override { return _storedResourcesCountChanged; }
    TotalChangedEvent& TotalStoredResourcesCountChanged() override { return _totalStoredResourcesCountChanged; }
    bool HasStoredResourcesOfType(const WorldResources::WorldResourceType& resourceType) const override;
    // The sum over the local storages.
    int StoredResourcesCountOfType(const WorldResources::WorldResourceType& resourceType) const override;
    // Offered to the local storages from the last registered to the first, below the kind's cap.
    bool TryAddResource(WorldResources::WorldResourceType& resourceType, IMetaStorage*& storage) override;
    // Taken from the first local storage, from the last registered, that holds one.
    bool TryRemoveResource(WorldResources::WorldResourceType& resourceType, IMetaStorage*& storage) override;
    // The kind's short name alone; the saved keys are always a local storage's.
    const std::string& GetKeyForSaving(const WorldResources::WorldResourceType& resourceType) override;
    const std::string& GetMovingKeyForSaving(const WorldResources::WorldResourceType& resourceType)
    {
        return GetKeyForSaving(resourceType);
    }
    // Saves 0 for every kind each local storage holds and empties them all (the developers' cheat menu).
    void ClearAllStorage() override;

    const std::vector<engine::Ref<LocalMetaStorage>>& AllMetaStorages() const { return _allMetaStorages; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnLocalStorageAddedResource(IMetaStorage& local, WorldResources::WorldResourceType& resourceType);
    void OnLocalStorageRemovedResource(IMetaStorage& local, WorldResources::WorldResourceType& resourceType);
    void OnProducedNewResources(Core::SceneData& scene, WorldResources::WorldResourceType& resourceType, int amount);
    // Adds to the aggregate, saves the local storage's count and raises the three events.
    void AddToAggregate(LocalMetaStorage& local, WorldResources::WorldResourceType& resourceType, int amount);
    void SaveLocalCount(LocalMetaStorage& local, WorldResources::WorldResourceType& resourceType, int count);

    std::vector<engine::Ref<LocalMetaStorage>> _allMetaStorages;
    std::vector<StoredResourceData> _allStoredResources;
    int _totalStoredResourcesAmount = 0;
    std::vector<engine::Ref<WorldResources::WorldResourceType>> _allLevelResources;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Core::GameProgression::IdleIncome::IBusinessIdleIncome> _idleIncome;
    engine::Ref<WorldResources::AllGameWorldResources> _allGamResourcesContainer;
    bool _listensToIncome = false;
    ResourceEvent _addedNewResource;
    ResourceEvent _removedResource;
    CountChangedEvent _storedResourcesCountChanged;
    TotalChangedEvent _totalStoredResourcesCountChanged;
};

} // namespace Quorvane::MetaStorages
