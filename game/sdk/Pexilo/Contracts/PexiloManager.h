#pragma once

#include "engine/core/Component.h"
#include "engine/platform/NativeMessages.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct RemoteGameConfig;

namespace engine
{
struct DataFileStatus;
}

namespace PexiloSpace
{

struct PexiloSavedSettings;
enum class PexiloLanguages;

// The maker's SDK core: its start-up, the device and install data every event carries, the settings file,
// focus and pause, the load-time report and the event operations. All of its state is the current engine's
// (one per engine, so a test's engine starts "not started"); the component itself lives on the kept object
// "[Pexilo]" that Init makes, hears the native plugin's messages, hosts the SDK's routines and counts frames.
//
// Users poll initialized(): nothing is raised when it becomes true. Events sent before it are dropped.
class PexiloManager final : public engine::Component, public engine::INativeMessageReceiver
{
public:
    // The SDK's version stamp, the first part of the "app_start" context.
    static constexpr std::string_view pexiloVersion = "16-05-2024";
    // The preferences key of the start counter.
    static constexpr std::string_view PEXILO_GAME_START_COUNT = "pexilo_game_start_count";
    // The settings file, by its name in the data folder.
    static constexpr std::string_view SettingsFileName = "PexiloSettings.json";
    // The advertising id when the plugin can't give one.
    static constexpr std::string_view AllZeroIdfa = "00000000-0000-0000-0000-000000000000";
    // The object Init makes; the native plugin's messages go to it.
    static constexpr std::string_view ObjectName = "[Pexilo]";
    // Focus must have been away this long before a regained focus counts as a new start. [Units: s]
    static constexpr std::int64_t RestartAfterSeconds = 120;

    // --- start-up
    // Starts the SDK once per engine: the start counter, the settings file, the kept object and its start-up
    // routine; a second call does nothing.
    static void Init();
    static bool initStarted();
    // Raised once, at the end of the start-up routine; never cleared.
    static bool initialized();
    // The component on "[Pexilo]"; null before Init.
    static PexiloManager* instance();

    // --- what every event carries (read and written on the main thread)
    // The build's version, replaced by the remote configuration's `version` when that is not empty.
    static std::string& appVersion();
    static std::string& device();
    static std::string& deviceId();
    static std::string& deviceIDFA();
    static std::string& deviceOS();
    static std::string& installStore();
    static std::string& source();
    static std::string& campaign();
    static std::string& creative();
    static std::string& tracker();
    static std::string& externalDeviceId();
    static std::string& sourceAppId();
    // The backend's bearer token (a secret: never logged), from the build's "appToken".
    static const std::string& appToken();

    // --- state of the run
    static PexiloSavedSettings& pexiloSavedSettings();
    // The full path of the settings file (empty before Init).
    static const std::string& pexiloSavePath();
    // The game's block of the remote configuration; its defaults until the configuration is read.
    static RemoteGameConfig& remoteConfig();
    static float& offlineTime();
    // The least offline span that offline tracking adds at once. [Units: s]
    static float offlineWaitForSeconds();
    static int gameStartCount();
    // True between a level's start and its completion or failure.
    static bool _level_started();
    // Frames counted since the last ping sample.
    static int framesCountFPS();
    // When focus was last lost or the application paused. [Units: s since 1970-01-01 UTC]
    static std::int64_t timePause();
    static const std::string& googleCMPPopupStatus();
    static const std::string& trackingPopupStatus();
    static const std::string& FCMTokenFromIos();

    // Seconds from 1970-01-01 00:00 UTC to now by the engine's clock, rounded to the nearest (halves to even).
    // 64 bits: it goes on past 2038-01-19.
    static std::int64_t CurrentTimestampInSeconds();

    static void IncreaseGameStartSessionCount();
    // Reads the settings file over the record in memory; a broken file is logged and leaves the defaults.
    static void LoadSettings();
    // Writes the record in memory over the settings file, whole; a failure is logged, the record kept.
    static void SaveSettings();
    // "game_start" with the load time and the start count, once per run.
    static void LogGameLoadTime();
    static bool IsDebuggable();
    static bool CheckSource();

