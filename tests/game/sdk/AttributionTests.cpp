// The attribution glue: the attribution SDK's start, the polls on real time, what one attribution found stores
// (core, settings file, every later event), "conversion_data" and the campaign's ad timings.

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFiles.h"
#include "engine/testing/ScriptedAttributionSdk.h"
#include "game/sdk/Pexilo/Attribution/PexiloAttribution.h"
#include "game/sdk/Pexilo/PexiloConfig.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"
#include "tests/game/sdk/CoreFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using PexiloSpace::PexiloAttribution;
using PexiloSpace::PexiloManager;
using PexiloSpace::PexiloRemoteConfig;

namespace
{

// Must equal the adjust_id in the document below, since the tests expect the token to travel from
// there into the attribution SDK's configuration.
constexpr std::string_view AppToken = "attribution-app-token";

// A remote document naming the attribution app token, with ad timings overridden for "promo" campaigns.
constexpr std::string_view Document = R"({"game_settings": {"adjust_id": "attribution-app-token"},
  "ad_config": {"after_start": 30, "additional_time_settings": [{"Campaigns": {"promo": {"after_start": 20}}}]}})";

// An attribution with no install referrer and no cost. Its network, campaign and creative are
// therefore used as they are; tests that need more set the other fields on the copy they get.
engine::AttributionData Paid()
{
    engine::AttributionData data;
    data.adid = "adid-1";
    data.network = "Facebook Installs";
    data.adgroup = "group-1";
    data.campaign = "campaign-1";
    data.creative = "creative-1";
    data.trackerToken = "tok-1";
    return data;
}

// The SDK over the document, its attribution SDK scripted before the start; times are real seconds since the
// glue started the attribution SDK (the frame after the core came up).
class AttributionTest : public Quorvane::Tests::Sdk::CoreFixture
{
protected:
    // What is scripted here has to be set before Start(), because the device id is asked for as
    // soon as the attribution SDK runs.
    engine::testing::ScriptedAttributionSdk& Scripted() { return engine.Attribution(); }

    // Puts the document where the SDK looks for its cached configuration, starts the SDK, and
    // steps until the attribution SDK has been started. The ASSERT macros return from this helper
    // only, so after a failure here the calling test still runs on.
    void Start()
    {
        // The file name is made of the game id and the application version, so the document is
        // found only under exactly this name.
        const std::string cache =
            PexiloRemoteConfig::GameConfigName(PexiloConfig::gameId(), engine::Application::Version());
        ASSERT_TRUE(engine::DataFiles::WriteText(cache, Document).Ok());
        StartSdk();
        // The start comes some frames after the core is up. The limit of ten frames turns a start
        // that never comes into a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 10 && Scripted().starts.empty(); ++frame)
            engine.Step();
        ASSERT_EQ(Scripted().starts.size(), 1u) << engine.DumpLogs();
        // The zero point for every time given to StepTo.
        _started = engine::Time::UnscaledTimeAsDouble();
    }
    // Takes a point in time since the start, not a duration, and stops on the first frame at or
    // after it. A time already passed steps nothing, and the stop may be late by up to a frame, so
    // callers keep their distance from the moment they test.
    void StepTo(double seconds)
    {
        while (engine::Time::UnscaledTimeAsDouble() - _started < seconds)
            engine.Step();
    }
    // Started, with the attribution found on the first poll.
    void StartAndFind(const engine::AttributionData& attribution)
    {
        Scripted().attribution = attribution;
        Start();
        // The first poll comes at 5 s and the second would come at 10 s, so at 6 s exactly one has
        // been made.
        StepTo(6.0);
        ASSERT_EQ(Scripted().attributionReads, 1);
    }
    nlohmann::json SavedSettings() { return nlohmann::json::parse(SettingsFile()); }

