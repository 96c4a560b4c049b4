/*
 * Exposes the event name to the field visitor, after the fields that engine::Asset itself
 * reflects.
 */
#include "game/sdk/Analytics/Triggers/AnalyticsEventData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Core::AnalyticsAndAdvertisement
{

void AnalyticsEventData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_eventContextName", _eventContextName);
}

} // namespace Quorvane::Core::AnalyticsAndAdvertisement
