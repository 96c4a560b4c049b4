/*
 * Reports the first opening of the world map after this trigger is initialized. The map comes from
 * the project services, not from a field set by a designer.
 */
#include "game/sdk/Analytics/Triggers/MapOpenedAnalyticEvent.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/ProjectServices.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void MapOpenedAnalyticEvent::Reflect(engine::FieldVisitor& visitor)
{
    AdditionalAnalyticEvent::Reflect(visitor);
}

// There is no designer-set reference to check; a missing map is found in OnInitialized, where the
// service is looked up.
void MapOpenedAnalyticEvent::CheckConfigured() const {}

void MapOpenedAnalyticEvent::OnInitialized()
{
    _globalMap.Reset(ProjectServices::GetService<Map::IGlobalMap>());
    if (!_globalMap)
        Helpers::ThrowMisconfigured(*this, "MapOpenedAnalyticEvent", "finds no world map among the project services");
    _globalMap->Opened().Subscribe(this, &MapOpenedAnalyticEvent::OnMapOpened);
}

void MapOpenedAnalyticEvent::StopWatching()
{
    // The map outlives the scene: the subscription must not.
    if (Map::IGlobalMap* map = _globalMap.Get())
        map->Opened().UnsubscribeAll(this);
}

void MapOpenedAnalyticEvent::OnMapOpened(Map::IGlobalMap&)
{
    // Dropping the subscription before the report limits this trigger to one opening.
    StopWatching();
    InvokeCompleted();
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
