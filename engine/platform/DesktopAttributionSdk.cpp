/*
 * Stands in for an attribution service by writing to logs. Start and the session parameters go to
 * the message log, while events and ad revenue become analytics log entries whose record
 * JoinParameters builds. No call here depends on Start having run first.
 */
#include "engine/platform/DesktopAttributionSdk.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace engine
{

DesktopAttributionSdk::DesktopAttributionSdk(std::string deviceId) : _deviceId(std::move(deviceId)) {}

void DesktopAttributionSdk::AddSessionCallbackParameter(std::string_view key, std::string_view value)
{
    Log::MessageF("Attribution session parameter '{}' = '{}'", key, value);
}

void DesktopAttributionSdk::Start(const AttributionConfig& config)
{
    Log::MessageF("Attribution started ({}, external device id '{}')",
                  config.environment == AttributionEnvironment::Production ? "production" : "sandbox",
                  config.externalDeviceId);
}

// The event token is unnamed and unused, so the log tells events apart only by their partner
// parameters.
void DesktopAttributionSdk::TrackEvent(std::string_view, const PartnerParameters& partnerParameters)
{
    _log.Append("attribution_event", JoinParameters(partnerParameters), "");
}

void DesktopAttributionSdk::TrackAdRevenue(const AttributionAdRevenue& revenue)
{
    _log.Append("attribution_ad_revenue",
                JoinParameters({{"source", revenue.source},
                                {"revenue", fmt::format("{}", revenue.revenue)},
                                {"currency", revenue.currency},
                                {"network", revenue.adRevenueNetwork},
                                {"placement", revenue.adRevenuePlacement}}),
                "");
}

std::string DesktopAttributionSdk::JoinParameters(const PartnerParameters& parameters)
{
    std::string out;
    for (const auto& [key, value] : parameters)
    {
        // Every pair adds at least "=", so only the first one finds the text empty: ("a", "1") and
        // ("b", "2") give "a=1&b=2".
        if (!out.empty())
            out += '&';
        out += key;
        out += '=';
        out += value;
    }
    return out;
}

} // namespace engine
