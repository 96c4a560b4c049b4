#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/Widgets/Contracts/TimeTextFormat.h"

#include <string>
#include <string_view>

namespace engine
{
class Text;
}

namespace Quorvane::UI::Details
{
enum class AddZeros;
enum class TimeViewFormat;
} // namespace Quorvane::UI::Details

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::UI::Details
{

// A label of the whole seconds left ("2m 5s", "02:05"), shown and hidden through its displayer. It writes into
// its own builder and rebuilds only when the whole seconds change, so a label fed every frame allocates nothing.
class TimeLeftTimerText final : public engine::Component
{
public:
    static constexpr int BUILDER_CAPACITY = 32;

    TimeLeftTimerText();

    // Initialises the displayer; the label counts as shown until hidden.
    void Initialize();

    // Rebuilds the label unless the whole seconds are those already shown.
    void SetTimeLeftBySecondsLeft(int secondsLeft);
    // Rounded to the nearest whole second, halves to the even neighbour (2.5 shows 2, 3.5 shows 4).
    void SetTimeLeftBySecondsLeft(float secondsLeft);
    // The time left, never below 0, rounded as above; always rebuilt.
    void SetTimeLeftByPassed(float passedTime, float totalTime);
    void SetTimeLeftByPassedNormalized(float passedTimeLeftNormalized, float totalTime);

    // Each only when it changes the shown state.
    void Show();
    void Hide();
    void HideImmediate();

    TimeTextFormat ShowFormat() const { return _showFormat; }
    void SetShowFormat(TimeTextFormat value) { _showFormat = value; }
    AddZeros ShowZeros() const { return _showZeros; }
    void SetShowZeros(AddZeros value) { _showZeros = value; }
    TimeViewFormat TimeLeftViewFormat() const { return _timeLeftViewFormat; }
    void SetTimeLeftViewFormat(TimeViewFormat value) { _timeLeftViewFormat = value; }

    bool IsShowed() const { return _isShowed; }
    int CurrentSecondsLeft() const { return _currentSecondsLeft; }
    // The text last built (empty before the first rebuild).
    std::string_view BuiltText() const { return _stringBuilder; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void Rebuild(int secondsLeft);

    TimeTextFormat _showFormat = TimeTextFormat::TimeAsWords;
    AddZeros _showZeros;
    TimeViewFormat _timeLeftViewFormat;
    std::string _prefix;
    std::string _postfix;
    engine::Ref<engine::Text> _timerLabel;
    engine::Ref<Displayer::BaseDisplayer> _displayer;
    std::string _stringBuilder;
    int _currentSecondsLeft = 0;
    bool _isShowed = true;
};

} // namespace Quorvane::UI::Details
