// The SDK core. Sections:
// - the state of one engine's core, and what the core reads of the remote configuration
// - start-up: Init, the start-up routine, the advertising id
// - the settings file and the start counter
// - time: the timestamp, focus and pause, the load time
// - events: the senders, levels and stages, currencies, the ping
// - attribution: the values stored for every later event
// - the ads module, the native plugin's messages, the component's lifecycle

#include "game/sdk/Pexilo/Contracts/PexiloManager.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/NativePlatform.h"
#include "engine/platform/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serialize/JsonRecordReader.h"
#include "engine/serialize/JsonRecordWriter.h"
#include "engine/serialize/ProjectSettings.h"
#include "game/sdk/Pexilo/Ads/PexiloMediationAds.h"
#include "game/sdk/Pexilo/Attribution/PexiloAttribution.h"
#include "game/sdk/Pexilo/Offline/PexiloOfflineManager.h"
#include "game/sdk/Pexilo/Offline/PexiloServerManager.h"
#include "game/sdk/Pexilo/PexiloConfig.h"
#include "game/sdk/Pexilo/PexiloDebug.h"
#include "game/sdk/Pexilo/PexiloPlatformManager.h"
#include "game/sdk/Pexilo/PexiloSavedSettings.h"
#include "game/sdk/Pexilo/Remote/Contracts/RemoteGameConfig.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"
#include "game/sdk/Pexilo/Texts/PexiloLocalization.h"

#include <cmath>
#include <exception>
#include <fmt/format.h>
#include <string>
#include <utility>
#include <vector>

