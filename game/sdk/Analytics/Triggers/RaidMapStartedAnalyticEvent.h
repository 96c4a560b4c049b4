/*
 * Declares a trigger that joins a designer-chosen raid with the setup window that can start it.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/sdk/Analytics/Triggers/AdditionalAnalyticEvent.h"

namespace Quorvane::Core::Raids
{
class StaticRaidData;
}

namespace Quorvane::UI::Map
{
class RaidSetupDisplay;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// Reports when the raid setup window starts its raid.
class RaidMapStartedAnalyticEvent final : public AdditionalAnalyticEvent
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;
    void StopWatching() override;
    void CheckConfigured() const override;

private:
    void OnRaidStarted(Raids::StaticRaidData& raid);

    // The raid to wait for; starts of other raids are ignored.
    engine::Ref<Raids::StaticRaidData> _raidToSetupData;
    // Looked up in OnInitialized rather than reflected, and kept so that StopWatching can
    // unsubscribe.
    engine::Ref<UI::Map::RaidSetupDisplay> _raidSetupDisplay;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
