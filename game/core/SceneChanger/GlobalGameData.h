#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"

namespace Quorvane::Core
{

// The game-wide flag that components read while scenes change. Registered nowhere: read the static property.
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
    static bool IsUnloadingScene() { return _isUnloadingScene; }
    // The flag is process-wide, as the game reads it statically; tests that run several engines set it
    // to the state they start from.
    static void SetIsUnloadingScene(bool unloading) { _isUnloadingScene = unloading; }

private:
    void OnStartedLoadingScene(const SceneData& sceneData);
    void OnSceneUnloaded(const SceneData& sceneData);

    static inline bool _isUnloadingScene = false;
    engine::Ref<ISceneChanger> _sceneChanger;
    bool _initialized = false;
};

} // namespace Quorvane::Core
