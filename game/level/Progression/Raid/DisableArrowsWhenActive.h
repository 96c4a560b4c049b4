#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Environment::PointingArrows
{
class ArrowPathVisualization;
}

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Level::Progression::Raid
{

// Keeps the ground arrows hidden while a given step is active (a cut-scene to watch, a fight in place): from its
// first frame on, every activation of the step hides them, and so does the step being active already then. A step
// done already is left alone.
class DisableArrowsWhenActive final : public engine::Component
{
public:
    // Takes the arrows from the level services; a scene without them is a configuration error.
    void SelfConstruct();

    ProgressTarget* ProgressionTarget() const { return _progressionTarget.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without its step is a configuration error.
    void Start() override;
    void OnDestroy() override;

private:
    void OnBecameActiveTarget(ProgressTarget& target);

    engine::Ref<ProgressTarget> _progressionTarget;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
};

} // namespace Quorvane::Level::Progression::Raid
