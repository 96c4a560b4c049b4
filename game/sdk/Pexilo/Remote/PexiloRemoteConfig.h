#pragma once

#include "engine/core/Routine.h"
#include "engine/serialize/SerializableMap.h"
#include "game/sdk/Pexilo/Remote/PexiloAdsConfig.h"
#include "game/sdk/Pexilo/Remote/PexiloAdsInternals.h"
#include "game/sdk/Pexilo/Remote/PexiloAdsPlacments.h"
#include "game/sdk/Pexilo/Remote/PexiloGameInternals.h"
#include "game/sdk/Pexilo/Remote/PexiloGameSettings.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteJSONConfig.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class WebRequest;
}

namespace PexiloSpace
{

// The SDK's remote configuration: the blocks of the document in force and the routine that loads it. At its
// start the routine applies the copy cached by the last download (else the copy shipped in content/sdk), then
// asks the configuration server which document applies to this device, downloads, applies and caches it.
// Every ending, success or failure, raises `initialized`, so the SDK always starts: with the downloaded, the
// cached, the shipped or the built-in values. Without a configuration server ("serverBaseUrl" empty in the
// build settings) nothing is sent.
//
// The state is the current engine's (one per engine, made on first use), read through Current(); it is
// written on the main thread only, by the routine and the ad-timing override.
class PexiloRemoteConfig
{
public:
    static PexiloRemoteConfig& Current();

    // --- the configuration in force
    PexiloRemoteJSONConfig remoteJsonConfig;
    PexiloGameSettings gameSettings;
    PexiloGameInternals gameInternalSettings;
    PexiloAdsConfig adsConfig;
    PexiloAdsInternals adsInternalSettings;
    std::optional<std::vector<PexiloAdsPlacments>> adsPlacmentSettings;
    // The downloaded document's version; empty until a download succeeds.
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    // The country the server assigned to the device.
    std::string country;
    // Raised at the end of every path of the routine; never cleared.
    bool initialized = false;

    // --- loading
    // The configuration server's address from the build settings ("serverBaseUrl", ending in "/"); empty when
    // none is set, and then nothing is sent to it.
    static const std::string& ServerBaseUrl();
    // The whole load, hosted by the SDK core's component; ends with `initialized` raised.
    static engine::Routine RemoteConfigRoutine();
    // Applies the cached document, else the shipped one; with neither the built-in values stay.
    static void LoadLocalGameConfig(const std::string& gameId, const std::string& version);
    // Writes the cache file: the document text exactly as it came.
    static void EmbedConfig(std::string_view jsonString, const std::string& gameId);
    // The version request's address (values joined as they are).
    static std::string BuildRemoteConfigUrl();
    static std::string GetRemoteConfigUrl() { return BuildRemoteConfigUrl(); }
    // One GET with the platform's default time-out, the bearer header when `useAuth`; calls exactly one of the
    // two with the body or with why it failed.
    static engine::Routine GetRemoteConfig(std::string url, bool useAuth, std::function<void(std::string)> onSuccess,
                                           std::function<void(std::string)> onError);
    // True unless the request ended in success.
    static bool IsWebRequestError(const engine::WebRequest& request);
    // "GameConfig_" + game id + "_" + build version: the cache file's name in the data folder, and the shipped
    // copy's in content/sdk (with ".json").
    static std::string GameConfigName(std::string_view gameId, std::string_view version);
    static std::string ShippedGameConfigPath(std::string_view gameId, std::string_view version);

    // --- ad timings: the first country tier holding `adsGameCountry` or, else, the first campaign keyword found
    // in `searchInCampaign` (letter case ignored), entry by entry, overrides the timings it names of `adsConfig`.
    static void UpdateAdTimingSettings(const PexiloAdsConfig& config, std::string_view searchInCampaign,
                                       std::string_view adsGameCountry);
    static bool TryUpdateCountrySettings(const engine::SerializableMap<std::string, CountryTier>& countries,
                                         std::string_view adsGameCountry);
    static bool TryUpdateCampaignSettings(
        const engine::SerializableMap<std::string, std::optional<PexiloAdsTimingConfig>>& campaigns,
        std::string_view searchInCampaign);
    static void UpdateAdsConfigTimes(const PexiloAdsTimingConfig& newAdsTimings);
    static bool IsCampaignSetInGameSettings(std::string_view campaignKeyword, std::string_view campaignData);

    // --- the banner switch: the ad internals' banner text when the internals say to use it and it says true or
    // false; the internals' own switch otherwise.
    static bool GetBannerSettings();
    static bool BannerSettingsResolver(const PexiloGameInternals& internals, const PexiloAdsInternals& adsInternals);

    static bool IsGdprEnabled() { return Current().gameInternalSettings.gdpr_enabled; }
    static bool IsGdprForEurope() { return Current().gdpr; }
    static bool IsNotUserConsentSet() { return IsGdprEnabled() && IsGdprForEurope(); }

private:
    // Steps a to c of applying a document: the blocks, the texts and the game's block.
    void Apply(const PexiloRemoteJSONConfig& document);
};

} // namespace PexiloSpace
