/*
 * Declares a trigger that hears the world map's Opened event through the AdditionalAnalyticEvent
 * hooks.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/sdk/Analytics/Triggers/AdditionalAnalyticEvent.h"

namespace Quorvane::Map
{
class IGlobalMap;
}

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

// Reports when the world map opens.
class MapOpenedAnalyticEvent final : public AdditionalAnalyticEvent
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;
    void StopWatching() override;
    void CheckConfigured() const override;

private:
    void OnMapOpened(Map::IGlobalMap& map);

    // Filled in OnInitialized and not reflected; until then it is empty and StopWatching does
    // nothing.
    engine::Ref<Map::IGlobalMap> _globalMap;
};

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
