/*
 * Joins an event's arguments with the core's current device, attribution and store values in one
 * JSON record for the native plugin. The other methods pass their arguments straight on. SendEvent
 * is where events are filtered; SendEventAndroid tests nothing, so calling it directly skips both
 * the start-up and the empty-name test.
 */
#include "game/sdk/Pexilo/PexiloPlatformManager.h"

#include "engine/platform/NativePlatform.h"
#include "engine/serialize/JsonRecordWriter.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Pexilo/PexiloSendEventJson.h"

namespace PexiloSpace
{

namespace
{
// Asked for on each call, so no reference to the plugin is kept here.
engine::INativePlugin& Plugin()
{
    return engine::NativePlatform::Plugin();
}
} // namespace

void PexiloPlatformManager::SendEvent(std::string_view eventName, int level, int stage, std::string_view context,
                                      std::string_view fps, std::string_view placement, std::string_view adNetwork,
                                      std::string_view networkPlacementID, double revenue, bool batchMode)
{
    // Nothing is queued: what is sent before the start-up ends is lost.
    if (!PexiloManager::initialized())
        return;
    if (IsEmptyEventName(eventName))
        return;
    PexiloSendEventJson record;
    record.level = level;
    record.stage = stage;
    // The record's strings are copies, so it does not depend on the caller's buffers.
    record.context = context;
    record.app_ver = PexiloManager::appVersion();
    record.device = PexiloManager::device();
    record.device_id = PexiloManager::deviceId();
    record.device_idfa = PexiloManager::deviceIDFA();
    record.device_os = PexiloManager::deviceOS();
    // Attribution is read at each send, so values that reach the core late appear in the events
    // sent after that.
    record.source = PexiloManager::source();
    record.campaign = PexiloManager::campaign();
    record.creative = PexiloManager::creative();
    record.tracker = PexiloManager::tracker();
    record.external_device_id = PexiloManager::externalDeviceId();
    record.source_app_id = PexiloManager::sourceAppId();
    record.placement = placement;
    record.ad_network = adNetwork;
    record.network_placement_id = networkPlacementID;
    // Callers pass -1 for an event without revenue: -1.0 leaves the record's 0.0, while 0.0 or
    // 0.02 is written as given.
    if (revenue > -1.0)
        record.revenue = revenue;
    record.install_store = PexiloManager::installStore();
    record.batch_mode = batchMode;
    // The frame-rate text travels beside the JSON, as it has no member in the record.
    SendEventAndroid(eventName, engine::JsonRecordWriter::Write(record), fps);
}

// Only forwards: SendEvent goes on dropping events until PexiloManager::initialized() is true.
void PexiloPlatformManager::Init(std::string_view appToken, std::string_view gameId)
{
    Plugin().Init(appToken, gameId);
}

void PexiloPlatformManager::SendEventAndroid(std::string_view eventName, std::string_view sendEventJsonString,
                                             std::string_view fps)
{
    Plugin().SendEvent(eventName, sendEventJsonString, fps);
}

void PexiloPlatformManager::ShowGoogleCMPPopup()
{
    Plugin().ShowGoogleCMPPopup();
}

void PexiloPlatformManager::initializeFB()
{
    Plugin().InitializeFB();
}

std::string PexiloPlatformManager::getInstallStore()
{
    return Plugin().GetInstallStore();
}

void PexiloPlatformManager::showRatePopup()
{
    Plugin().ShowRatePopup();
}

std::int64_t PexiloPlatformManager::GetApplicationStartTimestamp()
{
    return Plugin().GetApplicationStartTimestamp();
}

void PexiloPlatformManager::EnableNotifications()
{
    Plugin().FirebaseNotifications();
}

std::string PexiloPlatformManager::GetPushToken()
{
    return Plugin().GetFcmTokeForPexiloAnalytic();
}

// Has its own plugin call and does not pass through SendEvent, so neither the start-up test nor
// the -1 rule applies to it.
void PexiloPlatformManager::ReportAdRevenue(std::string_view adType, double adRevenue, std::string_view adNetworkName,
                                            std::string_view adUnitIdentifier)
{
    Plugin().FirebaseAdRevenue(adType, adRevenue, adNetworkName, adUnitIdentifier);
}

// Reports to the plugin only; the level kept in the SDK's settings record is not changed here.
void PexiloPlatformManager::ReportLevelEnd(int levelNum)
{
    Plugin().FirebaseLevelEnd(levelNum);
}

// No start-up test stands before this call, so a key set early is still handed to the plugin.
void PexiloPlatformManager::CrashReportKey(std::string_view key, std::string_view value)
{
    Plugin().CrashlyticsCustomKey(key, value);
}

} // namespace PexiloSpace
