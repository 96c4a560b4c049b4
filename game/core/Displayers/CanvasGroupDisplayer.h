#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Displayers/AnimatedDisplayer.h"

namespace Quorvane::Displayer
{

// Fades a UI group in and out and switches its content off once faded out. Shows start at once; hides wait
// `_delayBeforeHide` first.
class CanvasGroupDisplayer final : public AnimatedDisplayer<float>
{
public:
    static constexpr float SHOWED_ALPHA = 1.0f;
    static constexpr float HIDED_ALPHA = 0.0f;

    CanvasGroupDisplayer() : AnimatedDisplayer(0.15f, 0.15f, 0.05f) {}

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    float CurrentValue() const override { return _canvasGroup->Alpha(); }
    void ApplyValue(const float& alpha) override { _canvasGroup->SetAlpha(alpha); }
    float ShownValue() const override { return SHOWED_ALPHA; }
    float HiddenValue() const override { return HIDED_ALPHA; }
    engine::GameObject* SwitchedObject() const override;
    bool ClampsCurve() const override { return true; }
    void CheckConfiguration() const override;
    std::string_view TypeName() const override { return "CanvasGroupDisplayer"; }

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _content;
};

} // namespace Quorvane::Displayer