namespace PexiloSpace
{

// ---------------------------------------------------------------------------------------------------------
// The state of one engine's core

struct PexiloManager::State
{
    State() { pingSamples.reserve(MaxPingSamples); }
    ~State()
    {
        // The log keeps the sink by address: it must not outlive this.
        if (debugListening)
            engine::Engine::Current().RemoveLogSink(debug);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // A ping goes out after this many samples. [Units: samples of 1 s]
    static constexpr int PingSeconds = 20;
    // Enough for the longest list: one sample carried over from the sending second and 19 more
    // before the next ping.
    static constexpr std::size_t MaxPingSamples = PingSeconds;

    engine::Ref<PexiloManager> instance;
    // The settings file's record, kept in memory. level and stage live only here, while Init
    // copies the attribution values out of it into the fields below.
    PexiloSavedSettings pexiloSavedSettings;
    // Turns true near the end of InitRoutine; routines that must not act earlier look at it each
    // frame.
    bool initialized = false;
    bool initStarted = false;
    std::string trackingPopupStatus;
    std::string googleCMPPopupStatus;
    std::string FCMTokenFromIos;
    RemoteGameConfig remoteConfig;
    // The start-up's stopwatch: from Init to initialized. [Units: s of unscaled time]
    double stopwatchStart = 0.0;
    double stopwatchElapsed = 0.0;
    int framesCountFPS = 0;
    // 0 until focus is first lost or the app pauses; OnApplicationFocus reads values below 1 as no
    // pause yet. [Units: s since the Unix epoch]
    std::int64_t timePause = 0;
    std::string appVersion;
    std::string device;
    std::string deviceId;
    std::string deviceIDFA;
    std::string deviceOS;
    std::string pexiloSavePath;
    // True between LevelStart and the next LevelComplete or LevelFail; the ping uses it to tell
    // play from the time between levels.
    bool levelStarted = false;
    // The live attribution values. They start as copies from the settings file and can run ahead
    // of it until the next write.
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    std::string installStore;
    float offlineTime = 0.0f;
    int gameStartCount = 0;
    // Lives as long as this State, not in the settings file, so the load time goes out again in
    // the next run.
    bool isLoadTimeAlreadySent = false;
    PexiloDebug debug;
    bool debugListening = false;
    // The ping's samples since its last event; reserved, so a second's sample never allocates.
    std::vector<int> pingSamples;
};

PexiloManager::State& PexiloManager::CurrentState()
{
    // The state hangs on the current engine instead of in static variables, so the static methods
    // below act on that engine's core.
    return engine::Engine::Current().Part<State>();
}

namespace
{
constexpr float OfflineWaitForSeconds = 10.0f;
// The consent status that lets the start-up go on; the comparison is exact, so other texts keep it
// waiting.
constexpr std::string_view ConsentDone = "Done";
// How often the start-up looks whether the remote configuration is done. [Units: s of unscaled time]
constexpr double RemoteConfigPollSeconds = 0.1;

const PexiloRemoteConfig& Remote()
{
    return PexiloRemoteConfig::Current();
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Start-up

void PexiloManager::Init()
{
    State& state = CurrentState();
    // A second call must not create another object, count another game start or start a second
    // InitRoutine.
    if (state.initStarted)
        return;
    state.initStarted = true;
    state.stopwatchStart = engine::Time::UnscaledTimeAsDouble();
    IncreaseGameStartSessionCount();
    state.pexiloSavePath = engine::Application::PersistentDataPath() + "/" + std::string(SettingsFileName);

    engine::GameObject& object =
        engine::Engine::Current().Scenes().PersistentScene().CreateGameObject(std::string(ObjectName));
    state.instance = &object.AddComponent<PexiloManager>();

    // LoadSettings leaves the settings alone when the file is missing or unreadable, so the
    // defaults must be in place first.
    state.pexiloSavedSettings = PexiloSavedSettings{};
    LoadSettings();
    const PexiloSavedSettings& saved = state.pexiloSavedSettings;
    // level and stage are not copied: the events read them from the saved settings directly.
    state.source = saved.source;
    state.campaign = saved.campaign;
    state.creative = saved.creative;
    state.tracker = saved.tracker;
    state.externalDeviceId = saved.externalDeviceId;
    state.sourceAppId = saved.sourceAppId;
    state.offlineTime = saved.offlineTime;

    state.appVersion = engine::Application::Version();
    state.device = engine::SystemInfo::DeviceModel();
    // Fixed by the first run: the id lives as long as the settings file does.
    if (state.pexiloSavedSettings.deviceId.empty())
    {
        // Saved at once, so that the next run finds the same id even if nothing else is saved in
        // this one.
        state.pexiloSavedSettings.deviceId = engine::SystemInfo::DeviceUniqueIdentifier();
        SaveSettings();
    }
    state.deviceId = state.pexiloSavedSettings.deviceId;
    state.deviceOS = engine::SystemInfo::OperatingSystem();

    PexiloPlatformManager::EnableNotifications();
    state.instance->StartRoutine(state.instance->InitRoutine());
}

// The start-up in a fixed order: consent, advertising id, remote configuration, then the modules.
// The tokens and switches for the modules come from the remote configuration, so they cannot start
// before its wait is over. Each CrashReportKey marks the step just passed.
engine::Routine PexiloManager::InitRoutine()
{
    // Neither wait has a limit: a plugin that never answers keeps the SDK down, as it would on a phone.
    PexiloPlatformManager::ShowGoogleCMPPopup();
    // The status arrives through OnMessage and GooleCMPCallback; the state is fetched anew on
    // every pass.
    while (CurrentState().googleCMPPopupStatus != ConsentDone)
        co_await engine::NextFrame{};

    co_await CheckIdfa();
    CrashReportKey("app_init", "");

    StartRoutine(PexiloRemoteConfig::RemoteConfigRoutine());
    while (!Remote().initialized)
        co_await engine::WaitForSecondsRealtime{RemoteConfigPollSeconds};
    CrashReportKey("remote_config_init", "");

    State& state = CurrentState();
    // A version from the remote configuration replaces the one Init took from the application, and
    // does so before the attribution routine reads it; an empty one changes nothing.
    if (!Remote().version.empty())
        state.appVersion = Remote().version;

    PexiloPlatformManager::Init(appToken(), PexiloConfig::gameId());
    // Called before `initialized` is set, as its routine waits for that flag by itself. Without an
    // adjust_id no glue object is made here.
    if (!Remote().gameSettings.adjust_id.empty())
        PexiloAttribution::Init();
    CrashReportKey("adjust_init", "");
    if (!Remote().gameSettings.facebook_id.empty())
        PexiloPlatformManager::initializeFB();
    PexiloMediationAds::Init();

    // From here on the routines waiting for the core may go on: the attribution start,
    // SendAttributionRoutine and SendConversionDataRoutine. The app_start events below follow with
    // no wait between.
    state.initialized = true;
    state.stopwatchElapsed = engine::Time::UnscaledTimeAsDouble() - state.stopwatchStart;
    // Whole milliseconds, as a stopwatch counts them; the nudge keeps 0.1 s from reading as 99 ms.
    const auto milliseconds = static_cast<long long>(std::floor(state.stopwatchElapsed * 1000.0 + 1e-6));
    // For a start-up of 2.3456 s the floor gives 2345, so the context ends in "Load time: 2345ms".
    const std::string startContext = fmt::format("{}; Load time: {}ms", pexiloVersion, milliseconds);

    state.installStore = PexiloPlatformManager::getInstallStore();
    CrashReportKey("app_start", "");
    SendEvent("app_start", startContext);
    SendEvent("app_store", state.installStore);
    SendEvent("fcm_token", PexiloPlatformManager::GetPushToken());

    StartRoutine(PingRoutine());
    if (Remote().gameInternalSettings.offline_time_enabled)
    {
        PexiloOfflineManager& offline = PexiloOfflineManager::Current();
        offline.WaitForSecounds = offlineWaitForSeconds();
        offline.SavePath = state.pexiloSavePath;
        PexiloOfflineManager::StartTracking(*this);
    }
}

// Asks the plugin to determine the advertising id and looks once per frame whether it is still at
// it. A throwing plugin does not stop the start-up: the check counts as finished, and a failed
// read of the id falls back to AllZeroIdfa.
engine::Routine PexiloManager::CheckIdfa()
{
    engine::INativePlugin& plugin = engine::NativePlatform::Plugin();
    plugin.DetermineAdvertisingInfo();
    co_await engine::NextFrame{};
    for (;;)
    {
        bool determining = false;
        try
        {
            determining = plugin.ReadCheckIdfa();
        }
        catch (const std::exception& e)
        {
            engine::Log::Warning(e.what(), this);
        }
        if (!determining)
            break;
        co_await engine::NextFrame{};
    }
    try
    {
        CurrentState().deviceIDFA = plugin.ReadIdfa();
    }
    catch (const std::exception& e)
    {
        CurrentState().deviceIDFA = std::string(AllZeroIdfa);
        engine::Log::Warning(e.what(), this);
    }
}

bool PexiloManager::initStarted()
{
    return CurrentState().initStarted;
}

bool PexiloManager::initialized()
{
    return CurrentState().initialized;
}

PexiloManager* PexiloManager::instance()
{
    return CurrentState().instance.Get();
}

// ---------------------------------------------------------------------------------------------------------
// What every event carries

std::string& PexiloManager::appVersion()
{
    // This and the string accessors that follow return references into the State. An assignment
    // through a writable one takes effect at once, but reaches the settings file only where a
    // method copies it there.
    return CurrentState().appVersion;
}
std::string& PexiloManager::device()
{
    return CurrentState().device;
}
std::string& PexiloManager::deviceId()
{
    return CurrentState().deviceId;
}
std::string& PexiloManager::deviceIDFA()
{
    return CurrentState().deviceIDFA;
}
std::string& PexiloManager::deviceOS()
{
    return CurrentState().deviceOS;
}
std::string& PexiloManager::installStore()
{
    return CurrentState().installStore;
}
std::string& PexiloManager::source()
{
    return CurrentState().source;
}
std::string& PexiloManager::campaign()
{
    return CurrentState().campaign;
}
std::string& PexiloManager::creative()
{
    return CurrentState().creative;
}
std::string& PexiloManager::tracker()
{
    return CurrentState().tracker;
}
std::string& PexiloManager::externalDeviceId()
{
    return CurrentState().externalDeviceId;
}
std::string& PexiloManager::sourceAppId()
{
    return CurrentState().sourceAppId;
}
const std::string& PexiloManager::appToken()
{
    // The project's own build text, which starts the platform layer; the attribution SDK gets
    // adjust_id from the remote configuration instead.
    return engine::Engine::Current().Project().BuildText("appToken");
}

PexiloSavedSettings& PexiloManager::pexiloSavedSettings()
{
    return CurrentState().pexiloSavedSettings;
}
RemoteGameConfig& PexiloManager::remoteConfig()
{
    return CurrentState().remoteConfig;
}
const std::string& PexiloManager::pexiloSavePath()
{
    return CurrentState().pexiloSavePath;
}
float& PexiloManager::offlineTime()
{
    return CurrentState().offlineTime;
}
float PexiloManager::offlineWaitForSeconds()
{
    return OfflineWaitForSeconds;
}
int PexiloManager::gameStartCount()
{
    return CurrentState().gameStartCount;
}
bool PexiloManager::_level_started()
{
    return CurrentState().levelStarted;
}
int PexiloManager::framesCountFPS()
{
    return CurrentState().framesCountFPS;
}
std::int64_t PexiloManager::timePause()
{
    return CurrentState().timePause;
}
const std::string& PexiloManager::googleCMPPopupStatus()
{
    return CurrentState().googleCMPPopupStatus;
}
const std::string& PexiloManager::trackingPopupStatus()
{
    return CurrentState().trackingPopupStatus;
}
const std::string& PexiloManager::FCMTokenFromIos()
{
    return CurrentState().FCMTokenFromIos;
}
bool PexiloManager::IsDebuggable()
{
    return Remote().debug;
}
bool PexiloManager::CheckSource()
{
    // True when no source is stored yet; it looks at the saved settings, not at the live source().
    return CurrentState().pexiloSavedSettings.source.empty();
}

// ---------------------------------------------------------------------------------------------------------
// The settings file and the start counter

void PexiloManager::IncreaseGameStartSessionCount()
{
    State& state = CurrentState();
    // Kept in the preferences, not in the settings file, so the count does not depend on that
    // file. 0 stands in for a missing key, so the first run counts 1.
    state.gameStartCount = engine::PlayerPrefs::GetInt(PEXILO_GAME_START_COUNT, 0) + 1;
    engine::PlayerPrefs::SetInt(PEXILO_GAME_START_COUNT, state.gameStartCount);
    engine::PlayerPrefs::Save();
}

void PexiloManager::LoadSettings()
{
    // A missing file, or a failed look for it, passes silently; an unreadable or malformed one is
    // logged. In each case the settings in memory stay as they were.
    const engine::DataFileResult<bool> exists = engine::DataFiles::Exists(SettingsFileName);
    if (!exists || !exists.value)
        return;
    const engine::DataFileResult<std::string> text = engine::DataFiles::ReadText(SettingsFileName);
    // Read into a local record first, so a text that fails halfway leaves no mixed values behind.
    PexiloSavedSettings loaded;
    if (!text || !engine::JsonRecordReader::ReadRecord(text.value, loaded, SettingsFileName))
    {
        engine::Log::Error("Pexilo save file was invalid!");
        return;
    }
    CurrentState().pexiloSavedSettings = std::move(loaded);
}

void PexiloManager::SaveSettings()
{
    if (const engine::DataFileStatus written = WriteSettings(); !written)
        engine::Log::Error("Setting save exception: " + written.error);
}

// Writes the whole record each time and leaves the status to the caller: SaveSettings logs a
// failure, the attribution routines ignore it.
engine::DataFileStatus PexiloManager::WriteSettings()
{
    return engine::DataFiles::WriteText(SettingsFileName,
                                        engine::JsonRecordWriter::Write(CurrentState().pexiloSavedSettings));
}

// ---------------------------------------------------------------------------------------------------------
// Time

std::int64_t PexiloManager::CurrentTimestampInSeconds()
{
    constexpr std::int64_t perSecond = engine::Clock::TicksPerSecond;
    const std::int64_t ticks = engine::Clock::UtcNowTicks() - engine::Clock::UnixEpochTicks;
    std::int64_t seconds = ticks / perSecond;
    std::int64_t rest = ticks % perSecond;
    // Division truncates toward zero, so a time before the epoch has a negative rest. Moving it up
    // makes the rest count from the lower second: -0.3 s first gives 0 and -0.3, then -1 and 0.7,
    // which rounds to 0.
    if (rest < 0)
    {
        rest += perSecond;
        --seconds;
    }
    // To the nearest second, halves to the even one.
    if (2 * rest > perSecond || (2 * rest == perSecond && seconds % 2 != 0))
        ++seconds;
    // With the ties going to even, 2.5 s returns 2 and 3.5 s returns 4.
    return seconds;
}

void PexiloManager::OnApplicationFocus(bool focused)
{
    State& state = CurrentState();
    if (!focused)
    {
        state.timePause = CurrentTimestampInSeconds();
        return;
    }
    // A return before any recorded loss, or sooner than RestartAfterSeconds after it, goes on with
    // the running session; a longer absence counts as a new start and sends app_start again, with
    // an empty context.
    if (state.timePause < 1 || CurrentTimestampInSeconds() - state.timePause < RestartAfterSeconds)
        return;
    PexiloPlatformManager::Init(appToken(), PexiloConfig::gameId());
    SendEvent("app_start", "");
}

void PexiloManager::OnApplicationPause(bool paused)
{
    // Only the pausing half matters here: coming back is judged in OnApplicationFocus, and the
    // later of the two stamps wins.
    if (paused)
        CurrentState().timePause = CurrentTimestampInSeconds();
}

void PexiloManager::LogGameLoadTime()
{
    State& state = CurrentState();
    if (state.isLoadTimeAlreadySent)
        return;
    state.isLoadTimeAlreadySent = true;
    const std::int64_t loadTime = CurrentTimestampInSeconds() - PexiloPlatformManager::GetApplicationStartTimestamp();
    CrashReportKey("game_start", "");
    // The doubled braces print as single ones and both numbers go out as JSON strings: a
    // difference of 7 on the third start gives {"load_time": " 7","session_nr": "3"}.
    SendEvent("game_start",
              fmt::format("{{\"load_time\": \" {}\",\"session_nr\": \"{}\"}}", loadTime, state.gameStartCount));
}

// ---------------------------------------------------------------------------------------------------------
// Events

void PexiloManager::SendEvent(std::string_view eventName, std::string_view context)
{
    // Events without a level of their own report the last level and stage saved, also between
    // levels and after a restart.
    const PexiloSavedSettings& saved = CurrentState().pexiloSavedSettings;
    SendEvent(eventName, saved.level, saved.stage, context);
}

void PexiloManager::SendEvent(std::string_view eventName, int level, int stage, std::string_view context)
{
    // The unused places stay empty: after the context come fps, placement, network name, network
    // placement and revenue, then batchMode, which only the SendAdEvent overloads let the caller
    // choose.
    PexiloPlatformManager::SendEvent(eventName, level, stage, context, "", "", "", "", 0.0, true);
}

void PexiloManager::SendFPSEvent(std::string_view eventName, int level, int stage, std::string_view fps)
{
    PexiloPlatformManager::SendEvent(eventName, level, stage, "", fps, "", "", "", 0.0, true);
}

void PexiloManager::SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view context,
                                bool batchMode)
{
    const PexiloSavedSettings& saved = CurrentState().pexiloSavedSettings;
    PexiloPlatformManager::SendEvent(eventName, saved.level, saved.stage, context, "", placement, "", "", 0.0,
                                     batchMode);
}

void PexiloManager::SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view networkName,
                                std::string_view networkPlacementID, double revenue, std::string_view context,
                                bool batchMode)
{
    const PexiloSavedSettings& saved = CurrentState().pexiloSavedSettings;
    PexiloPlatformManager::SendEvent(eventName, saved.level, saved.stage, context, "", placement, networkName,
                                     networkPlacementID, revenue, batchMode);
}

namespace
{
// The contexts are joined as they stand, unescaped, as the plugin's other senders do.
std::string PromoContext(std::string_view promoTargetAppName)
{
    return fmt::format("{{\"promo_target_app_name\":\"{}\"}}", promoTargetAppName);
}
// Amounts go in as numbers, the place as text: 50, 120 and shop give
// {"amount":50,"total":120,"place":"shop"}. The sign is not touched; the event's name alone tells
// income from outcome.
std::string CurrencyContext(int amount, int total, std::string_view place)
{
    return fmt::format("{{\"amount\":{},\"total\":{},\"place\":\"{}\"}}", amount, total, place);
}
} // namespace

void PexiloManager::SendEventPromoShow(std::string_view promoTargetAppName, std::string_view placement)
{
    SendAdEvent("promo_show", placement, PromoContext(promoTargetAppName), true);
}

void PexiloManager::SendEventPromoClick(std::string_view promoTargetAppName, std::string_view placement)
{
    SendAdEvent("promo_click", placement, PromoContext(promoTargetAppName), true);
}

void PexiloManager::LevelStart(int level, std::string_view context)
{
    CrashReportKey("level_start", std::to_string(level));
    // The level is passed explicitly, since the saved settings still hold the previous one at this
    // point.
    SendEvent("level_start", level, 0, context);
    State& state = CurrentState();
    state.pexiloSavedSettings.level = level;
    // Saved at once, so events of the next run still name this level if the run ends here; the
    // stage is left to StageStart.
    SaveSettings();
    state.levelStarted = true;
}

void PexiloManager::LevelComplete(int level, std::string_view context)
{
    // The saved level stays, so events sent without a level until the next LevelStart still carry
    // the last one started.
    SendEvent("level_complete", level, 0, context);
    CurrentState().levelStarted = false;
    const PexiloGameSettings& settings = Remote().gameSettings;
    // Fires on the one configured level only: with adjust_level_end 5, completing 5 reports and
    // completing 4 or 6 does not. A value of 0 or an empty token turns it off.
    if (level == settings.adjust_level_end && settings.adjust_level_end > 0 && !settings.adjust_level_end_token.empty())
        engine::NativePlatform::Attribution().TrackEvent(settings.adjust_level_end_token,
                                                         {{"level", std::to_string(level)}});
    if (level == settings.firebase_level_end && settings.firebase_level_end > 0)
        PexiloPlatformManager::ReportLevelEnd(level);
}

void PexiloManager::LevelFail(int level, std::string_view context)
{
    SendEvent("level_fail", level, 0, context);
    // The change of this flag makes the ping's next sample close the running list under the failed
    // level.
    CurrentState().levelStarted = false;
}

void PexiloManager::StageStart(int level, int stage, std::string_view context)
{
    SendEvent("stage_start", level, stage, context);
    // Only the stage is stored; the level of later events stays the one LevelStart saved.
    CurrentState().pexiloSavedSettings.stage = stage;
    SaveSettings();
}

void PexiloManager::StageComplete(int level, int stage, std::string_view context)
{
    // Changes no state: the saved stage goes on until the next StageStart.
    SendEvent("stage_complete", level, stage, context);
}

void PexiloManager::StageFail(int level, int stage, std::string_view context)
{
    SendEvent("stage_fail", level, stage, context);
}

void PexiloManager::SoftIncome(int amount, int total, std::string_view place)
{
    SendEvent("soft_income", CurrencyContext(amount, total, place));
}

void PexiloManager::SoftOutcome(int amount, int total, std::string_view place)
{
    SendEvent("soft_outcome", CurrencyContext(amount, total, place));
}

void PexiloManager::HardIncome(int amount, int total, std::string_view place)
{
    SendEvent("hard_income", CurrencyContext(amount, total, place));
}

void PexiloManager::HardOutcome(int amount, int total, std::string_view place)
{
    SendEvent("hard_outcome", CurrencyContext(amount, total, place));
}

void PexiloManager::RewardedButtonActive(std::string_view placement)
{
    // Asked at the moment of the call; as the ads module stands, the answer is false, so
    // rew_nofill goes out.
    const std::string_view eventName = PexiloMediationAds::RewardedAvailable(placement) ? "rew_pre" : "rew_nofill";
    SendAdEvent(eventName, placement, placement, true);
}

void PexiloManager::CrashReportKey(std::string_view key, std::string_view value)
{
    PexiloPlatformManager::CrashReportKey(key, value);
}

void PexiloManager::ShowRatePopup()
{
    PexiloPlatformManager::showRatePopup();
}

engine::Routine PexiloManager::GetServerTime(std::function<void(std::int64_t)> onServerTime)
{
    return PexiloServerManager::GetServerTime(std::move(onServerTime));
}

std::string PexiloManager::GetLocalizedText(std::string_view key, std::optional<std::string_view> val1,
                                            std::optional<std::string_view> val2, std::optional<std::string_view> val3,
                                            std::optional<std::string_view> val4, std::optional<std::string_view> val5)
{
    return PexiloLocalization::GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void PexiloManager::OverrideLanguage(PexiloLanguages language)
{
    PexiloLocalization::OverrideLanguage(language);
}

// Takes a frame-rate sample about once a second and sends the list every 20 s, or as soon as it
// sees that a level started or ended. The routine has no end of its own. Without level changes the
// first ping holds 19 samples, because the sample of the sending second goes into the next list;
// the later ones hold 20.
engine::Routine PexiloManager::PingRoutine()
{
    State& state = CurrentState();
    double lastSampleTime = engine::Time::UnscaledTimeAsDouble();
    int seconds = 0;
    bool wasLevelStarted = state.levelStarted;
    state.pingSamples.clear();
    // Update has been counting frames since before this routine began; without the reset the first
    // sample would include part of the start-up.
    state.framesCountFPS = 0;
    co_await engine::WaitForSecondsRealtime{1.0};
    for (;;)
    {
        ++seconds;
        const double now = engine::Time::UnscaledTimeAsDouble();
        // Divided by the time that really passed, since the wait can overrun: 90 frames in 1.25 s
        // give 72. The cast drops the fraction.
        const int sample = static_cast<int>(state.framesCountFPS / (now - lastSampleTime));
        lastSampleTime = now;
        state.framesCountFPS = 0;

        const bool levelChanged = state.levelStarted != wasLevelStarted;
        // A level change sends early, so that the list is closed under the level it was collected
        // in.
        if (levelChanged || seconds >= State::PingSeconds)
        {
            // The samples belong to the level that ran before the change.
            const int level = wasLevelStarted ? state.pexiloSavedSettings.level : 0;
            const int stage = wasLevelStarted ? state.pexiloSavedSettings.stage : 0;
            SendFPSEvent("ping", level, stage, fmt::format("[{}]", fmt::join(state.pingSamples, ",")));
            state.pingSamples.clear();
            seconds = 0;
        }
        // A sample taken at a level change is dropped; the sending second's opens the next list.
        if (!levelChanged)
            state.pingSamples.push_back(sample);
        wasLevelStarted = state.levelStarted;
        co_await engine::WaitForSecondsRealtime{1.0};
    }
}

// ---------------------------------------------------------------------------------------------------------
// Attribution

void PexiloManager::SendAttribution(std::string_view arttributtionSource, std::string_view attributionCampaign,
                                    std::string_view attributionCreative, std::string_view attributionTrackerToken,
                                    std::string_view attributionExternalDeviceId, std::string_view addGroup)
{
    // Routines need the component, so before Init the values are dropped. The views are copied
    // into strings because the routine can outlast the caller's texts.
    if (PexiloManager* core = instance())
        core->StartRoutine(core->SendAttributionRoutine(
            std::string(arttributtionSource), std::string(attributionCampaign), std::string(attributionCreative),
            std::string(attributionTrackerToken), std::string(attributionExternalDeviceId), std::string(addGroup)));
}

engine::Routine PexiloManager::SendAttributionRoutine(std::string arttributtionSource, std::string attributionCampaign,
                                                      std::string attributionCreative,
                                                      std::string attributionTrackerToken,
                                                      std::string attributionExternalDeviceId, std::string addGroup)
{
    while (!initialized())
        co_await engine::NextFrame{};
    State& state = CurrentState();
    // The live values change first and the saved copy follows from them, so both agree from here
    // on. All six are replaced, also by empty texts; the ad group goes into sourceAppId.
    state.source = std::move(arttributtionSource);
    state.campaign = std::move(attributionCampaign);
    state.creative = std::move(attributionCreative);
    state.tracker = std::move(attributionTrackerToken);
    state.externalDeviceId = std::move(attributionExternalDeviceId);
    state.sourceAppId = std::move(addGroup);
    PexiloSavedSettings& saved = state.pexiloSavedSettings;
    saved.source = state.source;
    saved.campaign = state.campaign;
    saved.creative = state.creative;
    saved.tracker = state.tracker;
    saved.externalDeviceId = state.externalDeviceId;
    saved.sourceAppId = state.sourceAppId;
    // Dropped by design: the values are in memory for this run, and the next attribution writes them again.
    (void)WriteSettings();
}

void PexiloManager::SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                                       std::string_view conversionData)
{
    // Like SendAttribution, does nothing before Init. The map and the text are copied into the
    // routine, which can outlast the caller's.
    if (PexiloManager* core = instance())
        core->StartRoutine(core->SendConversionDataRoutine(conversionDataDictionary, std::string(conversionData)));
}

engine::Routine PexiloManager::SendConversionDataRoutine(std::map<std::string, std::string> conversionDataDictionary,
                                                         std::string conversionData)
{
    while (!initialized())
        co_await engine::NextFrame{};
    SendEvent("conversion_data", conversionData);
    State& state = CurrentState();
    // media_source wins, even when its text is empty; af_status is asked only when that key is
    // missing, and with neither key the source stays. A missing campaign likewise keeps the old
    // one.
    if (const auto mediaSource = conversionDataDictionary.find("media_source");
        mediaSource != conversionDataDictionary.end())
        state.source = mediaSource->second;
    else if (const auto status = conversionDataDictionary.find("af_status"); status != conversionDataDictionary.end())
        state.source = status->second;
    if (const auto campaign = conversionDataDictionary.find("campaign"); campaign != conversionDataDictionary.end())
        state.campaign = campaign->second;
    // Only these two are taken over; creative, tracker and the ids keep their values.
    state.pexiloSavedSettings.source = state.source;
    state.pexiloSavedSettings.campaign = state.campaign;
    (void)WriteSettings();
}

// ---------------------------------------------------------------------------------------------------------
// The ads module

void PexiloManager::ShowBanner()
{
    PexiloMediationAds::ShowBanner();
}

void PexiloManager::HideBanner()
{
    PexiloMediationAds::HideBanner();
}

bool PexiloManager::ShowInterstitial(std::string_view placement)
{
    return PexiloMediationAds::ShowInterstitial(placement, nullptr);
}

bool PexiloManager::ShowInterstitial(std::string_view placement, std::function<void(bool)> onInterstitialCallback)
{
    return PexiloMediationAds::ShowInterstitial(placement, onInterstitialCallback);
}

bool PexiloManager::InterstitialAvailable(std::string_view placement)
{
    return PexiloMediationAds::InterstitialAvailable(placement);
}

bool PexiloManager::RewardedAvailable(std::string_view placement)
{
    return PexiloMediationAds::RewardedAvailable(placement);
}

void PexiloManager::ShowRewarded(std::string_view placement, std::function<void(bool)> onRewardedCallback)
{
    PexiloMediationAds::ShowRewarded(placement, onRewardedCallback);
}

// ---------------------------------------------------------------------------------------------------------
// The native plugin's messages and the component's lifecycle

void PexiloManager::GooleCMPCallback(std::string_view status)
{
    // Copied into a string, so the status does not depend on the message's text. InitRoutine sees
    // it at its next check.
    CurrentState().googleCMPPopupStatus = status;
}

void PexiloManager::TrackingPopupCallback(std::string_view status)
{
    CurrentState().trackingPopupStatus = status;
}

void PexiloManager::GetFcmTokenFromIos(std::string_view token)
{
    CurrentState().FCMTokenFromIos = token;
}

void PexiloManager::OnMessage(std::string_view method, std::string_view argument)
{
    // The names are matched exactly, spelling included, since messages name their handler as text.
    // Renaming one here without its sender would drop the message, and for GooleCMPCallback the
    // start-up would go on waiting.
    if (method == "GooleCMPCallback")
        GooleCMPCallback(argument);
    else if (method == "TrackingPopupCallback")
        TrackingPopupCallback(argument);
    else if (method == "GetFcmTokenFromIos")
        GetFcmTokenFromIos(argument);
    else
        engine::Log::WarningF("Native message '{}' to '{}' dropped: no such handler", method, ObjectName);
}

void PexiloManager::OnEnable()
{
    State& state = CurrentState();
    // The flag pairs one add with one remove, however often the component is enabled.
    if (state.debugListening)
        return;
    GetEngine().AddLogSink(state.debug);
    state.debugListening = true;
}

void PexiloManager::OnDisable()
{
    State& state = CurrentState();
    if (state.debugListening)
    {
        GetEngine().RemoveLogSink(state.debug);
        // Cleared after the removal, so the State's destructor does not remove the sink again.
        state.debugListening = false;
    }
    PexiloOfflineManager::CancelOfflineTask();
}

void PexiloManager::Update()
{
    ++CurrentState().framesCountFPS;
}

} // namespace PexiloSpace
