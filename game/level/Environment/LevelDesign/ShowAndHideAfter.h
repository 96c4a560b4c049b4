#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Environment::LevelDesign
{

// Its own object stands between two steps: shown once `_showAfterCompleted` completes, hidden once
// `_hideAfterCompleted` does. At start both steps decide together; afterwards each completion acts on its own.
class ShowAndHideAfter final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnShowStepCompleted(Level::Progression::ProgressTarget& step);
    void OnHideStepCompleted(Level::Progression::ProgressTarget& step);

    engine::Ref<Level::Progression::ProgressTarget> _showAfterCompleted;
    engine::Ref<Level::Progression::ProgressTarget> _hideAfterCompleted;
};

} // namespace Quorvane::Environment::LevelDesign
