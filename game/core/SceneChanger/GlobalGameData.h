#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"

namespace Quorvane::Core
{

// The game-wide flag that components read while scenes change. Registered nowhere: read the static property,
// which reads the running engine's state, so every engine starts with the flag clear.
class GlobalGameData final : public engine::Object
{
public:
    explicit GlobalGameData(ISceneChanger& sceneChanger);
    ~GlobalGameData() override;
    GlobalGameData(const GlobalGameData&) = delete;
    GlobalGameData& operator=(const GlobalGameData&) = delete;

    // Starts listening and clears the flag; a second call does nothing.
    void Initialize();

    // True while the old scene is torn down (from StartedLoadingScene until the engine reports it unloaded) and
    // for good once the application quits: components skip their teardown work (saving scene data, switching
    // logic off) while it is set.
    // Reads clear when no engine runs.
    static bool IsUnloadingScene();
    // Sets the running engine's flag, for tests that start from a given state.
    static void SetIsUnloadingScene(bool unloading);

private:
    void OnStartedLoadingScene(const SceneData& sceneData);
    void OnSceneUnloaded(const SceneData& sceneData);

    engine::Ref<ISceneChanger> _sceneChanger;
    bool _initialized = false;
};

} // namespace Quorvane::Core
