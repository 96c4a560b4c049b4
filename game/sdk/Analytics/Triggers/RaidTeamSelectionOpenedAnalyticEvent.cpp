/*
 * Reports when the raid setup window opens for one chosen raid. It listens to Opened on the window
 * found by RaidWindows, and so reacts to the opening itself, whether or not the raid is then
 * started.
 */
#include "game/sdk/Analytics/Triggers/RaidTeamSelectionOpenedAnalyticEvent.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/sdk/Analytics/Triggers/RaidWindows.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void RaidTeamSelectionOpenedAnalyticEvent::Reflect(engine::FieldVisitor& visitor)
{
    AdditionalAnalyticEvent::Reflect(visitor);
    visitor("_raidToSetupData", _raidToSetupData);
}

void RaidTeamSelectionOpenedAnalyticEvent::CheckConfigured() const
{
    if (!_raidToSetupData)
        Helpers::ThrowMisconfigured(*this, "RaidTeamSelectionOpenedAnalyticEvent", "has no _raidToSetupData");
}

void RaidTeamSelectionOpenedAnalyticEvent::OnInitialized()
{
    _raidSetupDisplay.Reset(&RaidWindows::SetupDisplay(*this, "RaidTeamSelectionOpenedAnalyticEvent"));
    _raidSetupDisplay->Opened.Subscribe(this, &RaidTeamSelectionOpenedAnalyticEvent::OnWindowOpened);
}

void RaidTeamSelectionOpenedAnalyticEvent::StopWatching()
{
    if (UI::Map::RaidSetupDisplay* display = _raidSetupDisplay.Get())
        display->Opened.UnsubscribeAll(this);
}

void RaidTeamSelectionOpenedAnalyticEvent::OnWindowOpened(UI::BaseDisplayWindow&)
{
    // Matches by address. If the window opens first for raid A and then for raid B, with B chosen,
    // the first opening returns and stays subscribed, and the second reports.
    if (_raidSetupDisplay->RaidData() != _raidToSetupData.Get())
        return;
    // Unsubscribes ahead of the report so that reopening the window for this raid adds nothing.
    StopWatching();
    InvokeCompleted();
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
