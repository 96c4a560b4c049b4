#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

enum class AttributionEnvironment
{
    Sandbox,
    Production,
};

// How the SDK is started.
struct AttributionConfig
{
    std::string appToken; // the attribution service's app token: never logged
    AttributionEnvironment environment = AttributionEnvironment::Production;
    bool costDataInAttribution = false;
    std::string externalDeviceId;
    bool sendInBackground = false;
};

// Which campaign brought the install, as the attribution service reports it.
struct AttributionData
{
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::optional<double> costAmount; // none when the attribution has no cost
    std::string costCurrency;
    std::string fbInstallReferrer; // the social network's install-referrer JSON, as given
};

// One ad impression's revenue.
struct AttributionAdRevenue
{
    std::string source; // the mediation SDK ("ironsource_sdk", "applovin_max_sdk")
    double revenue = 0.0;
    std::string currency; // "USD"
    std::string adRevenueNetwork;
    std::string adRevenuePlacement;
};

using PartnerParameters = std::vector<std::pair<std::string, std::string>>;

// The attribution SDK (installs reported to an attribution service, which says which campaign brought the
// user). Main thread only.
class IAttributionSdk
{
public:
    virtual ~IAttributionSdk() = default;
    virtual void AddSessionCallbackParameter(std::string_view key, std::string_view value) = 0;
    virtual void Start(const AttributionConfig& config) = 0;
    // The SDK's device id; empty while it has none yet.
    virtual std::string DeviceId() = 0;
    // The attribution, or none while the service has not sent one.
    virtual std::optional<AttributionData> Attribution() = 0;
    // An event by the service's event token (not logged), with partner parameters in order.
    virtual void TrackEvent(std::string_view eventToken, const PartnerParameters& partnerParameters) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

} // namespace engine
