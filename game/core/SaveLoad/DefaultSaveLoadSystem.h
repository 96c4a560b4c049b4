#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/LocalScopeData.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"

namespace Quorvane::Core::SaveLoad
{

// Keeps the global scope and the current scene's scope, and writes them to the preferences store in batches:
// every `_delayBetweenSaves` seconds of play when something changed, when a scene load starts, on demand, and
// whenever the application may be left. Every batch ends with one commit of the store.
class DefaultSaveLoadSystem final : public engine::Component, public ISaveLoadSystem
{
public:
    void Construct(ISceneChanger& sceneChanger);
    // Loads both scopes and starts listening; the scene changer must know the current scene by now.
    void Initialize();

    IScopeData& SceneScope() override { return _sceneData; }
    IScopeData& GlobalScope() override { return _globalData; }
    void ForceSave() override { SaveData(); }

    bool NeedSave() const { return _needSave; }

    void Reflect(engine::FieldVisitor& visitor) override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void LoadNewSceneData(const SceneData& sceneToLoad);
    void SaveData();
    void OnScopeBecameNeedToSave(LocalScopeData& scope);

    float _delayBetweenSaves = 10.0f;
    float _passedTime = 0.0f;
    bool _needSave = false;
    LocalScopeData _sceneData;
    LocalScopeData _globalData;
    engine::Ref<ISceneChanger> _sceneChanger;
};

} // namespace Quorvane::Core::SaveLoad
