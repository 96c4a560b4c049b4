/*
 * Turns passed and total time into the fill of an image and the text of a label. Initialize checks
 * the three references, hands the formats to the label and starts it; after that SetTime feeds
 * both parts. Showing and hiding go straight to the displayer, with no shown state kept here.
 */
#include "game/ui/Widgets/Contracts/TimeLeftProgressBar.h"

#include "engine/serialize/FieldType.h"
#include "engine/ui/Image.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/AddZeros.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Helpers/TimeViewFormat.h"
#include "game/ui/Widgets/Contracts/TimeLeftTimerText.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::UI::Details
{

// The header only forward-declares these two enums, so their Auto values can be named here but not
// in the class.
TimeLeftProgressBar::TimeLeftProgressBar() : _showZeros(AddZeros::Auto), _timeLeftViewFormat(TimeViewFormat::Auto) {}

void TimeLeftProgressBar::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_showFormat", _showFormat);
    visitor("_showZeros", _showZeros);
    visitor("_timeLeftViewFormat", _timeLeftViewFormat);
    visitor("_timeLeftText", _timeLeftText);
    visitor("_progress", _progress);
    visitor("_displayer", _displayer);
}

void TimeLeftProgressBar::Initialize()
{
    if (!_timeLeftText)
        Helpers::ThrowMisconfigured(*this, "TimeLeftProgressBar", "has no _timeLeftText");
    if (!_progress)
        Helpers::ThrowMisconfigured(*this, "TimeLeftProgressBar", "has no _progress");
    if (!_displayer)
        Helpers::ThrowMisconfigured(*this, "TimeLeftProgressBar", "has no _displayer");
    // The bar's formats replace whatever the label had in its own fields.
    _timeLeftText->SetShowFormat(_showFormat);
    _timeLeftText->SetShowZeros(_showZeros);
    _timeLeftText->SetTimeLeftViewFormat(_timeLeftViewFormat);
    _timeLeftText->Initialize();
    _displayer->Initialize();
}

void TimeLeftProgressBar::SetTime(float passedTime, float totalTime)
{
    if (engine::Image* progress = _progress.Get())
    {
        // A total of 0 or less counts as finished and fills the bar, which also avoids dividing by
        // 0. 30 of 120 s gives 0.25.
        const float fill = totalTime > 0.0f ? std::clamp(passedTime / totalTime, 0.0f, 1.0f) : 1.0f;
        // Compared with the drawn fill, not the last input, so small steps add up: from 0.5, 0.503
        // is skipped and 0.506 is written.
        if (std::abs(fill - progress->FillAmount()) >= MIN_DIFFERENCE_TO_UPDATE_UI)
            progress->SetFillAmount(fill);
    }
    if (TimeLeftTimerText* label = _timeLeftText.Get())
        label->SetTimeLeftByPassed(passedTime, totalTime);
}

float TimeLeftProgressBar::Fill() const
{
    const engine::Image* progress = _progress.Get();
    // Reads the drawn fill, which may differ from the last computed one by less than the
    // threshold.
    return progress ? progress->FillAmount() : 0.0f;
}

void TimeLeftProgressBar::Show()
{
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->Show();
}

void TimeLeftProgressBar::Hide()
{
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->Hide();
}

void TimeLeftProgressBar::HideImmediate()
{
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->HideImmediate();
}

} // namespace Quorvane::UI::Details
