/*
 * Loads the remote configuration in layers and answers questions about the result. A local
 * document is applied first, then two requests follow: one asks the server for a document address,
 * the other fetches that document, which replaces the local blocks and is saved for the next
 * start. Everything lands in the engine-wide object that Current() returns, so the static methods
 * share it without being handed an instance. The ad timing overrides run after the blocks are in
 * place, because they edit the copy held there. A failed download is logged and leaves what was
 * applied earlier in force.
 */
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/WebRequest.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/JsonRecordReader.h"
#include "engine/serialize/ProjectSettings.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Pexilo/PexiloConfig.h"
#include "game/sdk/Pexilo/Remote/RemoteConfigResponse.h"
#include "game/sdk/Pexilo/Remote/RemoteTextRules.h"
#include "game/sdk/Pexilo/Texts/PexiloLocalization.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace PexiloSpace
{

namespace
{
constexpr std::string_view DocumentName = "remote config";

} // namespace

PexiloRemoteConfig& PexiloRemoteConfig::Current()
{
    return engine::Engine::Current().Part<PexiloRemoteConfig>();
}

const std::string& PexiloRemoteConfig::ServerBaseUrl()
{
    // Static, because the method returns a reference and needs a lasting string to refer to when
    // the setting is absent.
    static const std::string none;
    const std::string* url = engine::ProjectSettings::Current().FindBuildText("serverBaseUrl");
    return url ? *url : none;
}

// Game id "g1" and version "1.2.0" give "GameConfig_g1_1.2.0". With the build version in the name,
// an updated game does not pick up the cache of the previous build and falls back to its own
// shipped copy.
std::string PexiloRemoteConfig::GameConfigName(std::string_view gameId, std::string_view version)
{
    std::string name = "GameConfig_";
    name += gameId;
    name += '_';
    name += version;
    return name;
}

std::string PexiloRemoteConfig::ShippedGameConfigPath(std::string_view gameId, std::string_view version)
{
    return "sdk/" + GameConfigName(gameId, version) + ".json";
}

engine::Routine PexiloRemoteConfig::RemoteConfigRoutine()
{
    const std::string gameId = PexiloConfig::gameId();
    // Runs before any request, so each early return below leaves the local values in force rather
    // than only the built-in ones.
    LoadLocalGameConfig(gameId, engine::Application::Version());

    if (ServerBaseUrl().empty())
    {
        engine::Log::Message("[REMOTECONFIG] no configuration server is set");
        Current().initialized = true;
        co_return;
    }

    // Stays none when the request fails, which keeps a failure apart from an empty body. The
    // callback may hold a reference to this local because the routine does not go on until the
    // request has ended.
    std::optional<std::string> answer;
    co_await GetRemoteConfig(
        BuildRemoteConfigUrl(), true, [&answer](std::string text) { answer = std::move(text); },
        [](const std::string& message) { engine::Log::Error("[REMOTECONFIG] 1st remote config error: " + message); });
    RemoteConfigResponse response;
    // An answer that reads well but names no document address counts as a failure too, since there
    // is nothing to fetch.
    if (!answer || !engine::JsonRecordReader::ReadDocument(*answer, response, "remote config version") ||
        response.url.empty())
    {
        engine::Log::Error("Problem with getting 1st remote config.");
        Current().initialized = true;
        co_return;
    }

    std::optional<std::string> text;
    // Sent without the bearer header: the address comes from the first answer, and the app token
    // goes only to the configuration server.
    co_await GetRemoteConfig(
        response.url, false, [&text](std::string body) { text = std::move(body); },
        [](const std::string& message) { engine::Log::Error("[REMOTECONFIG] 2nd remote config error: " + message); });
    PexiloRemoteJSONConfig document;
    if (!text || !engine::JsonRecordReader::ReadDocument(*text, document, DocumentName))
    {
        engine::Log::Error("Problem with getting 2nd remote config from URL: " + response.url);
        Current().initialized = true;
        co_return;
    }

    PexiloRemoteConfig& config = Current();
    config.Apply(document);
    config.version = document.version;
    // These flags and the country come from the first answer, not from the document; the local
    // load takes its flags from the document instead.
    config.debug = response.debug;
    config.mediation_debugger = response.mediation_debugger;
    config.gdpr = response.gdpr;
    config.country = response.country;
    // Must follow both Apply, which overwrites adsConfig and would undo the overrides, and the
    // country assignment, which the tiers are matched against.
    UpdateAdTimingSettings(config.adsConfig, PexiloManager::campaign(), config.country);
    // As received: a member that failed to read fails again at the next start, and is logged there too.
    EmbedConfig(*text, gameId);
    config.initialized = true;
}

engine::Routine PexiloRemoteConfig::GetRemoteConfig(std::string url, bool useAuth,
                                                    std::function<void(std::string)> onSuccess,
                                                    std::function<void(std::string)> onError)
{
    engine::WebRequestOptions options;
    if (useAuth)
        options.headers.push_back({"Authorization", "Bearer " + PexiloManager::appToken()});
    // The routine's own shared pointer keeps the request alive across the wait and while its text
    // is read.
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url, std::move(options));
    co_await request->Wait();
    if (IsWebRequestError(*request))
        onError("Error while fetching remote config from " + url + ": " + request->ErrorText());
    else
        onSuccess(std::string(request->Text()));
}

