#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/SceneChanger/TransitionUI.h"

#include <memory>
#include <string_view>

namespace engine
{
class AsyncOperation;
class Scene;
} // namespace engine

namespace Quorvane::Core
{

// Changes scenes behind the fade overlay, one change at a time. A change: RequestedToLoadNewScene as the
// overlay starts fading in; once it covers the screen the requested scene becomes current, its load starts and
// StartedLoadingScene is raised; the engine tears the old scene down (SceneUnloaded) and creates the new one;
// when the load has completed the overlay fades out and SceneLoaded is raised. The scene the engine loaded
// first gets no SceneLoaded.
class SceneChanger final : public engine::Object, public ISceneChanger
{
public:
    SceneChanger(AllGameScenesDataContainer& allGameScenesContainer, TransitionUI& transitionUI);
    ~SceneChanger() override;
    SceneChanger(const SceneChanger&) = delete;
    SceneChanger& operator=(const SceneChanger&) = delete;

    // Detects the current scene and listens for the engine's scene unloads; a second call does nothing.
    void Initialize();

    engine::Ref<AllGameScenesDataContainer> AllGameScenesContainer() const override { return _allGameScenesContainer; }
    engine::Ref<SceneData> PreviousScene() const override { return _previousScene; }
    engine::Ref<SceneData> CurrentScene() const override { return _currentScene; }
    int PreviousSceneExitIndex() const override { return _previousSceneExitIndex; }
    bool IsLoadingScene() const override { return static_cast<bool>(_sceneToLoad); }
    engine::Event<const SceneData&>& RequestedToLoadNewScene() override { return _requestedToLoadNewScene; }
    engine::Event<const SceneData&>& SceneUnloaded() override { return _sceneUnloaded; }
    engine::Event<const SceneData&>& StartedLoadingScene() override { return _startedLoadingScene; }
    engine::Event<const SceneData&>& SceneLoaded() override { return _sceneLoaded; }
    void LoadScene(const SceneData& sceneData) override;
    void SetExitIndex(int exitIndex) override { _previousSceneExitIndex = exitIndex; }

private:
    // The catalogue entry of an engine scene, or the none scene after a warning.
    engine::Ref<SceneData> FindScene(std::string_view engineSceneName) const;
    void OnShowedUI();
    void RunShowedUIDeferredDuringRequest();
    void OnSceneLoadCompleted();
    void OnEngineSceneUnloaded(const engine::Scene& scene);

    engine::Ref<AllGameScenesDataContainer> _allGameScenesContainer;
    engine::Ref<SceneData> _previousScene;
    engine::Ref<SceneData> _currentScene;
    int _previousSceneExitIndex = 0;
    engine::Ref<SceneData> _sceneToLoad;
    std::shared_ptr<engine::AsyncOperation> _loadSceneOperation;
    engine::EventToken _loadCompletedToken;
    engine::Ref<TransitionUI> _transitionUI;
    TransitionUI::Callback _onShowedUI;
    // A fader that covers the screen at once calls back from inside Show, before RequestedToLoadNewScene is
    // out; the load then starts right after it, so that the events keep their order.
    bool _requestingLoad = false;
    bool _showedDuringRequest = false;
    bool _initialized = false;

    engine::Event<const SceneData&> _requestedToLoadNewScene;
    engine::Event<const SceneData&> _startedLoadingScene;
    engine::Event<const SceneData&> _sceneLoaded;
    engine::Event<const SceneData&> _sceneUnloaded;
};

} // namespace Quorvane::Core
