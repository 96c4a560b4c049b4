/*
 * Keeps the list of income updaters and decides when they are added and when they get time.
 * Initialize starts the scenes that are already finished and then listens for new ones, so both
 * routes end in StartIncome. The scene changer's events maintain the current scene and the loading
 * flag, which Update reads on each frame. Whatever a live step produces travels from the updater
 * through OnProducedResources to this class's own event. Construct has to run before Initialize,
 * because the services are empty until then.
 */
#include "game/economy/IdleIncome/BusinessIdleIncome.h"

#include "engine/core/Time.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/economy/IdleIncome/Contracts/IdleIncomeData.h"

namespace Quorvane::Core::GameProgression::IdleIncome
{

void BusinessIdleIncome::Construct(engine::Ref<IGlobalGameProgression> globalGameProgression,
                                   engine::Ref<ISceneChanger> sceneChanger,
                                   engine::Ref<SaveLoad::ISaveLoadSystem> saveLoadSystem,
                                   engine::Ref<AllGameScenesDataContainer> allGameScenesDataContainer)
{
    _globalGameProgression = std::move(globalGameProgression);
    _sceneChanger = std::move(sceneChanger);
    _saveLoadSystem = std::move(saveLoadSystem);
    _allGameScenesDataContainer = std::move(allGameScenesDataContainer);
    // Room for 32 updaters before the vector has to grow. Adding a 33rd may move the others, which
    // their subscriptions survive, but references and spans obtained earlier, such as from
    // AllIncomeUpdaters, do not.
    _incomeUpdaters.reserve(32);
}

void BusinessIdleIncome::Initialize()
{
    // A second pass would add another updater for each finished scene, and its income would then
    // be counted twice.
    if (_initialized)
        return;
    _initialized = true;
    IGlobalGameProgression* progression = _globalGameProgression.Get();
    if (AllGameScenesDataContainer* container = _allGameScenesDataContainer.Get())
        for (const AllGameScenesDataContainer::IdleIncomeDataRef& dataRef : container->AllScenesIdleIncomeData())
        {
            IdleIncomeData* data = dataRef.Get();
            // An empty entry yields a null scene here and is skipped by the test below, as is an
            // asset with no scene set.
            SceneData* scene = data ? data->AssociatedScene().Get() : nullptr;
            if (scene && progression && progression->IsSceneProgressionCompleted(*scene))
                StartIncome(*data);
        }
    if (progression)
        progression->SceneFinished().Subscribe(this, &BusinessIdleIncome::OnSceneFinished);
    if (ISceneChanger* changer = _sceneChanger.Get())
    {
        // Read directly because the events report later changes only; without it Update would also
        // step the scene the player starts in.
        _currentScene = changer->CurrentScene();
        changer->StartedLoadingScene().Subscribe(this, &BusinessIdleIncome::OnStartedLoadingScene);
        changer->SceneLoaded().Subscribe(this, &BusinessIdleIncome::OnSceneLoaded);
    }
}

void BusinessIdleIncome::StartIncomeOfScene(const SceneData& scene)
{
    AllGameScenesDataContainer* container = _allGameScenesDataContainer.Get();
    if (!container)
        return;
    // Scenes are matched by address, and the loop does not stop at the first hit: two assets
    // naming the same scene each get an updater.
    for (const AllGameScenesDataContainer::IdleIncomeDataRef& dataRef : container->AllScenesIdleIncomeData())
    {
        IdleIncomeData* data = dataRef.Get();
        if (data && data->AssociatedScene().Get() == &scene)
            StartIncome(*data);
    }
}

void BusinessIdleIncome::StartIncome(IdleIncomeData& incomeData)
{
    // The constructor runs the catch-up before the handler below is attached, so nothing from the
    // catch-up is forwarded as live production. The reference is good only until the list next
    // grows.
    IdleIncomeUpdater& updater = _incomeUpdaters.emplace_back(incomeData, _saveLoadSystem);
    updater.ProducedResources().Subscribe(this, &BusinessIdleIncome::OnProducedResources);
}

void BusinessIdleIncome::OnSceneFinished(SceneData& scene)
{
    StartIncomeOfScene(scene);
}

void BusinessIdleIncome::OnStartedLoadingScene(const SceneData& scene)
{
    // The const is cast away because the Ref holds a non-const SceneData. The new scene becomes
    // current when loading starts, so it is already the excluded one when OnSceneLoaded lets
    // Update run again.
    _currentScene = engine::Ref<SceneData>(const_cast<SceneData&>(scene));
    _isLoadingScene = true;
}

void BusinessIdleIncome::OnSceneLoaded(const SceneData&)
{
    _isLoadingScene = false;
}

void BusinessIdleIncome::OnProducedResources(SceneData& scene, WorldResources::WorldResourceType& kind, int amount)
{
    _producedNewResources.Raise(scene, kind, amount);
}

void BusinessIdleIncome::Update()
{
    // The time of these frames is not stored here for a later step.
    if (_isLoadingScene)
        return;
    const float deltaTime = engine::Time::DeltaTime();
    // With no current scene this is null, which differs from the scene of each started updater, so
    // they all step.
    const SceneData* current = _currentScene.Get();
    // The scene the player is in pauses: its time is caught up at the next start instead.
    for (auto it = _incomeUpdaters.rbegin(); it != _incomeUpdaters.rend(); ++it)
        if (it->Scene() != current)
            it->Update(deltaTime);
}

void BusinessIdleIncome::OnDestroy()
{
    // Mirrors the subscriptions made in Initialize. The updaters' events need no such step, since
    // this object owns the updaters.
    if (IGlobalGameProgression* progression = _globalGameProgression.Get())
        progression->SceneFinished().Unsubscribe(this, &BusinessIdleIncome::OnSceneFinished);
    if (ISceneChanger* changer = _sceneChanger.Get())
    {
        changer->StartedLoadingScene().Unsubscribe(this, &BusinessIdleIncome::OnStartedLoadingScene);
        changer->SceneLoaded().Unsubscribe(this, &BusinessIdleIncome::OnSceneLoaded);
    }
}

} // namespace Quorvane::Core::GameProgression::IdleIncome
