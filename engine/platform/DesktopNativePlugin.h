#pragma once

#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/INativePlugin.h"

#include <cstdint>

namespace engine
{

class NativeMessages;

// The maker's plugin on a desktop, where there is no phone library behind it: the consent step answers
// "Done" the next frame, no advertising id is being determined and it is the all-zero one, the app comes from
// the store "desktop", the push token is empty. Events go to the analytics log in the data folder; every other
// call is logged as a message, the app token never.
class DesktopNativePlugin final : public INativePlugin
{
public:
    static constexpr std::string_view InstallStore = "desktop";
    static constexpr std::string_view ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

    // `processStartSeconds`: when the process started, in seconds since 1970-01-01 UTC.
    DesktopNativePlugin(NativeMessages& messages, std::int64_t processStartSeconds);

    void Init(std::string_view appToken, std::string_view gameId) override;
    void SendEvent(std::string_view eventName, std::string_view recordJson, std::string_view fps) override;
    void ShowGoogleCMPPopup() override;
    void InitializeFB() override;
    std::string GetInstallStore() override;
    void ShowRatePopup() override;
    void DetermineAdvertisingInfo() override;
    bool ReadCheckIdfa() override { return false; }
    std::string ReadIdfa() override { return std::string(ZeroAdvertisingId); }
    std::int64_t GetApplicationStartTimestamp() override { return _processStartSeconds; }
    void FirebaseNotifications() override;
    std::string GetFcmTokeForPexiloAnalytic() override;
    void FirebaseAdRevenue(std::string_view adType, double adRevenue, std::string_view adNetworkName,
                           std::string_view adUnitIdentifier) override;
    void FirebaseLevelEnd(int levelNum) override;
    void CrashlyticsCustomKey(std::string_view key, std::string_view value) override;

private:
    NativeMessages& _messages;
    std::int64_t _processStartSeconds;
    AnalyticsLog _log;
};

} // namespace engine
