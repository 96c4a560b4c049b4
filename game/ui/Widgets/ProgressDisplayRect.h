#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/ui/Widgets/ProgressDisplay.h"

namespace engine
{
class RectTransform;
}

namespace Quorvane::UI::Details
{

// A progress drawn as a bar whose width is its size at Initialize times the progress, not clamped (1.5 draws it
// half as wide again).
class ProgressDisplayRect final : public ProgressDisplay
{
public:
    // Captures the bar's current size.
    void Initialize() override;
    void SetNormalizedProgress(float normalizedProgress) override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::RectTransform> _progressBar;
    engine::Vector2 _defaultSize{0.0f};
};

} // namespace Quorvane::UI::Details
