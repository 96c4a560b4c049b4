#pragma once

#include "engine/platform/IAttributionSdk.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::testing
{

struct TrackedAttributionEvent
{
    std::string token;
    PartnerParameters partnerParameters;
};

// The test engine's attribution SDK: it answers as the test scripts it and keeps what it was given. The
// device id is missing until the given number of reads have asked for it; the attribution comes on the given
// read (or never, unless set).
class ScriptedAttributionSdk final : public IAttributionSdk
{
public:
    // --- the script
    std::string deviceId = "scripted-attribution-device-id";
    int deviceIdMissingReads = 0; // reads that find no id before it is there
    std::optional<AttributionData> attribution;
    int attributionMissingReads = 0; // reads that find none before `attribution` is there

    // --- what it was given
    PartnerParameters sessionParameters;
    std::vector<AttributionConfig> starts;
    std::vector<TrackedAttributionEvent> events;
    std::vector<AttributionAdRevenue> adRevenues;
    int deviceIdReads = 0;
    int attributionReads = 0;

    void AddSessionCallbackParameter(std::string_view key, std::string_view value) override;
    void Start(const AttributionConfig& config) override { starts.push_back(config); }
    std::string DeviceId() override;
    std::optional<AttributionData> Attribution() override;
    void TrackEvent(std::string_view eventToken, const PartnerParameters& partnerParameters) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override { adRevenues.push_back(revenue); }
};

} // namespace engine::testing