    // --- events (dropped before initialized, and with an empty name)
    static void SendEvent(std::string_view eventName, std::string_view context);
    static void SendEvent(std::string_view eventName, int level, int stage, std::string_view context);
    static void SendFPSEvent(std::string_view eventName, int level, int stage, std::string_view fps);
    static void SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view context,
                            bool batchMode);
    static void SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view networkName,
                            std::string_view networkPlacementID, double revenue, std::string_view context,
                            bool batchMode);
    static void SendEventPromoShow(std::string_view promoTargetAppName, std::string_view placement);
    static void SendEventPromoClick(std::string_view promoTargetAppName, std::string_view placement);
    static void LevelStart(int level, std::string_view context);
    static void LevelComplete(int level, std::string_view context);
    static void LevelFail(int level, std::string_view context);
    static void StageStart(int level, int stage, std::string_view context);
    static void StageComplete(int level, int stage, std::string_view context);
    static void StageFail(int level, int stage, std::string_view context);
    static void SoftIncome(int amount, int total, std::string_view place);
    static void SoftOutcome(int amount, int total, std::string_view place);
    static void HardIncome(int amount, int total, std::string_view place);
    static void HardOutcome(int amount, int total, std::string_view place);
    static void RewardedButtonActive(std::string_view placement);
    static void CrashReportKey(std::string_view key, std::string_view value);
    static void ShowRatePopup();
    // Delivers the configuration server's time in seconds, or -1; awaited by the caller's routine.
    static engine::Routine GetServerTime(std::function<void(std::int64_t)> onServerTime);

    // --- attribution (the values every event carries from then on, kept in the settings file too)
    // Once the SDK is up: source, campaign, creative, tracker, externalDeviceId and sourceAppId become the six,
    // in this order, in the core and in the settings file; a failed write of the file is dropped silently.
    static void SendAttribution(std::string_view arttributtionSource, std::string_view attributionCampaign,
                                std::string_view attributionCreative, std::string_view attributionTrackerToken,
                                std::string_view attributionExternalDeviceId, std::string_view addGroup);
    // Once the SDK is up: "conversion_data" with the text; the source from the data's "media_source", else its
    // "af_status" (kept when it has neither), the campaign from its "campaign" when there; stored as above.
    static void SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                                   std::string_view conversionData);

    // --- the SDK's texts
    static std::string GetLocalizedText(std::string_view key, std::optional<std::string_view> val1 = std::nullopt,
                                        std::optional<std::string_view> val2 = std::nullopt,
                                        std::optional<std::string_view> val3 = std::nullopt,
                                        std::optional<std::string_view> val4 = std::nullopt,
                                        std::optional<std::string_view> val5 = std::nullopt);
    static void OverrideLanguage(PexiloLanguages language);

    // --- the ads module
    static void ShowBanner();
    static void HideBanner();
    static bool ShowInterstitial(std::string_view placement);
    static bool ShowInterstitial(std::string_view placement, std::function<void(bool)> onInterstitialCallback);
    static bool InterstitialAvailable(std::string_view placement);
    static bool RewardedAvailable(std::string_view placement);
    // The callback hears true when the reward was earned; exactly once.
    static void ShowRewarded(std::string_view placement, std::function<void(bool)> onRewardedCallback);

    // --- the native plugin's messages to "[Pexilo]"
    void GooleCMPCallback(std::string_view status);
    void TrackingPopupCallback(std::string_view status);
    void GetFcmTokenFromIos(std::string_view token);

    using engine::Component::OnMessage;
    void OnMessage(std::string_view method, std::string_view argument) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The state of one engine's SDK core.
    struct State;
    static State& CurrentState();

    engine::Routine InitRoutine();
    engine::Routine CheckIdfa();
    engine::Routine PingRoutine();
    engine::Routine SendAttributionRoutine(std::string arttributtionSource, std::string attributionCampaign,
                                           std::string attributionCreative, std::string attributionTrackerToken,
                                           std::string attributionExternalDeviceId, std::string addGroup);
    engine::Routine SendConversionDataRoutine(std::map<std::string, std::string> conversionDataDictionary,
                                              std::string conversionData);
    // The record in memory over the settings file, whole; the outcome is the caller's to report or drop.
    static engine::DataFileStatus WriteSettings();
};

} // namespace PexiloSpace
