#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/level/Intro/DialogActivationLogic.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"

#include <memory>
#include <vector>

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Helpers
{
class SimpleTimer;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Level::Intro
{

// A chatter point of the street: it says the lines of `_allDialogs` in list order, cycling, in bubbles over its own
// node, one every `_delayBetweenDialogs`. `Always` starts counting at the scene's start (the first line comes after
// one delay); the other kinds start with a line at once when the hero enters `_startTrigger` and count from there;
// `WhilePlayerInside` pauses when the hero leaves and starts over with a line at his next entry.
class RandomDialogsPlayer final : public engine::Component, public UI::SpeechBubbles::IDialogPlayerProvider
{
public:
    RandomDialogsPlayer();
    ~RandomDialogsPlayer() override;

    // Null before the scene's start.
    UI::SpeechBubbles::DialogPlayer* GetDialogPlayer() override { return _dialogPlayer.get(); }
    bool NeedPlayerTrigger() const { return _activativateType != DialogActivationLogic::Always; }
    int NextDialogIndex() const { return _nextDialogIndex; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // A point without lines, or without its trigger when it needs one, is a configuration error.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHeroEntered(Characters::Player& hero);
    void OnHeroLeft(Characters::Player& hero);
    void PlayNextDialog();

    DialogActivationLogic _activativateType = DialogActivationLogic::EnableAfterPlayerEntered;
    engine::Ref<Triggers::PlayerTrigger> _startTrigger;
    // From this node, for the bubbles. [Units: wu]
    engine::Vector3 _offset{0.0f};
    float _dialogScale = 1.0f;
    // [Units: s] [Limit: > 0]
    float _delayBetweenDialogs = 4.0f;
    std::vector<engine::Ref<Dialogs::DialogData>> _allDialogs;
    int _nextDialogIndex = 0;
    std::unique_ptr<Helpers::SimpleTimer> _timerBeforePlayDialog;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
    std::unique_ptr<UI::SpeechBubbles::DialogPlayer> _dialogPlayer;
    bool _subscribed = false;
};

} // namespace Quorvane::Level::Intro
