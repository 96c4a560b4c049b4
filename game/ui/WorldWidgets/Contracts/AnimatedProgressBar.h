#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine
{
class Image;
class Text;
} // namespace engine

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::UI::World
{

// A world bar whose fill eases toward a target, with a percentage label ("{0}%"). Its per-frame work runs only
// while the fill eases, and the label is rebuilt in its own buffer only when the shown percentage changes, so a
// bar that eases allocates nothing. It shows and hides through its displayer, or by switching its own object
// when it has none.
class AnimatedProgressBar final : public engine::Component
{
public:
    static constexpr float PERCENTAGE_MULTIPLIER = 100.0f;

    AnimatedProgressBar();

    // The fill at once (clamped to 0..1), the label written, the easing stopped; the bar counts as shown.
    void Initialize(float fill);
    // Eases from the current fill to the target (clamped to 0..1) over the animation time, after the delay.
    void AnimateToFill(float target);
    // Lands on the target at once.
    void JumpToFill(float target);
    // The label for that fill: the format with {0} replaced by fill × 100, rounded half to even.
    void SetText(float fill);

    void Show();
    void Hide();
    void HideImmediate();

    float Fill() const { return _fill; }
    float TargetFill() const { return _targetFill; }
    bool IsShown() const { return _isShown; }
    bool IsAnimating() const { return Enabled(); }
    // The label last written.
    std::string_view Label() const { return _textBuffer; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void Advance(float deltaTime);
    void ApplyFill(float fill);

    std::string _format = "{0}%";
    engine::Ref<engine::Text> _percentageLabel;
    engine::Ref<engine::Image> _fillImage;
    // [Units: s] [Limit: >= 0]
    float _animationDelay = 0.0f;
    // [Units: s] [Limit: >= 0]
    float _animationTime = 0.4f;
    engine::Ref<Displayer::BaseDisplayer> _displayer;

    float _fill = 0.0f;
    float _startFill = 0.0f;
    float _targetFill = 0.0f;
    float _passedTime = 0.0f;
    int _shownPercentage = -1;
    bool _isShown = true;
    std::string _textBuffer;
};

} // namespace Quorvane::UI::World
