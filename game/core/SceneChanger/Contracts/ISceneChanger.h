#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

namespace Quorvane::Core
{

// Changes scenes behind a fade, one change at a time, and tells the persistent services around each change.
// Every event passes the data of the scene it is about. Subscribers are called in the order they subscribed.
class ISceneChanger : public IProjectService
{
public:
    virtual engine::Ref<AllGameScenesDataContainer> AllGameScenesContainer() const = 0;
    // Empty until the first change.
    virtual engine::Ref<SceneData> PreviousScene() const = 0;
    virtual engine::Ref<SceneData> CurrentScene() const = 0;
    // The index that the last scene-change trigger set; 0 until one does.
    virtual int PreviousSceneExitIndex() const = 0;
    // True from an accepted LoadScene until its load has completed.
    virtual bool IsLoadingScene() const = 0;
    virtual engine::Event<const SceneData&>& RequestedToLoadNewScene() = 0;
    virtual engine::Event<const SceneData&>& SceneUnloaded() = 0;
    virtual engine::Event<const SceneData&>& StartedLoadingScene() = 0;
    virtual engine::Event<const SceneData&>& SceneLoaded() = 0;
    // Dropped with a warning while a change is pending.
    virtual void LoadScene(const SceneData& sceneData) = 0;
    virtual void SetExitIndex(int exitIndex) = 0;
};

} // namespace Quorvane::Core