    // The six stored values: in the core, in the settings file, and in the record of the next event.
    void ExpectStored(const std::vector<std::string>& six)
    {
        // The order is source, campaign, creative, tracker, external device id, source app id. All
        // three comparisons use it, while the names differ: the file writes externalDeviceId and
        // the event record external_device_id.
        const std::vector<std::string> core = {PexiloManager::source(),           PexiloManager::campaign(),
                                               PexiloManager::creative(),         PexiloManager::tracker(),
                                               PexiloManager::externalDeviceId(), PexiloManager::sourceAppId()};
        EXPECT_EQ(core, six);
        const nlohmann::json file = SavedSettings();
        EXPECT_EQ((std::vector<std::string>{file["source"], file["campaign"], file["creative"], file["tracker"],
                                            file["externalDeviceId"], file["sourceAppId"]}),
                  six);
        // A fresh event is needed because the record carries the values held at the time of
        // sending. The first "probe" is the one read, so a second call in the same test would look
        // at the old record again.
        PexiloManager::SendEvent("probe", "");
        const nlohmann::json record = nlohmann::json::parse(Events("probe").at(0).arguments.at(1));
        EXPECT_EQ((std::vector<std::string>{record["source"], record["campaign"], record["creative"], record["tracker"],
                                            record["external_device_id"], record["source_app_id"]}),
                  six);
    }

private:
    double _started = 0.0;
};

// An install referrer, and the source, campaign and creative that must be stored when it comes
// with the attribution from Paid().
struct ReferrerCase
{
    const char* name;
    const char* referrer;
    const char* source;
    const char* campaign;
    const char* creative;
};

// A fixture class has one parameter type, so each table of cases has a class of its own over the
// shared AttributionTest.
class AttributionReferrerTest : public AttributionTest, public ::testing::WithParamInterface<ReferrerCase>
{
};

class AttributionBadReferrerTest : public AttributionTest, public ::testing::WithParamInterface<const char*>
{
};

struct TimingCase
{
    const char* name;
    const char* campaign;
    const char* referrer;
    // The expected after_start once the attribution is found: 30 is the document's general value,
    // 20 the one for "promo" campaigns.
    int afterStart;
};

class AttributionTimingTest : public AttributionTest, public ::testing::WithParamInterface<TimingCase>
{
};

struct ConversionCase
{
    const char* name;
    // The dictionary from which the source and campaign are taken; the event itself carries a
    // separate raw text.
    std::map<std::string, std::string> data;
    const char* source;
    const char* campaign;
};

class ConversionDataTest : public AttributionTest, public ::testing::WithParamInterface<ConversionCase>
{
};

} // namespace

TEST_F(AttributionTest, TheGlueStartsTheAttributionSdkOnceTheCoreIsUp)
{
    // The first two reads find no device id, so the third, about one second after the start, is
    // the first to succeed.
    Scripted().deviceIdMissingReads = 2;
    Start();
    EXPECT_EQ(Scripted().sessionParameters, (engine::PartnerParameters{{"app_version", PexiloManager::appVersion()}}));
    EXPECT_EQ(Contexts("attribution_start"), std::vector<std::string>{std::string(AppToken)});
    const engine::AttributionConfig& config = Scripted().starts.at(0);
    EXPECT_EQ(config.appToken, AppToken);
    EXPECT_EQ(config.environment, engine::AttributionEnvironment::Production);
    EXPECT_TRUE(config.costDataInAttribution);
    EXPECT_TRUE(config.sendInBackground);
    EXPECT_EQ(config.externalDeviceId, PexiloManager::deviceId());

    EXPECT_EQ(PexiloManager::externalDeviceId(), "");
    // One read is made at the start and the next at 0.5 s, which gives 1 read by 0.4 s and 3 by
    // 1.1 s.
    StepTo(0.4);
    EXPECT_EQ(Scripted().deviceIdReads, 1) << "asked again every 0.5 s";
    StepTo(1.1);
    EXPECT_EQ(Scripted().deviceIdReads, 3);
    EXPECT_EQ(PexiloManager::externalDeviceId(), Scripted().deviceId);
    // The field in the file is filled only when an attribution is found, with that attribution's
    // adid, as ExpectStored checks.
    EXPECT_EQ(SavedSettings()["externalDeviceId"], "") << "the device id is kept in memory only";
    StepTo(3.0);
    // Finding the id ends the asking; at one read every half second there would be far more by
    // now.
    EXPECT_EQ(Scripted().deviceIdReads, 3);
}

