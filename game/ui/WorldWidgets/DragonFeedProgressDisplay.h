#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine
{
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::Dragon
{
class DragonFeedProgress;
}

namespace Quorvane::UI::Details
{
class ResourceIcon;
}

namespace Quorvane::UI::World
{
class SimpleProgressBar;
}

namespace Quorvane::UI::FloatingWindows
{

// The floating window over the dragon's feed spot: its main level ("LVL {0}", the level + 1), the kind asked for,
// paid over asked and the ladder's progress. Its button feeds what the main inventory holds of the asked kind, up
// to what is left of the demand, one item at a time; with none stored it takes nothing and clicks the failed
// sound.
class DragonFeedProgressDisplay final : public engine::Component
{
public:
    // The audio player may be absent: the window then clicks silently.
    void Construct(Audio::IGlobalAudioPlayer* audioPlayer);
    // Once: the window and the feed button must be set (a configuration error otherwise).
    void Initialize();
    void Show(Dragon::DragonFeedProgress& dragonFeedProgress);
    void Hide();
    void HideImmediate() { Hide(); }
    // Labels, icon and bar from the progress shown.
    void Refresh();
    // What the feed button does.
    void OnFeedButtonClicked();

    bool IsShown() const;
    engine::GameObject* Window() const { return _window.Get(); }
    Dragon::DragonFeedProgress* ShownProgress() const { return _dragonFeedProgress; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<engine::GameObject> _window;
    engine::Ref<Details::ResourceIcon> _resourceIcon;
    engine::Ref<engine::Text> _resourcesAmountLabel;
    std::string _resourcesFormatString = "{0} / {1}";
    std::string _endlessResourcesFormatString = "{0}/{1}";
    engine::Ref<World::SimpleProgressBar> _progressBar;
    engine::Ref<engine::Text> _levelLabel;
    std::string _levelFormat = "LVL {0}";
    engine::Ref<engine::Button> _feedButton;

    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    // The player's progress lives on a project service for the whole run, beyond every window.
    Dragon::DragonFeedProgress* _dragonFeedProgress = nullptr;
    std::string _text;
    bool _initialized = false;
};

} // namespace Quorvane::UI::FloatingWindows
