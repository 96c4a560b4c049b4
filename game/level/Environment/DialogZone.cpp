/*
 * Drives a repeating dialog from three inputs: progression steps that switch the zone on and off,
 * a trigger reporting the hero, and one countdown timer. Time left on the timer means the dialog
 * may not play yet; the component is enabled so that Update can run it down. Entry and timer end
 * both lead to Play, which restarts the countdown, so the cycle goes on for as long as someone is
 * inside when it ends.
 */
#include "game/level/Environment/DialogZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Timers/SimpleTimer.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Environment
{

using Level::Progression::ProgressTarget;

DialogZone::DialogZone() = default;

DialogZone::~DialogZone() = default;

void DialogZone::Start()
{
    // Off before anything can fail: a zone stopped by a missing trigger must not count down later.
    SetEnabled(false);
    Triggers::PlayerTrigger* trigger = _trigger.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, "DialogZone", "has no _trigger");
    _speechBubbleCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    // With _startActivated the timer starts at zero and the first entry plays at once; otherwise
    // the first dialog has to wait out the full delay, 10 s by default.
    _delayTimer = std::make_unique<Helpers::SimpleTimer>(_startActivated ? 0.0f : _delayBetweenShowDialogAgain);
    _delayTimer->Finished.Subscribe([this](Helpers::SimpleTimer&) { OnTimerEnded(); });
    trigger->Initialize();
    // The trigger stays off until Activate, so a zone still waiting for its step ignores the hero.
    trigger->DisableLogic();
    trigger->ItemEntered().Subscribe(this, &DialogZone::OnItemEntered);

    ProgressTarget* deactivateAfter = _deactivateAfter.Get();
    // Checked before the activating step: when both are already opened, the zone stays off.
    if (deactivateAfter && deactivateAfter->IsOpened())
        return;
    ProgressTarget* activateAfter = _activateAfter.Get();
    if (!activateAfter || activateAfter->IsOpened())
        Activate();
    else
        activateAfter->Completed.Subscribe(this, &DialogZone::OnActivateStepCompleted);
    if (deactivateAfter)
        deactivateAfter->Completed.Subscribe(this, &DialogZone::OnDeactivateStepCompleted);
}

void DialogZone::OnActivateStepCompleted(ProgressTarget& step)
{
    step.Completed.Unsubscribe(this, &DialogZone::OnActivateStepCompleted);
    Activate();
}

void DialogZone::OnDeactivateStepCompleted(ProgressTarget& step)
{
    step.Completed.Unsubscribe(this, &DialogZone::OnDeactivateStepCompleted);
    // A zone switched off before its activating step completes must not be woken by that step
    // later.
    if (ProgressTarget* activateAfter = _activateAfter.Get())
        activateAfter->Completed.Unsubscribe(this, &DialogZone::OnActivateStepCompleted);
    Deactivate();
}

void DialogZone::Activate()
{
    _trigger->EnableLogic();
    // A pending first delay counts from activation, not from level start.
    if (_delayTimer->TimeLeft() > 0.0f)
        SetEnabled(true);
}

void DialogZone::Deactivate()
{
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->DisableLogic();
    SetEnabled(false);
    GetGameObject().SetActive(false);
}

void DialogZone::Update()
{
    _delayTimer->Update(engine::Time::DeltaTime());
}

void DialogZone::OnItemEntered(Characters::Player& hero)
{
    if (_delayTimer->TimeLeft() <= 0.0f)
        Play(hero);
    else
        SetEnabled(true);
}

void DialogZone::OnTimerEnded()
{
    // Must precede Play, which enables the zone again for the next countdown; disabling afterwards
    // would freeze the timer at the full delay.
    SetEnabled(false);
    Triggers::PlayerTrigger* trigger = _trigger.Get();
    if (trigger && trigger->HasEnteredItemsInside())
        Play(trigger->FirstEnteredItem());
}

void DialogZone::Play(Characters::Player& hero)
{
    // The countdown restarts even if no bubble can be created. With a 10 s delay, a hero who
    // returns 4 s after a dialog and stays hears the next one 6 s later.
    _delayTimer->SetTimeLeft(_delayBetweenShowDialogAgain);
    SetEnabled(true);
    Dialogs::DialogData* dialog = _dialogToPlay.Get();
    UI::SpeechBubbles::ISpeechBubbleCreator* bubbles = _speechBubbleCreator.Get();
    UI::SpeechBubbles::DialogPlayer* dialogPlayer = hero.GetDialogPlayer();
    if (dialog && bubbles && dialogPlayer)
        bubbles->CreateSpeechBubble(*dialog, *dialogPlayer);
}

void DialogZone::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->ItemEntered().Unsubscribe(this, &DialogZone::OnItemEntered);
    if (ProgressTarget* activateAfter = _activateAfter.Get())
        activateAfter->Completed.Unsubscribe(this, &DialogZone::OnActivateStepCompleted);
    if (ProgressTarget* deactivateAfter = _deactivateAfter.Get())
        deactivateAfter->Completed.Unsubscribe(this, &DialogZone::OnDeactivateStepCompleted);
}

void DialogZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_dialogToPlay", _dialogToPlay);
    visitor("_startActivated", _startActivated);
    visitor("_delayBetweenShowDialogAgain", _delayBetweenShowDialogAgain);
    visitor("_activateAfter", _activateAfter);
    visitor("_deactivateAfter", _deactivateAfter);
    visitor("_trigger", _trigger);
}

} // namespace Quorvane::Environment
