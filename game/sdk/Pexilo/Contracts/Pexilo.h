#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct RemoteGameConfig;

namespace engine
{
class Routine;
}

// The facade through which the game and the SDK's features call the maker's SDK. Every operation forwards to
// the SDK's core or modules; it keeps no state.
class Pexilo
{
public:
    static bool initialized();
    static const std::string& appVersion();
    static RemoteGameConfig& remoteConfig();
    // The remote configuration's "debug".
    static bool debug();

    // Starts the SDK once per engine; a second call does nothing.
    static void Init();

    // Events, dropped until the SDK is initialised.
    static void SendEvent(std::string_view eventName, std::string_view context);
    static void SendEvent(std::string_view eventName, int level, int stage, std::string_view context);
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

    // Ads.
    static void ShowBanner();
    static void HideBanner();
    static void StopBannerAutoRefresh();
    static void StartBannerAutoRefresh();
    static bool ShowInterstitial(std::string_view placement);
    static bool ShowInterstitial(std::string_view placement, std::function<void(bool)> onInterstitialCallback);
    static bool InterstitialAvailable(std::string_view placement);
    static bool RewardedAvailable(std::string_view placement);
    // "rew_pre" when a rewarded ad is there for the placement, else "rew_nofill".
    static void RewardedButtonActive(std::string_view placement);
    // The callback hears true when the reward was earned; exactly once.
    static void ShowRewarded(std::string_view placement, std::function<void(bool)> onRewardedCallback);

    static void ShowRatePopup();
    // Opens the consent window (the settings screen's privacy button).
    static void ShowGDPRPopup();
    // Delivers the configuration server's time in seconds, or -1; awaited by the caller's routine.
    static engine::Routine GetServerTime(std::function<void(std::int64_t)> onServerTime);
    // "game_start" with the load time, once per run.
    static void LogGameLoadTime();
    static void CrashReportKey(std::string_view key, std::string_view value);
};
