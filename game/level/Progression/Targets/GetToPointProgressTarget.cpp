/*
 * Turns the hero's entry into a trigger into either the completion of the step or an event for
 * other code. The trigger is wired and switched off at initialization, switched on at activation
 * unless configured otherwise, and switched off again on entry. Completion marks the step opened
 * before announcing it.
 */
#include "game/level/Progression/Targets/GetToPointProgressTarget.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"

namespace Quorvane::Level::Progression
{

void GetToPointProgressTarget::OpenFromLoadedData()
{
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
        trigger->DisableLogic();
}

void GetToPointProgressTarget::CompleteTarget()
{
    // Needed although OnPlayerEntered has already done it, because a direct call can complete the
    // step without the hero ever entering.
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
        trigger->DisableLogic();
    MarkOpened();
    InvokeCompleted();
}

void GetToPointProgressTarget::OnInitialized()
{
    Triggers::PlayerTrigger* trigger = _playerTrigger.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, "GetToPointProgressTarget", "has no _playerTrigger");
    trigger->Initialize();
    trigger->DisableLogic();
    trigger->ItemEntered().Subscribe(this, &GetToPointProgressTarget::OnPlayerEntered);
}

void GetToPointProgressTarget::OnBecameActiveTarget()
{
    // The trigger then stays off until other code switches it on through PlayerTrigger(); the
    // entry handler is subscribed already and works the same way.
    if (_dontActivateTrigger)
        return;
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
        trigger->EnableLogic();
}

void GetToPointProgressTarget::OnPlayerEntered(Characters::Player& player)
{
    // Switched off before the branch, so a listener of the event below may switch the trigger on
    // again for another entry without this method undoing it.
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
        trigger->DisableLogic();
    if (_finishOnPlayerEntered)
        CompleteTarget();
    else
        PlayerEnteredWithoutCompleting.Raise(player, *this);
}

void GetToPointProgressTarget::OnDestroy()
{
    if (Triggers::PlayerTrigger* trigger = _playerTrigger.Get())
        trigger->ItemEntered().UnsubscribeAll(this);
    PlayerEnteredWithoutCompleting.Clear();
}

void GetToPointProgressTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_finishOnPlayerEntered", _finishOnPlayerEntered);
    visitor("_dontActivateTrigger", _dontActivateTrigger);
    visitor("_playerTrigger", _playerTrigger);
}

} // namespace Quorvane::Level::Progression
