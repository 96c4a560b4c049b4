/*
 * Reports when the raid setup window starts one chosen raid. OnInitialized finds the window
 * through RaidWindows and subscribes to RaidStarted; the handler filters by raid before it
 * reports.
 */
#include "game/sdk/Analytics/Triggers/RaidMapStartedAnalyticEvent.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/sdk/Analytics/Triggers/RaidWindows.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void RaidMapStartedAnalyticEvent::Reflect(engine::FieldVisitor& visitor)
{
    AdditionalAnalyticEvent::Reflect(visitor);
    visitor("_raidToSetupData", _raidToSetupData);
}

void RaidMapStartedAnalyticEvent::CheckConfigured() const
{
    if (!_raidToSetupData)
        Helpers::ThrowMisconfigured(*this, "RaidMapStartedAnalyticEvent", "has no _raidToSetupData");
}

void RaidMapStartedAnalyticEvent::OnInitialized()
{
    // SetupDisplay returns a reference and raises the error itself when the window is missing, so
    // no null check follows.
    _raidSetupDisplay.Reset(&RaidWindows::SetupDisplay(*this, "RaidMapStartedAnalyticEvent"));
    _raidSetupDisplay->RaidStarted.Subscribe(this, &RaidMapStartedAnalyticEvent::OnRaidStarted);
}

void RaidMapStartedAnalyticEvent::StopWatching()
{
    if (UI::Map::RaidSetupDisplay* display = _raidSetupDisplay.Get())
        display->RaidStarted.UnsubscribeAll(this);
}

void RaidMapStartedAnalyticEvent::OnRaidStarted(Raids::StaticRaidData& raid)
{
    // Raids are compared by address, not by content. Another raid leaves the subscription in
    // place, so the trigger keeps waiting.
    if (&raid != _raidToSetupData.Get())
        return;
    StopWatching();
    InvokeCompleted();
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
