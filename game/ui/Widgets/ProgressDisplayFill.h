#pragma once

#include "engine/core/Ref.h"
#include "game/ui/Widgets/ProgressDisplay.h"

namespace engine
{
class Image;
}

namespace Quorvane::UI::Details
{

// A progress drawn as an image's fill amount, clamped to 0..1.
class ProgressDisplayFill final : public ProgressDisplay
{
public:
    void Initialize() override {}
    void SetNormalizedProgress(float normalizedProgress) override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Image> _fillImage;
};

} // namespace Quorvane::UI::Details
