/*
 * Answers the plugin's calls without a phone library: many only leave a message in the log,
 * quoting the native side's name for the call. SendEvent writes to the analytics log instead.
 * ShowGoogleCMPPopup also posts an answer through NativeMessages, which reaches the receiver
 * later, not inside the call.
 */
#include "engine/platform/DesktopNativePlugin.h"

#include "engine/core/Log.h"
#include "engine/platform/NativeMessages.h"

namespace engine
{

// Keeps a reference to the messages object, which must therefore outlive the plugin.
DesktopNativePlugin::DesktopNativePlugin(NativeMessages& messages, std::int64_t processStartSeconds)
    : _messages(messages), _processStartSeconds(processStartSeconds)
{
}

void DesktopNativePlugin::Init(std::string_view, std::string_view gameId)
{
    Log::MessageF("Native call 'Init' (game id '{}')", gameId);
}

void DesktopNativePlugin::SendEvent(std::string_view eventName, std::string_view recordJson, std::string_view fps)
{
    // The attribution SDK has its own AnalyticsLog on the same file. Both read the size from disk
    // at each append, so they share one limit, but each warns of failures by itself.
    _log.Append(eventName, recordJson, fps);
}

void DesktopNativePlugin::ShowGoogleCMPPopup()
{
    Log::Message("Native call 'ShowGoogleCMPPopup'");
    // A desktop asks for no consent: the step is done, and says so as a phone would, by message.
    _messages.Post(ReceiverObject, "GooleCMPCallback", "Done");
}

void DesktopNativePlugin::InitializeFB()
{
    Log::Message("Native call 'initializeFB'");
}

std::string DesktopNativePlugin::GetInstallStore()
{
    Log::Message("Native call 'getInstallStore'");
    return std::string(InstallStore);
}

void DesktopNativePlugin::ShowRatePopup()
{
    Log::Message("Native call 'showRatePopup'");
}

// Nothing is started: ReadCheckIdfa is false from the beginning, so a caller waiting for that goes
// on at once.
void DesktopNativePlugin::DetermineAdvertisingInfo()
{
    Log::Message("Native call 'determineAdvertisingInfo'");
}

void DesktopNativePlugin::FirebaseNotifications()
{
    Log::Message("Native call 'firebaseNotifications'");
}

std::string DesktopNativePlugin::GetFcmTokeForPexiloAnalytic()
{
    Log::Message("Native call 'getFcmTokeForPexiloAnalytic'");
    return {};
}

void DesktopNativePlugin::FirebaseAdRevenue(std::string_view adType, double adRevenue, std::string_view adNetworkName,
                                            std::string_view adUnitIdentifier)
{
    Log::MessageF("Native call 'firebaseAdRevenue' ('{}', {}, '{}', '{}')", adType, adRevenue, adNetworkName,
                  adUnitIdentifier);
}

void DesktopNativePlugin::FirebaseLevelEnd(int levelNum)
{
    Log::MessageF("Native call 'firebaseLevelEnd' ({})", levelNum);
}

void DesktopNativePlugin::CrashlyticsCustomKey(std::string_view key, std::string_view value)
{
    Log::MessageF("Native call 'crashlyticsCustomKey' ('{}', '{}')", key, value);
}

} // namespace engine
