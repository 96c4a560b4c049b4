/*
 * Shows a list of lines one after another as speech bubbles, paced by a countdown. Start builds
 * the dialog player and the timer, then either enables the component at once or leaves it disabled
 * until a trigger reports the hero. Enabling and disabling is the pause switch, since the
 * countdown advances in Update. Both Update and the entry handler go through PlayNextDialog,
 * sharing one index, so a pause does not restart the list.
 */
#include "game/level/Intro/RandomDialogsPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Timers/SimpleTimer.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Level::Intro
{

namespace
{
constexpr const char* ComponentName = "RandomDialogsPlayer";
} // namespace

// Defined here, where SimpleTimer is a complete type; the header only forward-declares it, and the
// unique_ptr needs the full type to delete it.
RandomDialogsPlayer::RandomDialogsPlayer() = default;

RandomDialogsPlayer::~RandomDialogsPlayer() = default;

void RandomDialogsPlayer::Start()
{
    SetEnabled(false);
    if (_allDialogs.empty())
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no lines in _allDialogs");
    Triggers::PlayerTrigger* trigger = _startTrigger.Get();
    if (NeedPlayerTrigger() && !trigger)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _startTrigger");
    _speechBubbleCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    _dialogPlayer = std::make_unique<UI::SpeechBubbles::DialogPlayer>(GetTransform(), _offset, _dialogScale);
    _timerBeforePlayDialog = std::make_unique<Helpers::SimpleTimer>(_delayBetweenDialogs);
    if (!NeedPlayerTrigger())
    {
        SetEnabled(true);
        return;
    }
    // For the scene's life.
    trigger->FirstItemEntered().Subscribe(this, &RandomDialogsPlayer::OnHeroEntered);
    trigger->LastItemExited().Subscribe(this, &RandomDialogsPlayer::OnHeroLeft);
    _subscribed = true;
    // Called after the timer is built and both handlers are subscribed, so an entry raised during
    // this call would already be handled.
    trigger->Initialize();
}

void RandomDialogsPlayer::Update()
{
    _timerBeforePlayDialog->Update(engine::Time::DeltaTime());
    if (!_timerBeforePlayDialog->TimeFinished())
        return;
    // Restarts from the full delay, so any overshoot of the frame is dropped and at most one line
    // is shown per update.
    _timerBeforePlayDialog->SetTimeLeft(_delayBetweenDialogs);
    PlayNextDialog();
}

void RandomDialogsPlayer::OnHeroEntered(Characters::Player&)
{
    SetEnabled(true);
    // The next line comes a full delay after this one. In the mode that keeps talking after the
    // hero leaves, coming back also brings a line at once and restarts the count.
    _timerBeforePlayDialog->SetTimeLeft(_delayBetweenDialogs);
    PlayNextDialog();
}

void RandomDialogsPlayer::OnHeroLeft(Characters::Player&)
{
    // After the first entry the lines go on by themselves.
    if (_activativateType == DialogActivationLogic::WhilePlayerInside)
        SetEnabled(false);
}

void RandomDialogsPlayer::PlayNextDialog()
{
    const std::size_t count = _allDialogs.size();
    // Start rejects an empty list, so the divisor is not zero. With three lines, index 4 gives 4 %
    // 3 = 1, the second line.
    Dialogs::DialogData* dialog = _allDialogs[static_cast<std::size_t>(_nextDialogIndex) % count].Get();
    // Advances even when the entry is null, so an empty slot costs one silent turn and does not
    // stall the list.
    ++_nextDialogIndex;
    if (dialog && _speechBubbleCreator)
        _speechBubbleCreator->CreateSpeechBubble(*dialog, *this);
}

void RandomDialogsPlayer::OnDestroy()
{
    // In the `Always` mode no handler was subscribed, even if a trigger is set.
    if (!_subscribed)
        return;
    if (Triggers::PlayerTrigger* trigger = _startTrigger.Get())
    {
        trigger->FirstItemEntered().UnsubscribeAll(this);
        trigger->LastItemExited().UnsubscribeAll(this);
    }
}

void RandomDialogsPlayer::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_activativateType", _activativateType);
    visitor("_startTrigger", _startTrigger);
    visitor("_offset", _offset);
    visitor("_dialogScale", _dialogScale);
    visitor("_delayBetweenDialogs", _delayBetweenDialogs);
    visitor("_allDialogs", _allDialogs);
}

} // namespace Quorvane::Level::Intro
