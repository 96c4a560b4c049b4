#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/economy/IdleIncome/Contracts/IdleIncomeData.h"
#include "game/economy/IdleIncome/Contracts/ResourceIncomeUpdater.h"

#include <memory>
#include <span>
#include <vector>

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::Core::GameProgression::IdleIncome
{

// One finished scene's income: one resource updater per timing entry, in entry order. With a save system it
// starts at once: each updater reads its step count and runs its catch-up; an entry that cannot produce (no
// resource, an interval of 0 or less) is skipped with a warning and stays in the list, crediting nothing.
//
// Movable: its event lives behind a pointer and the resource updaters reach it there, not through this object.
class IdleIncomeUpdater
{
public:
    // (scene, kind, amount): a live step of one resource.
    using ProducedResourcesEvent = engine::Event<SceneData&, WorldResources::WorldResourceType&, int>;

    explicit IdleIncomeUpdater(IdleIncomeData& incomeData, engine::Ref<SaveLoad::ISaveLoadSystem> saveLoadSystem = {});

    IdleIncomeData* IncomeData() const { return _incomeData.Get(); }
    SceneData* Scene() const { return _scene.Get(); }
    SaveLoad::ISaveLoadSystem* SaveLoadSystem() const { return _saveLoadSystem.Get(); }
    std::span<ResourceIncomeUpdater> ResourceUpdaters() { return _resourceUpdaters; }
    std::span<const ResourceIncomeUpdater> ResourceUpdaters() const { return _resourceUpdaters; }

    // Every resource updater in entry order. [Units: s]
    void Update(float passedTime);

    ProducedResourcesEvent& ProducedResources() { return *_producedResources; }

private:
    engine::Ref<IdleIncomeData> _incomeData;
    engine::Ref<SceneData> _scene;
    engine::Ref<SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    std::vector<ResourceIncomeUpdater> _resourceUpdaters;
    std::unique_ptr<ProducedResourcesEvent> _producedResources = std::make_unique<ProducedResourcesEvent>();
};

} // namespace Quorvane::Core::GameProgression::IdleIncome
