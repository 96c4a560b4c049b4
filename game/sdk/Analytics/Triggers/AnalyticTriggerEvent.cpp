/*
 * Reports once the first player enters a PlayerTrigger. The volume's FirstItemEntered event
 * carries the news, and the handler ends the subscription before passing completion to the base
 * class.
 */
#include "game/sdk/Analytics/Triggers/AnalyticTriggerEvent.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/PlayerTrigger.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void AnalyticTriggerEvent::Reflect(engine::FieldVisitor& visitor)
{
    AdditionalAnalyticEvent::Reflect(visitor);
    visitor("_trigger", _trigger);
}

void AnalyticTriggerEvent::CheckConfigured() const
{
    if (!_trigger)
        Helpers::ThrowMisconfigured(*this, "AnalyticTriggerEvent", "has no _trigger");
}

void AnalyticTriggerEvent::OnInitialized()
{
    _trigger->FirstItemEntered().Subscribe(this, &AnalyticTriggerEvent::OnFirstItemEntered);
}

void AnalyticTriggerEvent::StopWatching()
{
    // An empty reference is accepted, so this can run when the volume is unset.
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->FirstItemEntered().UnsubscribeAll(this);
}

void AnalyticTriggerEvent::OnFirstItemEntered(Characters::Player&)
{
    // Ends the subscription before reporting, so a repeated entry event cannot complete this
    // trigger again.
    StopWatching();
    InvokeCompleted();
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
