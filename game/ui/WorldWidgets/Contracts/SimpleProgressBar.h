#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine
{
class Image;
}

namespace Quorvane::UI::World
{

// A world bar filled from 0 to 1 (a chest's opening). It shows by switching its own object on; showing or
// hiding what already shows or hides does nothing.
class SimpleProgressBar final : public engine::Component
{
public:
    // Counts as shown until hidden.
    void Initialize();
    void Show();
    void Hide();
    void HideImmediate();
    // The fill, clamped to 0..1.
    void SetProgressAmount(float value);

    bool IsShown() const { return _isShown; }
    float ProgressAmount() const { return _progress; }
    const engine::Image* FillImage() const { return _fillImage.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::Image> _fillImage;
    bool _isShown = true;
    float _progress = 0.0f;
};

} // namespace Quorvane::UI::World
