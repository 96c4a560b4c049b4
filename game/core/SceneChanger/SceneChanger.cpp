/*
 * Runs a scene change as a chain of callbacks. LoadScene stores the request and shows the overlay,
 * the overlay's callback starts the engine load, and the load's completion clears the request,
 * hides the overlay and raises the last event. The pending scene and the load operation together
 * tell the stage: the scene alone means fading in, both mean loading, neither means idle.
 */
#include "game/core/SceneChanger/SceneChanger.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/ui/Transitions/Contracts/BaseSceneFaderAnimation.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Quorvane::Core
{

SceneChanger::SceneChanger(AllGameScenesDataContainer& allGameScenesContainer, TransitionUI& transitionUI)
    : engine::Object("SceneChanger"), _allGameScenesContainer(allGameScenesContainer), _transitionUI(transitionUI)
{
    // Callbacks that outlive this object do nothing.
    _onShowedUI = [changer = engine::Ref<SceneChanger>(this)]
    {
        if (SceneChanger* sceneChanger = changer.Get())
            sceneChanger->OnShowedUI();
    };
}

SceneChanger::~SceneChanger()
{
    // A load still running can outlive this object, so its subscription is taken back here.
    if (_loadSceneOperation)
        _loadSceneOperation->Completed.Unsubscribe(_loadCompletedToken);
}

void SceneChanger::Initialize()
{
    if (_initialized)
        return;
    const AllGameScenesDataContainer* catalogue = _allGameScenesContainer.Get();
    // FindScene falls back to the none scene and its result is dereferenced when a scene unloads,
    // so the start is refused without one.
    if (!catalogue || !catalogue->NoneScene())
    {
        const std::string message = "SceneChanger needs an AllGameScenesDataContainer with a _noneScene";
        engine::Log::Error(message, this);
        throw engine::ConfigurationError(message);
    }
    // Set only after the check, so a call that threw can be repeated.
    _initialized = true;
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    _currentScene = FindScene(scenes.ActiveSceneName());
    scenes.SceneUnloaded.Subscribe(
        [changer = engine::Ref<SceneChanger>(this)](engine::Scene& scene)
        {
            if (SceneChanger* sceneChanger = changer.Get())
                sceneChanger->OnEngineSceneUnloaded(scene);
        });
}

engine::Ref<SceneData> SceneChanger::FindScene(std::string_view engineSceneName) const
{
    // The first entry with the engine's name wins, and empty references are skipped.
    for (const engine::Ref<SceneData>& scene : _allGameScenesContainer->AllGameScenes())
        if (scene && scene->SceneName() == engineSceneName)
            return scene;
    engine::Log::Warning("Current Scene isn't detected in _AllGameScenesDataContainer. Loaded data for NONE Scene",
                         this);
    return _allGameScenesContainer->NoneScene();
}

void SceneChanger::LoadScene(const SceneData& sceneData)
{
    if (_sceneToLoad)
    {
        engine::Log::Warning("Trying To Change Scene During Scene Change! Operation Aborted", this);
        return;
    }
    // Refused before anything starts: the engine could never complete it, and every later request would be
    // dropped as pending.
    if (!engine::Engine::Current().Scenes().HasScene(sceneData.SceneName()))
    {
        engine::Log::Error("Scene change to '" + sceneData.SceneName() + "' (" + sceneData.Name() +
                               ") refused: the engine has no scene of that name",
                           this);
        return;
    }

    // Scene data assets are never changed at run time; the changer only keeps and hands them on.
    _sceneToLoad = engine::Ref<SceneData>(const_cast<SceneData&>(sceneData));
    _requestingLoad = true;
    try
    {
        _transitionUI->Show(FadeAnimationType::Main, _onShowedUI);
        _requestedToLoadNewScene.Raise(sceneData);
    }
    catch (...)
    {
        // Even when a subscriber throws, a callback already noted must start the load, or the
        // request would stay pending.
        RunShowedUIDeferredDuringRequest();
        throw;
    }
    RunShowedUIDeferredDuringRequest();
}

void SceneChanger::RunShowedUIDeferredDuringRequest()
{
    // Cleared first, or OnShowedUI would note the call again instead of starting the load.
    _requestingLoad = false;
    if (!std::exchange(_showedDuringRequest, false))
        return;
    UI::Transitions::BaseSceneFaderAnimation::RunCallback(_onShowedUI, this);
}

void SceneChanger::OnShowedUI()
{
    if (_requestingLoad)
    {
        _showedDuringRequest = true;
        return;
    }
    // Only the first call of a pending change starts its load.
    if (!_sceneToLoad || _loadSceneOperation)
        return;

    // The old scene is saved before it is overwritten: with A current and B requested, previous
    // becomes A and current becomes B before the load starts.
    _previousScene = _currentScene;
    _currentScene = _sceneToLoad;
    // LoadScene let through only scenes that the engine has.
    _loadSceneOperation = engine::Engine::Current().Scenes().LoadSceneAsync(_currentScene->SceneName());
    _loadCompletedToken = _loadSceneOperation->Completed.Subscribe(
        [changer = engine::Ref<SceneChanger>(this)](engine::AsyncOperation&)
        {
            if (SceneChanger* sceneChanger = changer.Get())
                sceneChanger->OnSceneLoadCompleted();
        });
    _transitionUI->SetLoadingData(_loadSceneOperation);
    _startedLoadingScene.Raise(*_currentScene);
}

void SceneChanger::OnSceneLoadCompleted()
{
    // Needs the operation, so it comes before the reset.
    _loadSceneOperation->Completed.Unsubscribe(_loadCompletedToken);
    _loadSceneOperation.reset();
    // Cleared before the event below, so IsLoadingScene already reads false for SceneLoaded
    // subscribers and they may request the next change.
    _sceneToLoad.Reset();
    _transitionUI->Hide();
    _sceneLoaded.Raise(*_currentScene);
}

void SceneChanger::OnEngineSceneUnloaded(const engine::Scene& scene)
{
    // Looked up by name rather than taken from _previousScene, so an engine scene that is not in
    // the catalogue is reported as the none scene.
    _sceneUnloaded.Raise(*FindScene(scene.Name()));
}

} // namespace Quorvane::Core
