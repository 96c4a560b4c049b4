/*
 * Plugs a rectangle's size delta into AnimatedDisplayer, with the two stored sizes as the ends of
 * the animation.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Displayers/AnimatedDisplayer.h"

namespace Quorvane::Displayer
{

// Widens and narrows a UI rectangle between a shown and a hidden size relative to its anchors.
class RectTransformSizeDisplayer final : public AnimatedDisplayer<engine::Vector2>
{
public:
    RectTransformSizeDisplayer() : AnimatedDisplayer(0.3f, 0.25f, 0.0f) {}

    float DelayBeforeShow() const { return _delayBeforeShow; }
    void SetDelayBeforeShow(float seconds) { _delayBeforeShow = seconds; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Dereferences _content directly, so it must be set first, as CheckConfiguration requires.
    engine::Vector2 CurrentValue() const override { return _content->SizeDelta(); }
    void ApplyValue(const engine::Vector2& size) override { _content->SetSizeDelta(size); }
    engine::Vector2 ShownValue() const override { return _showedSize; }
    engine::Vector2 HiddenValue() const override { return _hiddenSize; }
    engine::GameObject* SwitchedObject() const override;
    void CheckConfiguration() const override { RequireField(static_cast<bool>(_content), "_content"); }
    std::string_view TypeName() const override { return "RectTransformSizeDisplayer"; }

private:
    engine::Ref<engine::RectTransform> _content;
    // Sizes are measured against the anchors: where these are apart, -20 means 20 narrower than
    // their span, and 0 means exactly as wide. A hidden size of 0 therefore makes the rectangle
    // vanish only where the anchors meet.
    engine::Vector2 _showedSize{0.0f};
    engine::Vector2 _hiddenSize{0.0f};
};

} // namespace Quorvane::Displayer
