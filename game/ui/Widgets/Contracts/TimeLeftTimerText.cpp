/*
 * Turns a time in seconds into a label text. The setters reduce their input to whole seconds and
 * end in Rebuild, which records the number, joins prefix, time and postfix in one buffer and
 * passes the result to the label. Show and Hide work apart from this, on a flag that keeps
 * repeated calls from reaching the displayer.
 */
#include "game/ui/Widgets/Contracts/TimeLeftTimerText.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/Text.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/AddZeros.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/StringUtils.h"
#include "game/core/Helpers/TimeViewFormat.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::UI::Details
{

namespace
{
// The nearest whole second, halves to the even neighbour.
int RoundSeconds(float seconds)
{
    // Follows the current floating-point rounding mode; halves go to even under the default one.
    return static_cast<int>(std::nearbyint(seconds));
}
} // namespace

TimeLeftTimerText::TimeLeftTimerText() : _showZeros(AddZeros::Auto), _timeLeftViewFormat(TimeViewFormat::Auto)
{
    // Reserved once, so texts of up to 32 characters do not make the buffer grow.
    _stringBuilder.reserve(BUILDER_CAPACITY);
}

void TimeLeftTimerText::Initialize()
{
    if (!_timerLabel)
        Helpers::ThrowMisconfigured(*this, "TimeLeftTimerText", "has no _timerLabel");
    if (!_displayer)
        Helpers::ThrowMisconfigured(*this, "TimeLeftTimerText", "has no _displayer");
    _displayer->Initialize();
}

void TimeLeftTimerText::SetTimeLeftBySecondsLeft(int secondsLeft)
{
    // A changed format alone does not get past this test; it shows at the next rebuild.
    if (secondsLeft == _currentSecondsLeft)
        return;
    Rebuild(secondsLeft);
}

void TimeLeftTimerText::SetTimeLeftBySecondsLeft(float secondsLeft)
{
    SetTimeLeftBySecondsLeft(RoundSeconds(secondsLeft));
}

void TimeLeftTimerText::SetTimeLeftByPassed(float passedTime, float totalTime)
{
    // Clamped before rounding, so an overrun shows 0: 57.6 of 60 s leaves 2.4 and shows 2, 61 of
    // 60 s shows 0.
    Rebuild(RoundSeconds(std::max(0.0f, totalTime - passedTime)));
}

void TimeLeftTimerText::SetTimeLeftByPassedNormalized(float passedTimeLeftNormalized, float totalTime)
{
    // The fraction is of time passed, not left: 0.25 of 120 s is 30 s passed, so 90 s are shown.
    SetTimeLeftByPassed(passedTimeLeftNormalized * totalTime, totalTime);
}

void TimeLeftTimerText::Rebuild(int secondsLeft)
{
    // Kept for the integer setter, which compares its next value with this one.
    _currentSecondsLeft = secondsLeft;
    _stringBuilder.clear();
    if (!_prefix.empty())
        _stringBuilder.append(_prefix);
    if (_showFormat == TimeTextFormat::SeparatesWithDots)
        Helpers::StringUtils::SecondsToFancyTimeWithDotsSeparator(secondsLeft, _stringBuilder, _showZeros,
                                                                  _timeLeftViewFormat);
    else
        Helpers::StringUtils::SecondsToFancyTimeWithTextSeparator(secondsLeft, _stringBuilder, _showZeros,
                                                                  _timeLeftViewFormat);
    if (!_postfix.empty())
        _stringBuilder.append(_postfix);
    // The text goes over with its length. Without a label it is still built and can be read
    // through BuiltText.
    if (engine::Text* label = _timerLabel.Get())
        label->SetText(_stringBuilder.data(), static_cast<int>(_stringBuilder.size()));
}

void TimeLeftTimerText::Show()
{
    // The flag starts as true, so a Show before the first hide returns here.
    if (_isShowed)
        return;
    _isShowed = true;
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->Show();
}

void TimeLeftTimerText::Hide()
{
    if (!_isShowed)
        return;
    _isShowed = false;
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->Hide();
}

void TimeLeftTimerText::HideImmediate()
{
    // Hide clears the same flag, so a HideImmediate after it returns here.
    if (!_isShowed)
        return;
    _isShowed = false;
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->HideImmediate();
}

void TimeLeftTimerText::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_showFormat", _showFormat);
    visitor("_showZeros", _showZeros);
    visitor("_timeLeftViewFormat", _timeLeftViewFormat);
    visitor("_prefix", _prefix);
    visitor("_postfix", _postfix);
    visitor("_timerLabel", _timerLabel);
    visitor("_displayer", _displayer);
}

} // namespace Quorvane::UI::Details