bool PexiloRemoteConfig::IsWebRequestError(const engine::WebRequest& request)
{
    return !request.IsSuccess();
}

std::string PexiloRemoteConfig::BuildRemoteConfigUrl()
{
    std::string url = ServerBaseUrl();
    url += "configs/version/";
    url += PexiloConfig::gameId();
    url += '/';
    url += engine::Application::Version();
    url += "?request_id=";
    // A new nine-digit number is drawn on each call, so two calls for the same device normally
    // give different addresses.
    url += std::to_string(engine::Random::Range(100000000, 900000000));
    url += "&device_idfa=";
    url += PexiloManager::deviceIDFA();
    url += "&device_id=";
    url += PexiloManager::deviceId();
    return url;
}

void PexiloRemoteConfig::LoadLocalGameConfig(const std::string& gameId, const std::string& version)
{
    const std::string name = GameConfigName(gameId, version);
    std::string text;
    const engine::DataFileResult<bool> exists = engine::DataFiles::Exists(name);
    if (!exists)
        engine::Log::Error("LoadLocalGameConfig exception: " + exists.error);
    else if (!exists.value)
        engine::Log::Message("Local GameConfig for version " + version + " not found");
    else if (engine::DataFileResult<std::string> read = engine::DataFiles::ReadText(name))
        text = std::move(read.value);
    else
        engine::Log::Error("LoadLocalGameConfig exception: " + read.error);

    // The shipped copy is looked up whenever the cache gave no text, whether the file was missing,
    // unreadable or empty.
    if (text.empty())
    {
        const std::string shipped = ShippedGameConfigPath(gameId, version);
        const auto* content = engine::Engine::Current().FindModule<engine::AssetDatabase>();
        if (content && content->Exists(shipped))
            text = content->ReadFile(shipped);
        else
            engine::Log::Message("Embedded GameConfig for version " + version + " not found");
    }
    if (text.empty())
        return;

    PexiloRemoteJSONConfig document;
    if (!engine::JsonRecordReader::ReadDocument(text, document, DocumentName))
    {
        engine::Log::Error("LoadLocalGameConfig Resources exception: " + name + " is not a JSON object");
        return;
    }
    PexiloRemoteConfig& config = Current();
    config.Apply(document);
    config.debug = document.debug;
    config.mediation_debugger = document.mediation_debugger;
    // The document holds this as text, so there are three outcomes: empty gives false, "TRUE"
    // gives true, and something like "yes" is logged and leaves the current value alone.
    if (document.gdpr.empty())
        config.gdpr = false;
    else if (const std::optional<bool> gdpr = ParseTrueOrFalse(document.gdpr))
        config.gdpr = *gdpr;
    else
        engine::Log::Error("LoadLocalGameConfig Resources exception: 'gdpr' is neither True nor False");
}

// Called only once the text has been read as a document, so a broken download does not replace a
// good cache. A failed write is logged and costs only the cache; the values in memory stay.
void PexiloRemoteConfig::EmbedConfig(std::string_view jsonString, const std::string& gameId)
{
    const engine::DataFileStatus written =
        engine::DataFiles::WriteText(GameConfigName(gameId, engine::Application::Version()), jsonString);
    if (!written)
        engine::Log::Error("Save exception: " + written.error);
}

