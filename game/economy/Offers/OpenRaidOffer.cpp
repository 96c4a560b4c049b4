/*
 * Ties a trigger to the state of one raid step and shows or hides the start-raid window as the
 * hero enters or leaves. Start picks the case: step done, step active or step still to come. Later
 * changes arrive as the step's events, which switch the trigger's logic on and off, while the
 * trigger's own events drive the window.
 */
#include "game/economy/Offers/OpenRaidOffer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Progression/Contracts/CompleteRaidProgressTarget.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"

namespace Quorvane::Offers
{

void OpenRaidOffer::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_completeRaidTarget", _completeRaidTarget);
    visitor("_delayBeforeShow", _delayBeforeShow);
    visitor("_playerTrigger", _playerTrigger);
    visitor("_floatingWindows", _floatingWindows);
}

void OpenRaidOffer::Start()
{
    CompleteRaidProgressTarget* step = _completeRaidTarget.Get();
    if (!step)
        Helpers::ThrowMisconfigured(*this, "OpenRaidOffer", "has no _completeRaidTarget");
    if (!_playerTrigger)
        Helpers::ThrowMisconfigured(*this, "OpenRaidOffer", "has no _playerTrigger");
    if (!_floatingWindows)
        Helpers::ThrowMisconfigured(*this, "OpenRaidOffer", "has no _floatingWindows");
    // Returns before any subscription, so a finished step leaves nothing listening.
    if (step->IsOpened())
    {
        GetGameObject().SetActive(false);
        return;
    }
    // Needed in both remaining cases: a step active now and one that becomes active later both end
    // by completing.
    step->Completed.Subscribe(this, &OpenRaidOffer::OnStepCompleted);
    // A step that is already active skips this block, so its trigger stays as it is and the show
    // delay does not apply.
    if (!step->IsActiveTarget())
    {
        _playerTrigger->DisableLogic();
        step->BecameActiveTarget.Subscribe(this, &OpenRaidOffer::OnStepBecameActive);
    }
    _playerTrigger->FirstItemEntered().Subscribe(this, &OpenRaidOffer::OnPlayerEntered);
    _playerTrigger->LastItemExited().Subscribe(this, &OpenRaidOffer::OnPlayerExited);
}

void OpenRaidOffer::OnDestroy()
{
    if (CompleteRaidProgressTarget* step = _completeRaidTarget.Get())
    {
        step->Completed.UnsubscribeAll(this);
        step->BecameActiveTarget.UnsubscribeAll(this);
    }
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
    {
        trigger->FirstItemEntered().UnsubscribeAll(this);
        trigger->LastItemExited().UnsubscribeAll(this);
    }
}

void OpenRaidOffer::OnStepBecameActive(Level::Progression::ProgressTarget&)
{
    // A delay of zero or less switches the trigger on within the event itself, without a
    // coroutine.
    if (_delayBeforeShow <= 0.0f)
        EnableTriggerIfStepNotDone();
    else
        CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeShow, [this] { EnableTriggerIfStepNotDone(); });
}

void OpenRaidOffer::OnStepCompleted(Level::Progression::ProgressTarget&)
{
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
        trigger->DisableLogic();
}

// Checks the step again because it can finish during the wait. With a delay of 2 seconds and
// completion after 1, OnStepCompleted switches the trigger off and this check keeps it off when
// the wait ends.
void OpenRaidOffer::EnableTriggerIfStepNotDone()
{
    CompleteRaidProgressTarget* step = _completeRaidTarget.Get();
    if (!step || step->IsOpened())
        return;
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
        trigger->EnableLogic();
}

void OpenRaidOffer::OnPlayerEntered(Characters::Player& player)
{
    CompleteRaidProgressTarget* step = _completeRaidTarget.Get();
    Core::Raids::StaticRaidData* raid = step ? step->RaidToComplete() : nullptr;
    UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get();
    // A step without a raid shows no window, since the call needs a raid to refer to.
    if (raid && windows)
        windows->ShowOpenRaidWindow(player.GetTransform(), *raid);
}

void OpenRaidOffer::OnPlayerExited(Characters::Player&)
{
    if (UI::FloatingWindows::FloatingWindowsCanvas* windows = _floatingWindows.Get())
        windows->HideOpenRaidWindow();
}

} // namespace Quorvane::Offers
