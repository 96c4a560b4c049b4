/*
 * Declares a trigger that checks, at each opening of the raid setup window, which raid it holds.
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

namespace Quorvane::UI::Map
{
class RaidSetupDisplay;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// Reports when the raid setup window opens for its raid.
class RaidTeamSelectionOpenedAnalyticEvent final : public AdditionalAnalyticEvent
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;
    void StopWatching() override;
    void CheckConfigured() const override;

private:
    void OnWindowOpened(UI::BaseDisplayWindow& window);

    // The raid the window must hold; compared by address with the window's RaidData().
    engine::Ref<Raids::StaticRaidData> _raidToSetupData;
    // Found in OnInitialized, not reflected; empty until then.
    engine::Ref<UI::Map::RaidSetupDisplay> _raidSetupDisplay;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
