#pragma once

#include "engine/core/Event.h"
#include "game/core/ServiceLocator/Contracts/IProjectService.h"

namespace Quorvane::Core
{
class SceneData;
}

namespace Quorvane::Core::GameProgression
{

// Which scenes the player has finished: one saved flag per scene, in the global scope, never cleared.
class IGlobalGameProgression : public IProjectService
{
public:
    using SceneFinishedEvent = engine::Event<SceneData&>;

    // Raised once per scene, when it is first finished.
    virtual SceneFinishedEvent& SceneFinished() = 0;
    // Finishes the scene changer's current scene; nothing without one.
    virtual void MarkCurrentSceneProgressAsFinished() = 0;
    // Nothing when the scene is finished already.
    virtual void MarkSceneProgressAsFinished(SceneData& sceneData) = 0;
    virtual bool IsSceneProgressionCompleted(const SceneData& sceneData) const = 0;
};

} // namespace Quorvane::Core::GameProgression
