/*
 * Eases a bar's fill toward a target and keeps its percentage label in step. AnimateToFill records
 * the start and target, zeroes the passed time and enables the component; from there Update feeds
 * frame time to Advance, which works out the fill and disables the component at the end. New fills
 * go through ApplyFill, which writes the stored fill, the image and the label together. The
 * enabled flag is thus the animation state, separate from _isShown, which tracks visibility.
 */
#include "game/ui/WorldWidgets/Contracts/AnimatedProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Displayers/BaseDisplayer.h"

#include <charconv>
#include <cmath>

namespace Quorvane::UI::World
{

namespace
{
constexpr std::string_view PLACEHOLDER = "{0}";
// Room for the format around the longest number ("100").
constexpr std::size_t TEXT_CAPACITY = 64;
} // namespace

AnimatedProgressBar::AnimatedProgressBar()
{
    _textBuffer.reserve(TEXT_CAPACITY);
}

void AnimatedProgressBar::Initialize(float fill)
{
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->Initialize();
    _isShown = true;
    SetEnabled(false);
    _fill = engine::Mathf::Clamp01(fill);
    _startFill = _fill;
    _targetFill = _fill;
    ApplyFill(_fill);
}

void AnimatedProgressBar::AnimateToFill(float target)
{
    // Starting from the fill now on the bar lets a new target take over midway without a jump.
    _startFill = _fill;
    _targetFill = engine::Mathf::Clamp01(target);
    _passedTime = 0.0f;
    SetEnabled(true);
}

void AnimatedProgressBar::JumpToFill(float target)
{
    AnimateToFill(target);
    // Ends the easing just begun in one step: this is far past a delay and time of a few seconds,
    // so progress clamps to 1 and Advance also switches the component off.
    Advance(10000.0f);
}

void AnimatedProgressBar::Update()
{
    Advance(engine::Time::DeltaTime());
}

void AnimatedProgressBar::Advance(float deltaTime)
{
    _passedTime += deltaTime;
    // With a delay of 0.2 and a time of 0.4, 0.3 s passed gives 0.25, so a move from 0.2 to 0.6
    // stands at 0.3. A time of zero cannot be divided by, so it counts as finished once the delay
    // is over.
    const float eased = _animationTime > 0.0f ? (_passedTime - _animationDelay) / _animationTime : 1.0f;
    const float progress = _passedTime >= _animationDelay ? engine::Mathf::Clamp01(eased) : 0.0f;
    ApplyFill(_startFill + (_targetFill - _startFill) * progress);
    if (progress >= 1.0f)
        SetEnabled(false);
}

void AnimatedProgressBar::ApplyFill(float fill)
{
    _fill = fill;
    if (engine::Image* image = _fillImage.Get())
        image->SetFillAmount(fill);
    SetText(fill);
}

void AnimatedProgressBar::SetText(float fill)
{
    const int percentage = static_cast<int>(std::nearbyint(fill * PERCENTAGE_MULTIPLIER));
    // _shownPercentage starts at -1, which no clamped fill yields, so the first call writes the
    // label; later fills that round to the same number stop here.
    if (percentage == _shownPercentage)
        return;
    _shownPercentage = percentage;
    _textBuffer.clear();
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof(digits), percentage);
    const std::string_view number(digits, error == std::errc{} ? static_cast<std::size_t>(end - digits) : 0);
    const std::string_view format = _format;
    const std::size_t at = format.find(PLACEHOLDER);
    // Only the first {0} is replaced: "{0}%" with 42 gives "42%", and a format without it is shown
    // as it stands.
    if (at == std::string_view::npos)
        _textBuffer.append(format);
    else
        _textBuffer.append(format.substr(0, at)).append(number).append(format.substr(at + PLACEHOLDER.size()));
    if (engine::Text* label = _percentageLabel.Get())
        label->SetText(_textBuffer.data(), static_cast<int>(_textBuffer.size()));
}

void AnimatedProgressBar::Show()
{
    _isShown = true;
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->Show();
    else
        GetGameObject().SetActive(true);
}

void AnimatedProgressBar::Hide()
{
    _isShown = false;
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->Hide();
    else
        GetGameObject().SetActive(false);
}

void AnimatedProgressBar::HideImmediate()
{
    _isShown = false;
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->HideImmediate();
    else
        GetGameObject().SetActive(false);
}

void AnimatedProgressBar::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_format", _format);
    visitor("_percentageLabel", _percentageLabel);
    visitor("_fillImage", _fillImage);
    visitor("_animationDelay", _animationDelay);
    visitor("_animationTime", _animationTime);
    visitor("_displayer", _displayer);
}

} // namespace Quorvane::UI::World
