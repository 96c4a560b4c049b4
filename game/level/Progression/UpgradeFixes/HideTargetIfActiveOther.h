#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Level::Progression
{
class ProgressTarget;
}

namespace Quorvane::Level::Progression::UpgradeFixes
{

// Mends games saved before a step hid another once reached: at the first frame only, a step that is done or the
// active step hides the other step.
class HideTargetIfActiveOther final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A component without either step is a configuration error.
    void Start() override;

private:
    engine::Ref<ProgressTarget> _targetToCheck;
    engine::Ref<ProgressTarget> _targetToHide;
};

} // namespace Quorvane::Level::Progression::UpgradeFixes
