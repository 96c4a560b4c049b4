/*
 * Drives two save scopes from the component's life cycle. A scope that changes raises
 * BecameNeedToSave, which sets one shared flag; the timer, a scene load, a pause, a loss of focus,
 * quitting or destruction then calls SaveData(), which does nothing while the flag is clear.
 * Construct() has to supply the scene changer before Initialize() runs, since the scene scope
 * takes its name from the current scene.
 */
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SaveLoad/SaveLoadConstants.h"

#include <stdexcept>
#include <string>

namespace Quorvane::Core::SaveLoad
{

void DefaultSaveLoadSystem::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_delayBetweenSaves", _delayBetweenSaves);
}

void DefaultSaveLoadSystem::Construct(ISceneChanger& sceneChanger)
{
    _sceneChanger = engine::Ref<ISceneChanger>(sceneChanger);
}

void DefaultSaveLoadSystem::Initialize()
{
    ISceneChanger* sceneChanger = _sceneChanger.Get();
    const SceneData* currentScene = sceneChanger ? sceneChanger->CurrentScene().Get() : nullptr;
    // Checked before anything is loaded or subscribed, so a failed set-up leaves no listener
    // behind.
    if (!currentScene)
    {
        const std::string message = "DefaultSaveLoadSystem '" + GetGameObject().Name() +
                                    "' was initialised without a scene changer that knows the current scene";
        engine::Log::Error(message, this);
        throw engine::ConfigurationError(message);
    }

    _globalData.LoadAllData(SaveLoadConstants::GLOBAL_SCOPE, true);
    _sceneData.LoadAllData(currentScene->ShortNameForSaving(), currentScene->CanSaveData());
    _globalData.BecameNeedToSave.Subscribe(this, &DefaultSaveLoadSystem::OnScopeBecameNeedToSave);
    _sceneData.BecameNeedToSave.Subscribe(this, &DefaultSaveLoadSystem::OnScopeBecameNeedToSave);
    sceneChanger->StartedLoadingScene().Subscribe(this, &DefaultSaveLoadSystem::LoadNewSceneData);
    LoadNewSceneData(*currentScene);
}

// It doesn't matter which scope changed: a batch goes through both, and each scope skips the
// entries that need no write.
void DefaultSaveLoadSystem::OnScopeBecameNeedToSave(LocalScopeData&)
{
    _needSave = true;
}

void DefaultSaveLoadSystem::LoadNewSceneData(const SceneData& sceneToLoad)
{
    // Save first: the scope still has the old scene's name and values here, and the load below
    // replaces both.
    SaveData();
    _sceneData.LoadAllData(sceneToLoad.ShortNameForSaving(), sceneToLoad.CanSaveData());
}

void DefaultSaveLoadSystem::SaveData()
{
    if (!_needSave)
        return;
    _sceneData.SaveAllData();
    _globalData.SaveAllData();
    // One commit per batch: once this returns, the written state survives a crash.
    if (!engine::PlayerPrefs::Save())
    {
        // The flag stays set, so the next timer run or life-cycle call tries the commit again.
        engine::Log::Warning("The preferences store did not take the saved game; the save is tried again later", this);
        return;
    }
    _needSave = false;
}

void DefaultSaveLoadSystem::Update()
{
    _passedTime += engine::Time::DeltaTime();
    // The timer starts over whether or not anything was written. With a delay of 10 and frames of
    // 0.25 s, 40 frames reach exactly 10 and don't pass; the 41st, at 10.25, does.
    if (_passedTime > _delayBetweenSaves)
    {
        _passedTime = 0.0f;
        SaveData();
    }
}

void DefaultSaveLoadSystem::OnDestroy()
{
    SaveData();
    // The scene changer may be gone before this component, and then there is nothing to
    // unsubscribe from.
    if (ISceneChanger* sceneChanger = _sceneChanger.Get())
        sceneChanger->StartedLoadingScene().Unsubscribe(this, &DefaultSaveLoadSystem::LoadNewSceneData);
}

void DefaultSaveLoadSystem::OnApplicationQuit()
{
    SaveData();
}

void DefaultSaveLoadSystem::OnApplicationPause(bool paused)
{
    if (paused)
        SaveData();
}

void DefaultSaveLoadSystem::OnApplicationFocus(bool focused)
{
    if (!focused)
        SaveData();
}

} // namespace Quorvane::Core::SaveLoad
