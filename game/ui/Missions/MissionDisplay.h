#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/ui/SpeechBubbles/Contracts/SmoothTextUpdater.h"

#include <string>
#include <string_view>

namespace engine
{
class GameObject;
class RectTransform;
class Text;
} // namespace engine

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::GenericAnimations
{
class GenericAnimation;
}

namespace Quorvane::UI::Missions
{

// One line of the mission panel: its text, typed in or set whole with a pop, coloured and ticked as current or
// completed, shown and hidden by its displayer.
class MissionDisplay final : public engine::Component
{
public:
    // Throws after a log naming what the line lacks (label, displayer). Leaves the line idle.
    void Initialize();

    void SetMessageImmediate(std::string_view message);
    // Empties the label and types the message in.
    void SetMessageAnimated(std::string_view message);
    void SetCompleted(bool completed);

    void Show();
    void Hide();
    void ShowImmediate();
    void HideImmediate();

    // The whole text the line shows or is typing.
    const std::string& Message() const { return _message; }
    bool IsTyping() const { return _smoothTextUpdater.IsTyping(); }
    engine::RectTransform* Rect() const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Update() override;

private:
    void OnTextUpdated(const std::string& text);
    void OnAllMessageShowed(const std::string& message);
    void Pop();

    engine::Ref<engine::Text> _missionLabel;
    engine::Ref<engine::GameObject> _completedIcon;
    engine::Ref<Displayer::BaseDisplayer> _displayer;
    engine::Ref<GenericAnimations::GenericAnimation> _scaleAnimation;
    engine::Color _notCompletedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _completedColor{0.0f, 1.0f, 0.0f, 1.0f};
    UI::SpeechBubbles::SmoothTextUpdater _smoothTextUpdater;
    std::string _message;
    bool _initialized = false;
};

} // namespace Quorvane::UI::Missions
