#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/Environment/LevelDesign/LevelDesignUtils.h"

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Environment::LevelDesign
{

// Shows or hides its own object by a progression step: at start when the step's state already matches
// `_condition`, else (with `Completed`) when the step completes. Once acted it never reverses in that load.
class SetActiveAfterProgressTargetCompleted final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTargetCompleted(Level::Progression::ProgressTarget& target);

    LevelDesignUtils::GameObjectAction _action = LevelDesignUtils::GameObjectAction::HideIf;
    engine::Ref<Level::Progression::ProgressTarget> _target;
    LevelDesignUtils::TargetCondition _condition = LevelDesignUtils::TargetCondition::Completed;
};

} // namespace Quorvane::Environment::LevelDesign
