#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine
{

// A native call or field read that failed inside the plugin (a missing class, a method that threw).
class NativePluginError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The maker's native plugin as the SDK calls it: the static methods and fields of its bridge, its activity
// and its messaging and crash-report wrapper, one function each, named as the native side names them. Every
// call runs on the main thread and may throw NativePluginError. The plugin answers some calls later with
// messages to the object ReceiverObject, queued through NativeMessages and delivered at a frame's start.
class INativePlugin
{
public:
    // The object the plugin's messages go to.
    static constexpr std::string_view ReceiverObject = "[Pexilo]";

    virtual ~INativePlugin() = default;

    // --- the bridge
    // "Init": the backend app token (a secret: never logged) and the game id.
    virtual void Init(std::string_view appToken, std::string_view gameId) = 0;
    // "SendEvent": the event name, the event record's JSON and the frame-rate text (empty but for "ping").
    virtual void SendEvent(std::string_view eventName, std::string_view recordJson, std::string_view fps) = 0;
    // "ShowGoogleCMPPopup": the consent step; answered by the message "GooleCMPCallback" with a status.
    virtual void ShowGoogleCMPPopup() = 0;
    // "initializeFB"
    virtual void InitializeFB() = 0;
    // "getInstallStore": the store that installed the app.
    virtual std::string GetInstallStore() = 0;
    // "showRatePopup"
    virtual void ShowRatePopup() = 0;
    // "determineAdvertisingInfo": starts determining the advertising id.
    virtual void DetermineAdvertisingInfo() = 0;
    // The static field "CheckIdfa": true while the advertising id is being determined.
    virtual bool ReadCheckIdfa() = 0;
    // The static field "IDFA": the advertising id.
    virtual std::string ReadIdfa() = 0;

    // --- the activity
    // "getApplicationStartTimestamp": seconds since 1970-01-01 UTC at which the process started.
    virtual std::int64_t GetApplicationStartTimestamp() = 0;

    // --- the messaging and crash-report wrapper
    // "firebaseNotifications"
    virtual void FirebaseNotifications() = 0;
    // "getFcmTokeForPexiloAnalytic" (spelt so): the push token.
    virtual std::string GetFcmTokeForPexiloAnalytic() = 0;
    // "firebaseAdRevenue"
    virtual void FirebaseAdRevenue(std::string_view adType, double adRevenue, std::string_view adNetworkName,
                                   std::string_view adUnitIdentifier) = 0;
    // "firebaseLevelEnd"
    virtual void FirebaseLevelEnd(int levelNum) = 0;
    // "crashlyticsCustomKey"
    virtual void CrashlyticsCustomKey(std::string_view key, std::string_view value) = 0;
};

} // namespace engine