// Blocks are replaced whole, not merged, so nothing from an earlier document survives in them.
// remoteJsonConfig keeps the document as read, while later ad timing overrides change adsConfig
// alone.
void PexiloRemoteConfig::Apply(const PexiloRemoteJSONConfig& document)
{
    remoteJsonConfig = document;
    PexiloLocalization::Setup(document.localization);
    PexiloManager::remoteConfig() = document.game_config;
    gameSettings = document.game_settings;
    gameInternalSettings = document.internals;
    adsConfig = document.ad_config;
    adsInternalSettings = document.ad_internals;
    adsPlacmentSettings = document.ads_placements;
}

void PexiloRemoteConfig::UpdateAdTimingSettings(const PexiloAdsConfig& config, std::string_view searchInCampaign,
                                                std::string_view adsGameCountry)
{
    // The walk reads the override list of `config`, which may be `adsConfig` itself: only its timings change.
    const std::vector<AdsConfiguration> entries = config.additional_time_settings;
    // The first match ends the walk, so overrides never add up. Within an entry countries win over
    // campaigns, but entry order comes first: a campaign match in entry 1 beats a country match in
    // entry 2.
    for (const AdsConfiguration& entry : entries)
        if (TryUpdateCountrySettings(entry.Countries, adsGameCountry) ||
            TryUpdateCampaignSettings(entry.Campaigns, searchInCampaign))
            return;
}

bool PexiloRemoteConfig::TryUpdateCountrySettings(const engine::SerializableMap<std::string, CountryTier>& countries,
                                                  std::string_view adsGameCountry)
{
    for (const auto& tier : countries.Items())
    {
        const std::vector<std::string>& codes = tier.value.Countries;
        // A tier that lists the country but has no timings is passed over, so a later tier with
        // the same code can still match.
        if (tier.value.Settings && std::find(codes.begin(), codes.end(), adsGameCountry) != codes.end())
        {
            UpdateAdsConfigTimes(*tier.value.Settings);
            return true;
        }
    }
    return false;
}

bool PexiloRemoteConfig::TryUpdateCampaignSettings(
    const engine::SerializableMap<std::string, std::optional<PexiloAdsTimingConfig>>& campaigns,
    std::string_view searchInCampaign)
{
    for (const auto& campaign : campaigns.Items())
        if (campaign.value && IsCampaignSetInGameSettings(campaign.key, searchInCampaign))
        {
            UpdateAdsConfigTimes(*campaign.value);
            return true;
        }
    return false;
}

// Writes to the shared adsConfig, whichever config the entries were read from. Presence decides,
// not the value, so an override of 0 is applied. With after_start 30 and between_interstitial 35,
// a tier naming only after_start 60 gives 60 and 35.
void PexiloRemoteConfig::UpdateAdsConfigTimes(const PexiloAdsTimingConfig& newAdsTimings)
{
    PexiloAdsConfig& ads = Current().adsConfig;
    if (newAdsTimings.after_first_start)
        ads.after_first_start = *newAdsTimings.after_first_start;
    if (newAdsTimings.after_start)
        ads.after_start = *newAdsTimings.after_start;
    if (newAdsTimings.after_rewarded)
        ads.after_rewarded = *newAdsTimings.after_rewarded;
    if (newAdsTimings.between_interstitial)
        ads.between_interstitial = *newAdsTimings.between_interstitial;
}

// The keyword is looked for inside the campaign text, not the reverse: "summer" matches
// "EU_Summer_2". The helper takes its arguments in the opposite order to this method.
bool PexiloRemoteConfig::IsCampaignSetInGameSettings(std::string_view campaignKeyword, std::string_view campaignData)
{
    return ContainsIgnoringCase(campaignData, campaignKeyword);
}

bool PexiloRemoteConfig::GetBannerSettings()
{
    const PexiloRemoteConfig& config = Current();
    return BannerSettingsResolver(config.gameInternalSettings, config.adsInternalSettings);
}

// Works only from its arguments, without the shared state. With the version switch on, banner text
// "False" gives false even if banner_enabled is true; blank text falls through to banner_enabled.
bool PexiloRemoteConfig::BannerSettingsResolver(const PexiloGameInternals& internals,
                                                const PexiloAdsInternals& adsInternals)
{
    if (internals.use_banner_version_settings)
        if (const std::optional<bool> banner = adsInternals.banner_enable())
            return *banner;
    return internals.banner_enabled;
}

} // namespace PexiloSpace
