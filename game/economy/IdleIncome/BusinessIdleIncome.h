#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/economy/IdleIncome/Contracts/IBusinessIdleIncome.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"

#include <vector>

namespace Quorvane::Core::GameProgression::IdleIncome
{

// Runs the income of every finished scene that has income data: at start each one's catch-up credits what it
// made while the game was closed (paid by the inventory at the next scene load); then, while no scene loads, the
// scenes other than the current one step in real time and every step is raised as ProducedNewResources.
// A scene finished during the run starts its income at once; updaters are never removed.
class BusinessIdleIncome final : public engine::Component, public IBusinessIdleIncome
{
public:
    void Construct(engine::Ref<IGlobalGameProgression> globalGameProgression, engine::Ref<ISceneChanger> sceneChanger,
                   engine::Ref<SaveLoad::ISaveLoadSystem> saveLoadSystem,
                   engine::Ref<AllGameScenesDataContainer> allGameScenesDataContainer);
    // Once, at boot, right after the save system.
    void Initialize();

    std::span<IdleIncomeUpdater> AllIncomeUpdaters() override { return _incomeUpdaters; }
    int IncomeUpdatersCount() const override { return static_cast<int>(_incomeUpdaters.size()); }
    ProducedNewResourcesEvent& ProducedNewResources() override { return _producedNewResources; }

    SceneData* CurrentScene() const { return _currentScene.Get(); }
    bool IsLoadingScene() const { return _isLoadingScene; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartIncomeOfScene(const SceneData& scene);
    void StartIncome(IdleIncomeData& incomeData);
    void OnSceneFinished(SceneData& scene);
    void OnStartedLoadingScene(const SceneData& scene);
    void OnSceneLoaded(const SceneData& scene);
    void OnProducedResources(SceneData& scene, WorldResources::WorldResourceType& kind, int amount);

    engine::Ref<IGlobalGameProgression> _globalGameProgression;
    engine::Ref<ISceneChanger> _sceneChanger;
    engine::Ref<SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<AllGameScenesDataContainer> _allGameScenesDataContainer;
    bool _isLoadingScene = false;
    engine::Ref<SceneData> _currentScene;
    std::vector<IdleIncomeUpdater> _incomeUpdaters;
    ProducedNewResourcesEvent _producedNewResources;
    bool _initialized = false;
};

} // namespace Quorvane::Core::GameProgression::IdleIncome
