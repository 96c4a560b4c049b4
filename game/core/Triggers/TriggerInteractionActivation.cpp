/*
 * Ties a trigger's four untyped events to four lists of interactions, with one handler running
 * each list. Initialize subscribes the handlers and OnDestroy takes them off again. Listening
 * through BaseTrigger makes it independent of what the trigger counts, and the handlers ignore
 * which object was concerned.
 */
#include "game/core/Triggers/TriggerInteractionActivation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Triggers
{

using Interactions::InteractionActivationData;

void TriggerInteractionActivation::Initialize()
{
    if (_initialized)
        return;
    // Set before the trigger is checked, so a missing trigger is warned about once and later calls
    // do not try again.
    _initialized = true;
    BaseTrigger* trigger = _trigger.Get();
    if (!trigger)
    {
        engine::Log::Warning("Trigger Isn't Selected In TriggerInteractionActivation " + GetGameObject().Name(), this);
        return;
    }
    // The order of these four lines does not decide which list runs first; that follows from the
    // order in which the trigger raises its events.
    trigger->FirstItemEnteredBase().Subscribe(this, &TriggerInteractionActivation::OnFirstItemEntered);
    trigger->ItemEnteredBase().Subscribe(this, &TriggerInteractionActivation::OnAnyItemEntered);
    trigger->ItemExitedBase().Subscribe(this, &TriggerInteractionActivation::OnAnyItemExited);
    trigger->LastItemExitedBase().Subscribe(this, &TriggerInteractionActivation::OnAllItemsExited);
}

void TriggerInteractionActivation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_trigger", _trigger);
    visitor("_onAnyItemEntered", _onAnyItemEntered);
    visitor("_onAnyItemExited", _onAnyItemExited);
    visitor("_onFirstItemEntered", _onFirstItemEntered);
    visitor("_onAllItemsExited", _onAllItemsExited);
}

void TriggerInteractionActivation::OnDestroy()
{
    if (BaseTrigger* trigger = _trigger.Get())
    {
        trigger->FirstItemEnteredBase().UnsubscribeAll(this);
        trigger->ItemEnteredBase().UnsubscribeAll(this);
        trigger->ItemExitedBase().UnsubscribeAll(this);
        trigger->LastItemExitedBase().UnsubscribeAll(this);
    }
}

void TriggerInteractionActivation::OnAnyItemEntered(engine::Object&)
{
    InteractionActivationData::ActivateMultipleSafe(_onAnyItemEntered, this);
}

// A StoredTriggerT switched off with three objects inside normally runs this list three times,
// then the all-exited list once.
void TriggerInteractionActivation::OnAnyItemExited(engine::Object&)
{
    InteractionActivationData::ActivateMultipleSafe(_onAnyItemExited, this);
}

// Runs again whenever an object enters an empty trigger. StoredTriggerT skips this event if an
// any-entered handler has already made the object leave.
void TriggerInteractionActivation::OnFirstItemEntered(engine::Object&)
{
    InteractionActivationData::ActivateMultipleSafe(_onFirstItemEntered, this);
}

void TriggerInteractionActivation::OnAllItemsExited(engine::Object&)
{
    InteractionActivationData::ActivateMultipleSafe(_onAllItemsExited, this);
}

} // namespace Quorvane::Triggers
