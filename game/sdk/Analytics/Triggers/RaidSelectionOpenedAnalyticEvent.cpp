/*
 * Reports when the raid selection window opens while showing the group of a chosen raid.
 * RaidWindows supplies the window, and its Opened event leads to a comparison of groups, so any
 * raid of the same group is served by the same opening.
 */
#include "game/sdk/Analytics/Triggers/RaidSelectionOpenedAnalyticEvent.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/sdk/Analytics/Triggers/RaidWindows.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void RaidSelectionOpenedAnalyticEvent::Reflect(engine::FieldVisitor& visitor)
{
    AdditionalAnalyticEvent::Reflect(visitor);
    visitor("_raidDataToCheck", _raidDataToCheck);
}

void RaidSelectionOpenedAnalyticEvent::CheckConfigured() const
{
    if (!_raidDataToCheck)
        Helpers::ThrowMisconfigured(*this, "RaidSelectionOpenedAnalyticEvent", "has no _raidDataToCheck");
}

void RaidSelectionOpenedAnalyticEvent::OnInitialized()
{
    _raidSelectionDisplay.Reset(&RaidWindows::SelectionDisplay(*this, "RaidSelectionOpenedAnalyticEvent"));
    _raidSelectionDisplay->Opened.Subscribe(this, &RaidSelectionOpenedAnalyticEvent::OnWindowOpened);
}

void RaidSelectionOpenedAnalyticEvent::StopWatching()
{
    if (UI::Map::RaidSelection::RaidSelectionDisplay* display = _raidSelectionDisplay.Get())
        display->Opened.UnsubscribeAll(this);
}

void RaidSelectionOpenedAnalyticEvent::OnWindowOpened(UI::BaseDisplayWindow&)
{
    // The event passes only a base window, so the shown group is read from the stored display.
    Raids::StaticRaidGroupData* shown = _raidSelectionDisplay->CurrentRaidsData();
    // The null test matters on its own: if the window shows no group and the raid has none either,
    // the two nulls would otherwise match and report. A mismatch keeps the subscription for the
    // next opening.
    if (!shown || shown != _raidDataToCheck->RaidGroup())
        return;
    StopWatching();
    InvokeCompleted();
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
