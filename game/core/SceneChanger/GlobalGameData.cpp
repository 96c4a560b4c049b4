#include "game/core/SceneChanger/GlobalGameData.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace Quorvane::Core
{

GlobalGameData::GlobalGameData(ISceneChanger& sceneChanger)
    : engine::Object("GlobalGameData"), _sceneChanger(sceneChanger)
{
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
                _isUnloadingScene = true;
        });
    _isUnloadingScene = false;
}

void GlobalGameData::OnStartedLoadingScene(const SceneData&)
{
    _isUnloadingScene = true;
}

void GlobalGameData::OnSceneUnloaded(const SceneData&)
{
    // Scenes torn down while the application quits keep the flag set.
    if (!engine::Application::IsQuitting())
        _isUnloadingScene = false;
}

} // namespace Quorvane::Core
