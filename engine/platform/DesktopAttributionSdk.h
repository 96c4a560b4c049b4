#pragma once

#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/IAttributionSdk.h"

#include <string>

namespace engine
{

// The attribution SDK on a desktop, where no store reports installs: its device id is there at once, an
// attribution never comes, tracked events and ad revenue go to the analytics log ("attribution_event" with
// the partner parameters, "attribution_ad_revenue"); tokens are written nowhere.
class DesktopAttributionSdk final : public IAttributionSdk
{
public:
    explicit DesktopAttributionSdk(std::string deviceId);

    void AddSessionCallbackParameter(std::string_view key, std::string_view value) override;
    void Start(const AttributionConfig& config) override;
    std::string DeviceId() override { return _deviceId; }
    std::optional<AttributionData> Attribution() override { return std::nullopt; }
    void TrackEvent(std::string_view eventToken, const PartnerParameters& partnerParameters) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;

    // "key=value" pairs joined by "&", as the analytics log shows them.
    static std::string JoinParameters(const PartnerParameters& parameters);

private:
    std::string _deviceId;
    AnalyticsLog _log;
};

} // namespace engine