TEST_F(AttributionTest, WithoutAnAttributionThePollsGoOnEveryThirtySecondsAndSendNothing)
{
    Start();
    // The poll times: 5 s, then pauses of 5, 10, 15, 20, 25, 30, 30, ...
    const std::vector<double> polls = {5, 10, 20, 35, 55, 80, 110, 140, 170, 200};
    // Checking half a second before and after pins each poll to its time. For the fourth one, due
    // at 35 s, the count is 3 at 34.5 s and 4 at 35.5 s.
    for (std::size_t i = 0; i < polls.size(); ++i)
    {
        SCOPED_TRACE(polls[i]);
        StepTo(polls[i] - 0.5);
        EXPECT_EQ(Scripted().attributionReads, static_cast<int>(i));
        StepTo(polls[i] + 0.5);
        EXPECT_EQ(Scripted().attributionReads, static_cast<int>(i) + 1);
    }
    EXPECT_TRUE(Events("conversion_data").empty());
    EXPECT_EQ(PexiloManager::source(), "");
}

TEST_F(AttributionTest, AnAttributionOnTheThirdPollCarriesTryCountTwoAndEndsThePolls)
{
    Scripted().attribution = Paid();
    // The polls at 5 s and 10 s come back empty and the one at 20 s succeeds. The tryCount sent is
    // the number of polls that failed before it, hence 2, and 0 when the first poll finds the
    // attribution.
    Scripted().attributionMissingReads = 2;
    Start();
    StepTo(19.5);
    EXPECT_TRUE(Events("conversion_data").empty());
    StepTo(20.5);
    const std::vector<std::string> sent = Contexts("conversion_data");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(sent[0])["tryCount"], 2);
    // Without an attribution ten polls would have been made by this time, so a count of 3 shows
    // that they have stopped.
    StepTo(200.0);
    EXPECT_EQ(Scripted().attributionReads, 3);
    EXPECT_EQ(Events("conversion_data").size(), 1u);
}

TEST_P(AttributionReferrerTest, TheInstallReferrerNamesTheSourceCampaignAndCreative)
{
    const ReferrerCase& c = GetParam();
    engine::AttributionData attribution = Paid();
    attribution.fbInstallReferrer = c.referrer;
    StartAndFind(attribution);
    EXPECT_EQ(Events("conversion_data").size(), 1u);
    // The last three values come from the attribution itself, whatever the referrer says: tracker
    // token, adid and ad group.
    ExpectStored({c.source, c.campaign, c.creative, "tok-1", "adid-1", "group-1"});
}

// An empty referrer leaves the attribution's own values in place. A referrer that is an object
// replaces all three, and a member it lacks becomes an empty text rather than falling back to the
// attribution. The platform "unknown" becomes "fb_unknown", but the comparison is exact, so
// "Unknown" is kept as it is.
INSTANTIATE_TEST_SUITE_P(Referrers, AttributionReferrerTest,
                         ::testing::Values(ReferrerCase{"none", "", "Facebook Installs", "campaign-1", "creative-1"},
                                           ReferrerCase{"unknown_platform",
                                                        R"({"fb_install_referrer_publisher_platform": "unknown",
                         "fb_install_referrer_campaign_group_name": "cg", "fb_install_referrer_adgroup_name": "ag"})",
                                                        "fb_unknown", "cg", "ag"},
                                           ReferrerCase{"named_platform",
                                                        R"({"fb_install_referrer_adgroup_name": "ag", "other": 1,
                         "fb_install_referrer_publisher_platform": "instagram",
                         "fb_install_referrer_campaign_group_name": "cg"})",
                                                        "instagram", "cg", "ag"},
                                           ReferrerCase{"platform_in_other_case",
                                                        R"({"fb_install_referrer_publisher_platform": "Unknown"})",
                                                        "Unknown", "", ""},
                                           ReferrerCase{"no_members", "{}", "", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(AttributionBadReferrerTest, AReferrerThatIsNoJsonObjectEndsThisRunsHandling)
{
    engine::AttributionData attribution = Paid();
    // This campaign would switch after_start to 20, so the 30 expected below shows that the ad
    // timings were not touched either.
    attribution.campaign = "promo";
    attribution.fbInstallReferrer = GetParam();
    StartAndFind(attribution);
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "install referrer")) << engine.DumpLogs();
    StepTo(200.0);
    EXPECT_EQ(Scripted().attributionReads, 1) << "found is found: no more polls";
    EXPECT_TRUE(Events("conversion_data").empty());
    EXPECT_EQ(PexiloRemoteConfig::Current().adsConfig.after_start, 30);
    EXPECT_EQ(PexiloManager::source(), "");
    EXPECT_EQ(PexiloManager::campaign(), "");
    // The whole text of the file is compared with that of a fresh start, so a change to any other
    // setting would fail as well.
    EXPECT_EQ(SettingsFile(), FreshSettings(PexiloManager::deviceId())) << "nothing stored";
}

