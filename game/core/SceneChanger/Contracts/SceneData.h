#pragma once

#include "engine/serialize/Asset.h"
#include "engine/serialize/FieldType.h"
#include "game/core/SceneChanger/Contracts/SceneType.h"

#include <string>

namespace Quorvane::Core
{

// The description of one scene: its engine name, the name shown to the player, its kind, and its save scope.
class SceneData : public engine::Asset
{
public:
    const std::string& SceneName() const { return _sceneName; }
    const std::string& FancyName() const { return _fancyName; }
    Quorvane::Core::SceneType SceneType() const { return _sceneType; }
    // False gives the scene a scene scope that keeps nothing.
    bool CanSaveData() const { return _canSaveData; }
    // The scene's save-scope name and key prefix; scenes with an empty one share a scope.
    const std::string& ShortNameForSaving() const { return _shortNameForSaving; }

    void Reflect(engine::FieldVisitor& visitor) override
    {
        engine::Asset::Reflect(visitor);
        visitor("_sceneName", _sceneName);
        visitor("_fancyName", _fancyName);
        visitor("_sceneType", _sceneType);
        visitor("_canSaveData", _canSaveData);
        visitor("_shortNameForSaving", _shortNameForSaving);
    }

private:
    std::string _sceneName;
    std::string _fancyName;
    Quorvane::Core::SceneType _sceneType = Quorvane::Core::SceneType::Default;
    bool _canSaveData = true;
    std::string _shortNameForSaving;
};

} // namespace Quorvane::Core
