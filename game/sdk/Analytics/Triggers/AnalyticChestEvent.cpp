/*
 * Turns the opening of one chest into a completion report. OnInitialized subscribes to the chest's
 * Opened event, and the handler drops that subscription before it calls InvokeCompleted.
 */
#include "game/sdk/Analytics/Triggers/AnalyticChestEvent.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Chest/Chest.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void AnalyticChestEvent::Reflect(engine::FieldVisitor& visitor)
{
    AdditionalAnalyticEvent::Reflect(visitor);
    visitor("_targetChest", _targetChest);
}

void AnalyticChestEvent::CheckConfigured() const
{
    if (!_targetChest)
        Helpers::ThrowMisconfigured(*this, "AnalyticChestEvent", "has no _targetChest");
}

void AnalyticChestEvent::OnInitialized()
{
    // The chest is dereferenced unchecked here; CheckConfigured is what rejects an empty
    // _targetChest.
    _targetChest->Opened.Subscribe(this, &AnalyticChestEvent::OnChestOpened);
}

void AnalyticChestEvent::StopWatching()
{
    if (Environment::Chests::Chest* chest = _targetChest.Get())
        chest->Opened.UnsubscribeAll(this);
}

void AnalyticChestEvent::OnChestOpened(Environment::Chests::Chest&)
{
    // Unsubscribing first keeps a later Opened from reporting this trigger twice.
    StopWatching();
    InvokeCompleted();
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
