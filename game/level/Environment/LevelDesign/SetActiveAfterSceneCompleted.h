#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/Environment/LevelDesign/LevelDesignUtils.h"

namespace Quorvane::Core
{
class SceneData;
}

namespace Quorvane::Core::GameProgression
{
class IGlobalGameProgression;
}

namespace Quorvane::Environment::LevelDesign
{

// Shows or hides its own object by whether `_sceneData` has finished its progression: at start when that
// matches `_condition`, else (with `Completed`) when the scene is finished. The game progression outlives the
// scene, so the switch leaves it when destroyed.
class SetActiveAfterSceneCompleted final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSceneFinished(Core::SceneData& scene);

    LevelDesignUtils::GameObjectAction _action = LevelDesignUtils::GameObjectAction::HideIf;
    engine::Ref<Core::SceneData> _sceneData;
    LevelDesignUtils::TargetCondition _condition = LevelDesignUtils::TargetCondition::Completed;
    engine::Ref<Core::GameProgression::IGlobalGameProgression> _globalGameProgression;
};

} // namespace Quorvane::Environment::LevelDesign
