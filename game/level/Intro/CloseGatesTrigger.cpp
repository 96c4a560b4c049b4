/*
 * Closes the gates on the trigger's first ItemEntered: Start checks both references and
 * subscribes, OnEntered drops that subscription and then closes the gates, and OnDestroy clears
 * what is left.
 */
#include "game/level/Intro/CloseGatesTrigger.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/RaidGates.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/PlayerTrigger.h"

namespace Quorvane::Level::Intro
{

void CloseGatesTrigger::Start()
{
    if (!_gates)
        Helpers::ThrowMisconfigured(*this, "CloseGatesTrigger", "has no _gates");
    if (!_trigger)
        Helpers::ThrowMisconfigured(*this, "CloseGatesTrigger", "has no _trigger");
    _trigger->ItemEntered().Subscribe(this, &CloseGatesTrigger::OnEntered);
}

void CloseGatesTrigger::OnEntered(Characters::Player&)
{
    // Unsubscribing is what makes this one-shot: later entries no longer reach this component.
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->ItemEntered().Unsubscribe(this, &CloseGatesTrigger::OnEntered);
    if (Environment::Raid::RaidGates* gates = _gates.Get())
        gates->Close();
}

void CloseGatesTrigger::OnDestroy()
{
    // Matters when the hero never came: the subscription must not outlive this component.
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->ItemEntered().UnsubscribeAll(this);
}

void CloseGatesTrigger::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_gates", _gates);
    visitor("_trigger", _trigger);
}

} // namespace Quorvane::Level::Intro
