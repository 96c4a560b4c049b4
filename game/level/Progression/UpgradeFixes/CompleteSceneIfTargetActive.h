#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Core
{
class SceneData;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Level::Progression::UpgradeFixes
{

// Mends games saved before a reached step marked its scene finished: at the first frame, a step that is done or
// shown (its group loaded as complete or being played) marks the scene as finished.
class CompleteSceneIfTargetActive final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without its step or scene is a configuration error.
    void Start() override;

private:
    engine::Ref<ProgressTarget> _targetToCheck;
    engine::Ref<Core::SceneData> _sceneToComplete;
};

} // namespace Quorvane::Level::Progression::UpgradeFixes
