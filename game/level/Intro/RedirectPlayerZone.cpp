/*
 * Turns the hero back when he enters a zone by blocking his input and ordering a walk to a target.
 * Entry adds this component as an input blocker, and exit starts a delayed routine that removes
 * it; a new entry cancels that routine. A separate cool-down limits the spoken line: entry clears
 * `_canSayDialog` and enables the component, and Update sets it again and disables the component.
 */
#include "game/level/Intro/RedirectPlayerZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Level::Intro
{

namespace
{
constexpr const char* ComponentName = "RedirectPlayerZone";
} // namespace

void RedirectPlayerZone::Start()
{
    // Per-frame work only counts the dialog's cool-down.
    SetEnabled(false);
    Triggers::PlayerTrigger* trigger = _playerTrigger.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _playerTrigger");
    if (!_moveTarget)
        Helpers::ThrowMisconfigured(*this, ComponentName, "has no _moveTarget");
    _playerInput.Reset(Core::LevelServices::GetService<Characters::IPlayerInput>());
    _speechBubbleCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    // For the scene's life.
    trigger->FirstItemEntered().Subscribe(this, &RedirectPlayerZone::OnHeroEntered);
    trigger->LastItemExited().Subscribe(this, &RedirectPlayerZone::OnHeroLeft);
}

void RedirectPlayerZone::OnHeroEntered(Characters::Player& hero)
{
    // Back in before his control came back: it stays with the wall until he has left again.
    CancelPendingEnableInput();
    if (Characters::IPlayerInput* input = _playerInput.Get())
        input->AddInputBlocker(*this);
    if (Characters::CharacterMovementBase* movement = hero.Movement())
    {
        // The movement in progress is dropped before the walk to the target is ordered.
        movement->ForceStopMovement();
        if (const engine::Transform* target = _moveTarget.Get())
            movement->MoveTo(target->Position(), target->Forward());
    }
    // Only the line is held back here; the block and the redirect above have already happened.
    // Returning early also leaves a running cool-down untouched, so repeated entries do not
    // prolong it.
    if (!_canSayDialog || !_dialogToSay)
        return;
    _canSayDialog = false;
    _dialogDelayPassedTime = 0.0f;
    // Update does the counting, so without this the line would never become available again.
    SetEnabled(true);
    if (UI::SpeechBubbles::ISpeechBubbleCreator* bubbles = _speechBubbleCreator.Get())
        bubbles->CreateSpeechBubble(*_dialogToSay, hero);
}

void RedirectPlayerZone::OnHeroLeft(Characters::Player&)
{
    // Keeps at most one routine pending, with its delay counted from the latest exit. At the
    // default 0.6 s, leaving, re-entering and leaving again 0.4 s after the first exit returns
    // control 1.0 s after that first exit.
    CancelPendingEnableInput();
    _enableInputRoutine.emplace(
        CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeEnableInput, [this] { EnableInput(); }));
}

void RedirectPlayerZone::EnableInput()
{
    // The wait is over, so the handle is cleared: UnblockPending turns false and a later cancel
    // finds nothing to stop.
    _enableInputRoutine.reset();
    if (Characters::IPlayerInput* input = _playerInput.Get())
        input->RemoveInputBlocker(*this);
}

void RedirectPlayerZone::CancelPendingEnableInput()
{
    if (!_enableInputRoutine)
        return;
    // Stopped before the handle is dropped, so that the waiting EnableInput does not run while the
    // hero is back inside.
    _enableInputRoutine->Stop();
    _enableInputRoutine.reset();
}

void RedirectPlayerZone::Update()
{
    _dialogDelayPassedTime += engine::Time::DeltaTime();
    // At the default 10 s, an entry 3 s after the last line redirects him silently, and one after
    // 12 s lets him speak again.
    if (_dialogDelayPassedTime < _delayBeforeSayDialogAgain)
        return;
    _canSayDialog = true;
    SetEnabled(false);
}

void RedirectPlayerZone::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
    {
        trigger->FirstItemEntered().UnsubscribeAll(this);
        trigger->LastItemExited().UnsubscribeAll(this);
    }
}

void RedirectPlayerZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_playerTrigger", _playerTrigger);
    visitor("_moveTarget", _moveTarget);
    visitor("_delayBeforeEnableInput", _delayBeforeEnableInput);
    visitor("_delayBeforeSayDialogAgain", _delayBeforeSayDialogAgain);
    visitor("_dialogToSay", _dialogToSay);
}

} // namespace Quorvane::Level::Intro
