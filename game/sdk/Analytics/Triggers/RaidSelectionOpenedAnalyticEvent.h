/*
 * Declares a trigger that compares what the raid selection window shows with the group of one
 * raid.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/sdk/Analytics/Triggers/AdditionalAnalyticEvent.h"

namespace Quorvane::Core::Raids
{
class StaticRaidData;
}

namespace Quorvane::UI
{
class BaseDisplayWindow;
}

namespace Quorvane::UI::Map::RaidSelection
{
class RaidSelectionDisplay;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// Reports when the raid selection window opens on its raid's group.
class RaidSelectionOpenedAnalyticEvent final : public AdditionalAnalyticEvent
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;
    void StopWatching() override;
    void CheckConfigured() const override;

private:
    void OnWindowOpened(UI::BaseDisplayWindow& window);

    // Names a raid, but the match is made on its RaidGroup(), not on the raid itself.
    engine::Ref<Raids::StaticRaidData> _raidDataToCheck;
    // Set in OnInitialized and not reflected; OnWindowOpened reads the shown group from it.
    engine::Ref<UI::Map::RaidSelection::RaidSelectionDisplay> _raidSelectionDisplay;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
