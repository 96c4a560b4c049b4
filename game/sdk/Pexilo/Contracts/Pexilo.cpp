/*
 * Gives the game one class of static calls in front of the SDK. Most calls go to PexiloManager
 * with their arguments unchanged; the auto-refresh pair goes to PexiloAds, the consent window to
 * GdprPopup, and the debug flag is read from the remote configuration. Nothing is checked or
 * stored here, so rules such as the single start live in the classes behind it. Init comes first;
 * initialized() turns true later, when the start-up routine is through its waits.
 */
#include "game/sdk/Pexilo/Contracts/Pexilo.h"

#include "game/sdk/Pexilo/Ads/PexiloAds.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Pexilo/Gdpr/GdprPopup.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"

#include <utility>

using PexiloSpace::PexiloManager;

bool Pexilo::initialized()
{
    return PexiloManager::initialized();
}

const std::string& Pexilo::appVersion()
{
    return PexiloManager::appVersion();
}

RemoteGameConfig& Pexilo::remoteConfig()
{
    // A writable reference to the core's own object: a change made through it is seen by later
    // readers of that object.
    return PexiloManager::remoteConfig();
}

bool Pexilo::debug()
{
    // Read from the current remote configuration at each call, so the answer can change once that
    // has loaded.
    return PexiloSpace::PexiloRemoteConfig::Current().debug;
}

void Pexilo::Init()
{
    // Returns before the SDK is up: the core runs its start-up as a routine over later frames.
    PexiloManager::Init();
}

void Pexilo::SendEvent(std::string_view eventName, std::string_view context)
{
    PexiloManager::SendEvent(eventName, context);
}

void Pexilo::SendEvent(std::string_view eventName, int level, int stage, std::string_view context)
{
    // Sends the given level and stage; the overload without them takes the last ones the core
    // saved.
    PexiloManager::SendEvent(eventName, level, stage, context);
}

void Pexilo::SendEventPromoShow(std::string_view promoTargetAppName, std::string_view placement)
{
    PexiloManager::SendEventPromoShow(promoTargetAppName, placement);
}

void Pexilo::SendEventPromoClick(std::string_view promoTargetAppName, std::string_view placement)
{
    PexiloManager::SendEventPromoClick(promoTargetAppName, placement);
}

void Pexilo::LevelStart(int level, std::string_view context)
{
    PexiloManager::LevelStart(level, context);
}

void Pexilo::LevelComplete(int level, std::string_view context)
{
    PexiloManager::LevelComplete(level, context);
}

void Pexilo::LevelFail(int level, std::string_view context)
{
    PexiloManager::LevelFail(level, context);
}

void Pexilo::StageStart(int level, int stage, std::string_view context)
{
    PexiloManager::StageStart(level, stage, context);
}

void Pexilo::StageComplete(int level, int stage, std::string_view context)
{
    PexiloManager::StageComplete(level, stage, context);
}

void Pexilo::StageFail(int level, int stage, std::string_view context)
{
    PexiloManager::StageFail(level, stage, context);
}

void Pexilo::SoftIncome(int amount, int total, std::string_view place)
{
    PexiloManager::SoftIncome(amount, total, place);
}

void Pexilo::SoftOutcome(int amount, int total, std::string_view place)
{
    PexiloManager::SoftOutcome(amount, total, place);
}

void Pexilo::HardIncome(int amount, int total, std::string_view place)
{
    PexiloManager::HardIncome(amount, total, place);
}

void Pexilo::HardOutcome(int amount, int total, std::string_view place)
{
    PexiloManager::HardOutcome(amount, total, place);
}

void Pexilo::ShowBanner()
{
    PexiloManager::ShowBanner();
}

void Pexilo::HideBanner()
{
    PexiloManager::HideBanner();
}

void Pexilo::StopBannerAutoRefresh()
{
    PexiloSpace::PexiloAds::StopBannerAutoRefresh();
}

void Pexilo::StartBannerAutoRefresh()
{
    PexiloSpace::PexiloAds::StartBannerAutoRefresh();
}

bool Pexilo::ShowInterstitial(std::string_view placement)
{
    // No callback here: the return value is the only answer the caller gets.
    return PexiloManager::ShowInterstitial(placement);
}

bool Pexilo::ShowInterstitial(std::string_view placement, std::function<void(bool)> onInterstitialCallback)
{
    // The callback is taken by value and moved on, so the caller's std::function is not copied a
    // second time here.
    return PexiloManager::ShowInterstitial(placement, std::move(onInterstitialCallback));
}

bool Pexilo::InterstitialAvailable(std::string_view placement)
{
    return PexiloManager::InterstitialAvailable(placement);
}

bool Pexilo::RewardedAvailable(std::string_view placement)
{
    return PexiloManager::RewardedAvailable(placement);
}

void Pexilo::RewardedButtonActive(std::string_view placement)
{
    // Sends an event only; it shows no ad.
    PexiloManager::RewardedButtonActive(placement);
}

void Pexilo::ShowRewarded(std::string_view placement, std::function<void(bool)> onRewardedCallback)
{
    PexiloManager::ShowRewarded(placement, std::move(onRewardedCallback));
}

void Pexilo::ShowRatePopup()
{
    PexiloManager::ShowRatePopup();
}

void Pexilo::ShowGDPRPopup()
{
    PexiloSpace::GdprPopup::ShowPopup();
}

engine::Routine Pexilo::GetServerTime(std::function<void(std::int64_t)> onServerTime)
{
    return PexiloManager::GetServerTime(std::move(onServerTime));
}

void Pexilo::LogGameLoadTime()
{
    PexiloManager::LogGameLoadTime();
}

void Pexilo::CrashReportKey(std::string_view key, std::string_view value)
{
    PexiloManager::CrashReportKey(key, value);
}