// The first text cannot be parsed; the other two are valid JSON, an array and a string, but not
// objects.
INSTANTIATE_TEST_SUITE_P(Referrers, AttributionBadReferrerTest, ::testing::Values("{broken", "[1]", "\"text\""));

TEST_F(AttributionTest, ANetworkEqualToTheStoredSourceIsNotSentOrStoredAgain)
{
    // The stored source equals the network from Paid(), while the campaign differs. A campaign
    // that stays "old-campaign" therefore proves that the attribution was skipped, not stored
    // again with equal values.
    WriteSettingsFile(R"({"deviceId": "d", "source": "Facebook Installs", "campaign": "old-campaign"})");
    engine::AttributionData attribution = Paid();
    attribution.campaign = "promo";
    StartAndFind(attribution);
    StepTo(200.0);
    // The attribution still counts as found, so the polls end even though nothing is sent.
    EXPECT_EQ(Scripted().attributionReads, 1);
    EXPECT_TRUE(Events("conversion_data").empty());
    EXPECT_EQ(PexiloManager::campaign(), "old-campaign");
    EXPECT_EQ(SavedSettings()["campaign"], "old-campaign");
    EXPECT_EQ(PexiloRemoteConfig::Current().adsConfig.after_start, 30);
}

// The event's context is compared as text, so the order of the keys and the lack of spaces matter,
// not only the values. The referrer goes in as a string with its quotes escaped, not as a nested
// object, and tryCount comes last.
TEST_F(AttributionTest, ConversionDataIsTheAttributionsCompactJsonInItsOrder)
{
    engine::AttributionData attribution = Paid();
    attribution.clickLabel = "label";
    attribution.trackerName = "Facebook::Campaign";
    attribution.costType = "CPI";
    attribution.costAmount = 1.25;
    attribution.costCurrency = "USD";
    attribution.fbInstallReferrer = R"({"fb_install_referrer_publisher_platform":"facebook"})";
    StartAndFind(attribution);
    EXPECT_EQ(Contexts("conversion_data"),
              std::vector<std::string>{
                  R"({"adid":"adid-1","network":"Facebook Installs","adgroup":"group-1","campaign":"campaign-1",)"
                  R"("creative":"creative-1","clickLabel":"label","trackerName":"Facebook::Campaign",)"
                  R"("trackerToken":"tok-1","costType":"CPI","costAmount":1.25,"costCurrency":"USD",)"
                  R"("fbInstallReferrer":"{\"fb_install_referrer_publisher_platform\":\"facebook\"}","tryCount":0})"});
}

// No key is left out when its value is missing: texts are sent empty, and the cost amount as a
// plain 0.
TEST_F(AttributionTest, ConversionDataWithoutACostCarriesZero)
{
    StartAndFind(Paid());
    EXPECT_EQ(Contexts("conversion_data"),
              std::vector<std::string>{
                  R"({"adid":"adid-1","network":"Facebook Installs","adgroup":"group-1","campaign":"campaign-1",)"
                  R"("creative":"creative-1","clickLabel":"","trackerName":"","trackerToken":"tok-1","costType":"",)"
                  R"("costAmount":0,"costCurrency":"","fbInstallReferrer":"","tryCount":0})"});
}

TEST_P(AttributionTimingTest, TheAttributionsCampaignChoosesTheAdTimings)
{
    const TimingCase& c = GetParam();
    engine::AttributionData attribution = Paid();
    attribution.campaign = c.campaign;
    attribution.fbInstallReferrer = c.referrer;
    Scripted().attribution = attribution;
    Start();
    // Until the first poll no campaign is known, so the general value holds for every case.
    EXPECT_EQ(PexiloRemoteConfig::Current().adsConfig.after_start, 30);
    StepTo(6.0);
    EXPECT_EQ(PexiloRemoteConfig::Current().adsConfig.after_start, c.afterStart);
}

// The keyword may stand anywhere in the campaign and in any case: "promo" is found in
// "Summer_Promo_RU", which gives 20.
INSTANTIATE_TEST_SUITE_P(Campaigns, AttributionTimingTest,
                         ::testing::Values(TimingCase{"keyword_in_campaign", "Summer_Promo_RU", "", 20},
                                           TimingCase{"no_keyword", "Summer_Sale", "", 30},
                                           // The attribution's own campaign counts, not the referrer's campaign group.
                                           TimingCase{"referrer_group_ignored", "Summer_Sale",
                                                      R"({"fb_install_referrer_campaign_group_name": "promo"})", 30},
                                           TimingCase{"referrer_with_keyword_campaign", "promo",
                                                      R"({"fb_install_referrer_campaign_group_name": "group"})", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttributionTest, AFailedSettingsWriteIsDroppedSilentlyAndTheValuesStayForTheRun)
{
    // A folder where the settings file would be: every write of it fails.
    std::filesystem::create_directory(std::filesystem::path(engine.DataFolder()) / PexiloManager::SettingsFileName);
    StartAndFind(Paid());
    // Two writes fail in this test, the start-up's and the attribution's, and only the first
    // leaves a message. A count of 2 would mean that the attribution's write reports its failure
    // too.
    const int writeErrors = static_cast<int>(std::count_if(
        engine.Logs().Entries().begin(), engine.Logs().Entries().end(),
        [](const engine::LogEntry& entry) { return entry.message.starts_with("Setting save exception: "); }));
    EXPECT_EQ(writeErrors, 1) << "only the start-up's own save reports it\n" << engine.DumpLogs();
    // The values in memory do not depend on the write, and neither does sending the event.
    EXPECT_EQ(PexiloManager::source(), "Facebook Installs");
    EXPECT_EQ(PexiloManager::sourceAppId(), "group-1");
    EXPECT_EQ(Events("conversion_data").size(), 1u);
}

// Hands over the conversion data directly, with no attribution involved, so it needs only StartSdk
// and no document. The raw text is sent unchanged, and the dictionary decides what is stored, both
// in memory and in the settings file.
TEST_P(ConversionDataTest, ConversionDataSetsTheSourceAndCampaignItNames)
{
    const ConversionCase& c = GetParam();
    // Stored values that differ from those in the cases show which of them a dictionary replaces
    // and which it leaves alone.
    WriteSettingsFile(R"({"deviceId": "d", "source": "stored-source", "campaign": "stored-campaign"})");
    StartSdk();
    PexiloManager::SendConversionData(c.data, "raw-conversion");
    engine.Step();
    EXPECT_EQ(Contexts("conversion_data"), std::vector<std::string>{"raw-conversion"});
    EXPECT_EQ(PexiloManager::source(), c.source);
    EXPECT_EQ(PexiloManager::campaign(), c.campaign);
    EXPECT_EQ(SavedSettings()["source"], c.source);
    EXPECT_EQ(SavedSettings()["campaign"], c.campaign);
}

// media_source wins over af_status, which is used only when the former is absent. A key that is
// missing altogether leaves the stored value, so the empty dictionary changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Dictionaries, ConversionDataTest,
    ::testing::Values(
        ConversionCase{
            "media_source_first", {{"media_source", "ms"}, {"af_status", "Non-organic"}, {"campaign", "c"}}, "ms", "c"},
        ConversionCase{"status_without_media_source", {{"af_status", "Organic"}}, "Organic", "stored-campaign"},
        ConversionCase{"neither", {}, "stored-source", "stored-campaign"}),
    [](const auto& info) { return std::string(info.param.name); });
