#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/Widgets/Contracts/TimeTextFormat.h"

namespace engine
{
class Image;
}

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::UI::Details
{

enum class AddZeros;
enum class TimeViewFormat;
class TimeLeftTimerText;

// A bar of passed time with a label of the time left, shown and hidden through its displayer. Fed every frame,
// it writes the fill only when it moves visibly and allocates nothing.
class TimeLeftProgressBar final : public engine::Component
{
public:
    static constexpr float MIN_DIFFERENCE_TO_UPDATE_UI = 0.005f;

    TimeLeftProgressBar();

    // Hands its label its formats and starts the label and itself. Without label, fill or displayer the run stops.
    void Initialize();
    // Fill = passed / total, clamped to 0..1; the label shows total - passed, never below 0. [Units: s]
    void SetTime(float passedTime, float totalTime);

    void Show();
    void Hide();
    void HideImmediate();

    float Fill() const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    TimeTextFormat _showFormat = TimeTextFormat::TimeAsWords;
    AddZeros _showZeros;
    TimeViewFormat _timeLeftViewFormat;
    engine::Ref<TimeLeftTimerText> _timeLeftText;
    engine::Ref<engine::Image> _progress;
    engine::Ref<Displayer::BaseDisplayer> _displayer;
};

} // namespace Quorvane::UI::Details
