#include "game/core/SceneChanger/GlobalGameData.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "game/core/SceneChanger/SceneUnloadingState.h"

namespace Quorvane::Core
{

bool GlobalGameData::IsUnloadingScene()
{
    const engine::Engine* running = engine::Engine::CurrentOrNull();
    const SceneUnloadingState* state = running ? SceneUnloadingState::Find(*running) : nullptr;
    return state && state->IsUnloading();
}

void GlobalGameData::SetIsUnloadingScene(bool unloading)
{
    if (engine::Engine* running = engine::Engine::CurrentOrNull())
        SceneUnloadingState::Of(*running).SetUnloading(unloading);
}

GlobalGameData::GlobalGameData(ISceneChanger& sceneChanger)
    : engine::Object("GlobalGameData"), _sceneChanger(sceneChanger)
{
    // Made here, before any frame's modules run, so no later set adds a module while they are being stepped.
    SceneUnloadingState::Of(engine::Engine::Current());
}

GlobalGameData::~GlobalGameData()
{
    if (!_initialized)
        return;
    if (ISceneChanger* sceneChanger = _sceneChanger.Get())
    {
        sceneChanger->StartedLoadingScene().UnsubscribeAll(this);
        sceneChanger->SceneUnloaded().UnsubscribeAll(this);
    }
}

void GlobalGameData::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _sceneChanger->StartedLoadingScene().Subscribe(this, &GlobalGameData::OnStartedLoadingScene);
    _sceneChanger->SceneUnloaded().Subscribe(this, &GlobalGameData::OnSceneUnloaded);
    // The engine may outlive this object: the handler then does nothing.
    engine::Engine::Current().Quitting.Subscribe(
        [gameData = engine::Ref<GlobalGameData>(this)]
        {
            if (gameData)
                SetIsUnloadingScene(true);
        });
    SetIsUnloadingScene(false);
}

void GlobalGameData::OnStartedLoadingScene(const SceneData&)
{
    SetIsUnloadingScene(true);
}

void GlobalGameData::OnSceneUnloaded(const SceneData&)
{
    // Scenes torn down while the application quits keep the flag set.
    if (!engine::Application::IsQuitting())
        SetIsUnloadingScene(false);
}

} // namespace Quorvane::Core
