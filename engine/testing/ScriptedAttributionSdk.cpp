/*
 * Answers scripted reads by counting them, and keeps parameters and events in the order given.
 */
#include "engine/testing/ScriptedAttributionSdk.h"

namespace engine::testing
{

void ScriptedAttributionSdk::AddSessionCallbackParameter(std::string_view key, std::string_view value)
{
    sessionParameters.emplace_back(key, value);
}

std::string ScriptedAttributionSdk::DeviceId()
{
    // The count rises before the comparison: with deviceIdMissingReads at 2, reads 1 and 2 get an
    // empty string and read 3 the id.
    return ++deviceIdReads > deviceIdMissingReads ? deviceId : std::string();
}

std::optional<AttributionData> ScriptedAttributionSdk::Attribution()
{
    if (++attributionReads > attributionMissingReads)
        return attribution;
    return std::nullopt;
}

void ScriptedAttributionSdk::TrackEvent(std::string_view eventToken, const PartnerParameters& partnerParameters)
{
    events.push_back(TrackedAttributionEvent{std::string(eventToken), partnerParameters});
}

} // namespace engine::testing
