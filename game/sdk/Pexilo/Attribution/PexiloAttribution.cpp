/*
 * Starts the attribution SDK with the app token from the remote configuration and hands what it
 * finds to the SDK core. Init puts the component on a persistent object and starts one routine,
 * which waits for the core and then starts two more: one fetches the device id, the other polls
 * for the attribution. A found attribution goes through SendAttributionToPexilo, which stores it
 * through PexiloManager, reports it and updates the ad timings.
 */
#include "game/sdk/Pexilo/Attribution/PexiloAttribution.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/NativePlatform.h"
#include "engine/serialize/JsonRecordReader.h"
#include "engine/serialize/JsonRecordWriter.h"
#include "game/sdk/Pexilo/Attribution/AttributionRawData.h"
#include "game/sdk/Pexilo/Attribution/FbInstallReferrerData.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"

#include <optional>
#include <string>

namespace PexiloSpace
{

namespace
{
struct AttributionState
{
    engine::Ref<PexiloAttribution> instance;
};

AttributionState& State()
{
    return engine::Engine::Current().Part<AttributionState>();
}

engine::IAttributionSdk& Sdk()
{
    return engine::NativePlatform::Attribution();
}
} // namespace

void PexiloAttribution::Init()
{
    engine::GameObject& object =
        engine::Engine::Current().Scenes().PersistentScene().CreateGameObject(std::string(ObjectName));
    PexiloAttribution& glue = object.AddComponent<PexiloAttribution>();
    State().instance = &glue;
    glue.StartRoutine(StartAttributionRoutine(glue));
}

PexiloAttribution* PexiloAttribution::instance()
{
    return State().instance.Get();
}

engine::Routine PexiloAttribution::StartAttributionRoutine(PexiloAttribution& instance)
{
    // Init is called before the core sets `initialized`; without this wait the event below could
    // go out before the core is up.
    while (!PexiloManager::initialized())
        co_await engine::NextFrame{};

    Sdk().AddSessionCallbackParameter("app_version", PexiloManager::appVersion());
    const std::string& appToken = PexiloRemoteConfig::Current().gameSettings.adjust_id;
    PexiloManager::SendEvent("attribution_start", appToken);

    engine::AttributionConfig config;
    config.appToken = appToken;
    config.environment = engine::AttributionEnvironment::Production;
    config.costDataInAttribution = true;
    config.externalDeviceId = PexiloManager::deviceId();
    config.sendInBackground = true;
    Sdk().Start(config);

    // Neither routine waits for the other: a device id that never comes does not hold up the
    // polling.
    instance.StartRoutine(instance.GetAttributionIdAsync());
    instance.StartRoutine(instance.TryToGettAttribution());
}

engine::Routine PexiloAttribution::GetAttributionIdAsync()
{
    std::string id = Sdk().DeviceId();
    while (id.empty())
    {
        co_await engine::WaitForSecondsRealtime{DeviceIdRetrySeconds};
        id = Sdk().DeviceId();
    }
    // In memory only: the settings file takes the attribution's own device id when one is stored.
    PexiloManager::externalDeviceId() = id;
}

engine::Routine PexiloAttribution::TryToGettAttribution()
{
    // Counts only the polls that found nothing: an attribution found on the third poll, 20 s after
    // the start, reports 2.
    int tryCount = 0;
    double pause = FirstPollSeconds;
    co_await engine::WaitForSecondsRealtime{FirstPollSeconds};
    for (;;)
    {
        if (const std::optional<engine::AttributionData> attribution = Sdk().Attribution())
        {
            // Handled once per run, and only when it tells something new.
            if (PexiloManager::source() != attribution->network)
                SendAttributionToPexilo(*attribution, tryCount);
            co_return;
        }
        ++tryCount;
        // The pause is used before it grows, so the first two polls are 5 s apart; the growth
        // stops at 30, since 25 still passes the test below and 30 does not.
        co_await engine::WaitForSecondsRealtime{pause};
        if (pause < LongestPauseSeconds)
            pause += PauseStepSeconds;
    }
}

void PexiloAttribution::SendAttributionToPexilo(const engine::AttributionData& attribution, int tryCount)
{
    // Without an install referrer the SDK's own network, campaign and creative are stored; with
    // one, the referrer's three names take their places. Tracker token, device id and ad group
    // come from the SDK in both cases.
    if (attribution.fbInstallReferrer.empty())
    {
        PexiloManager::SendAttribution(attribution.network, attribution.campaign, attribution.creative,
                                       attribution.trackerToken, attribution.adid, attribution.adgroup);
    }
    else
    {
        FbInstallReferrerData referrer;
        if (!engine::JsonRecordReader::ReadRecord(attribution.fbInstallReferrer, referrer, "fbInstallReferrer"))
        {
            engine::Log::Warning("[ATTRIBUTION] The install referrer is not a JSON object: the attribution is not "
                                 "stored or reported in this run");
            // The return also skips the ad timing update at the end.
            return;
        }
        // Only the exact text "unknown" is renamed, to "fb_unknown"; other texts pass as they are.
        // The choice below yields a temporary string that lives until the call returns, and
        // SendAttribution copies its views before that.
        const std::string& platform = referrer.fb_install_referrer_publisher_platform;
        PexiloManager::SendAttribution(
            platform == "unknown" ? "fb_unknown" : platform, referrer.fb_install_referrer_campaign_group_name,
            referrer.fb_install_referrer_adgroup_name, attribution.trackerToken, attribution.adid, attribution.adgroup);
    }

    // The event gets the SDK's own values, not the referrer's names that were stored above; the
    // referrer travels along as its raw text.
    AttributionRawData raw;
    raw.adid = attribution.adid;
    raw.network = attribution.network;
    raw.adgroup = attribution.adgroup;
    raw.campaign = attribution.campaign;
    raw.creative = attribution.creative;
    raw.clickLabel = attribution.clickLabel;
    raw.trackerName = attribution.trackerName;
    raw.trackerToken = attribution.trackerToken;
    raw.costType = attribution.costType;
    raw.costAmount = attribution.costAmount.value_or(0.0);
    raw.costCurrency = attribution.costCurrency;
    raw.fbInstallReferrer = attribution.fbInstallReferrer;
    raw.tryCount = tryCount;
    PexiloManager::SendEvent("conversion_data", engine::JsonRecordWriter::Write(raw));

    const PexiloRemoteConfig& remote = PexiloRemoteConfig::Current();
    PexiloRemoteConfig::UpdateAdTimingSettings(remote.adsConfig, attribution.campaign, remote.country);
}

} // namespace PexiloSpace
