#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace PexiloSpace
{

// The bridge to the maker's native plugin (its bridge class, its activity and the messaging and crash-report
// wrapper): one call each, as the plugin names them, and the single sink of every event.
class PexiloPlatformManager
{
public:
    // The one road of every event: dropped before the SDK is initialised and when the name is empty, else
    // written as the 20-member record and handed to the plugin with the frame-rate text. A revenue of -1 or
    // less stays 0 in the record.
    static void SendEvent(std::string_view eventName, int level, int stage, std::string_view context,
                          std::string_view fps, std::string_view placement, std::string_view adNetwork,
                          std::string_view networkPlacementID, double revenue, bool batchMode);
    static bool IsEmptyEventName(std::string_view eventName) { return eventName.empty(); }

    // --- the bridge
    static void Init(std::string_view appToken, std::string_view gameId);
    static void SendEventAndroid(std::string_view eventName, std::string_view sendEventJsonString,
                                 std::string_view fps);
    static void ShowGoogleCMPPopup();
    static void initializeFB();
    static std::string getInstallStore();
    static void showRatePopup();

    // --- the activity: seconds since 1970-01-01 UTC at which the process started
    static std::int64_t GetApplicationStartTimestamp();

    // --- the messaging and crash-report wrapper
    static void EnableNotifications();
    static std::string GetPushToken();
    static void ReportAdRevenue(std::string_view adType, double adRevenue, std::string_view adNetworkName,
                                std::string_view adUnitIdentifier);
    static void ReportLevelEnd(int levelNum);
    static void CrashReportKey(std::string_view key, std::string_view value);
};

} // namespace PexiloSpace
