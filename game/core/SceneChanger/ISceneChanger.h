#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/SceneChanger/SceneData.h"
#include "game/core/ServiceLocator/IProjectService.h"

namespace Quorvane::Core
{

// Changes scenes behind a fade, one change at a time, and tells the persistent services around each change.
// Every event passes the data of the scene it is about.
class ISceneChanger : public IProjectService
{
public:
    virtual engine::Ref<SceneData> PreviousScene() const = 0;
    virtual engine::Ref<SceneData> CurrentScene() const = 0;
    virtual int PreviousSceneExitIndex() const = 0;
    virtual bool IsLoadingScene() const = 0;
    virtual engine::Event<const SceneData&>& RequestedToLoadNewScene() = 0;
    virtual engine::Event<const SceneData&>& SceneUnloaded() = 0;
    virtual engine::Event<const SceneData&>& StartedLoadingScene() = 0;
    virtual engine::Event<const SceneData&>& SceneLoaded() = 0;
    virtual void LoadScene(const SceneData& sceneData) = 0;
    virtual void SetExitIndex(int exitIndex) = 0;
};

} // namespace Quorvane::Core
