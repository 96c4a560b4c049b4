// The remote configuration's rules: the ad-timing override, the banner switch and the tolerant reading of
// the document.

#include "engine/core/Log.h"
#include "engine/serialize/JsonRecordReader.h"
#include "engine/testing/TestEngine.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"

#include <gtest/gtest.h>
#include <string>

using namespace PexiloSpace;

namespace
{

// Tests three rules of the remote configuration on small JSON texts: which override entry changes
// the ad timings, which of two settings switches the banner, and what the reader keeps, skips or
// refuses. The text goes through Read into a document, which is either checked directly or has its
// ad settings copied into the shared PexiloRemoteConfig::Current() before the rule runs. A failed
// read is recorded as a test failure, but the document is still returned, so later checks then
// compare whatever it holds. The banner tests need no document and set the fields themselves.
PexiloRemoteJSONConfig Read(std::string_view text)
{
    PexiloRemoteJSONConfig document;
    EXPECT_TRUE(engine::JsonRecordReader::ReadDocument(text, document, "remote config")) << text;
    return document;
}

// Two override entries: US and CA in the first's tier, a "promo" and an empty-settings campaign; FR and a
// "winter" campaign in the second's.
constexpr std::string_view Overrides = R"({"ad_config": {
  "after_first_start": 1, "after_start": 2, "after_rewarded": 3, "between_interstitial": 4,
  "additional_time_settings": [
    {"Countries": {"empty": {"Settings": {"after_start": 99}},
                   "untimed": {"Countries": ["DE"]},
                   "tier1": {"Countries": ["US", "CA"], "Settings": {"after_start": 20}},
                   "tier1again": {"Countries": ["US"], "Settings": {"after_start": 21}}},
     "Campaigns": {"quiet": null, "promo": {"between_interstitial": 40, "after_rewarded": null}}},
    {"Countries": {"tier2": {"Countries": ["FR"], "Settings": {"after_first_start": 7, "after_rewarded": 8}}},
     "Campaigns": {"winter": {"after_start": 50}, "": {"after_start": 60}}}
  ]}})";

// One lookup and the four timings expected after it. The defaults 1, 2, 3 and 4 are the base
// values in Overrides, so a number that differs from them in a row is one the override changed.
struct TimingCase
{
    const char* name = "";
    const char* country = "";
    const char* campaign = "";
    int afterFirstStart = 1;
    int afterStart = 2;
    int afterRewarded = 3;
    int betweenInterstitial = 4;
};

class RemoteConfigTimingOverride : public ::testing::TestWithParam<TimingCase>
{
protected:
    engine::testing::TestEngine t;
};

} // namespace

// Only the timings named by the matching tier or campaign change; the others keep the document's
// base values. That is why all four are compared in every case.
TEST_P(RemoteConfigTimingOverride, TheFirstMatchOverridesTheTimingsItNames)
{
    const TimingCase& c = GetParam();
    PexiloRemoteConfig& config = PexiloRemoteConfig::Current();
    // The override writes into the settings it is given, so they are read afresh here. Values left
    // by an earlier case would otherwise be taken for base values.
    config.adsConfig = Read(Overrides).ad_config;
    PexiloRemoteConfig::UpdateAdTimingSettings(config.adsConfig, c.campaign, c.country);
    EXPECT_EQ(config.adsConfig.after_first_start, c.afterFirstStart);
    EXPECT_EQ(config.adsConfig.after_start, c.afterStart);
    EXPECT_EQ(config.adsConfig.after_rewarded, c.afterRewarded);
    EXPECT_EQ(config.adsConfig.between_interstitial, c.betweenInterstitial);
}

// For US with Summer_Promo_RU, "tier1" sets after_start to 20 and the search ends: "tier1again"
// would have given 21, and the "promo" campaign would have set between_interstitial to 40. For FR
// with winter_sale, tier2 gives 7 and 8 while after_start stays 2, as the winter campaign's 50
// isn't reached. WINTER_sale gives 50 and not 60 because "winter" stands before the empty keyword
// in the document.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigTimingOverride,
                         ::testing::Values(
                             // A tier holding the country wins, before the entry's campaigns and the later entries.
                             TimingCase{"CountryInATierList", "US", "Summer_Promo_RU", 1, 20, 3, 4},
                             TimingCase{"SecondCountryOfTheTier", "CA", "", 1, 20, 3, 4},
                             // Countries compare exactly: only the later entry's empty keyword matches.
                             TimingCase{"CountryCaseMatters", "us", "nothing", 1, 60, 3, 4},
                             // A tier without timings matches nothing, so the campaign decides: letter case ignored, a
                             // null timing keeps its value.
                             TimingCase{"TierWithoutTimingsMatchesNothing", "DE", "Summer_Promo_RU", 1, 2, 3, 40},
                             TimingCase{"CampaignKeywordIgnoringCase", "", "Summer_Promo_RU", 1, 2, 3, 40},
                             // The second entry is walked when the first finds nothing.
                             TimingCase{"LaterEntryCountry", "FR", "winter_sale", 7, 2, 8, 4},
                             TimingCase{"LaterEntryCampaign", "JP", "WINTER_sale", 1, 50, 3, 4},
                             // An empty keyword is found in every campaign text, the empty one too.
                             TimingCase{"EmptyKeywordMatchesAnyCampaign", "JP", "autumn", 1, 60, 3, 4},
                             TimingCase{"EmptyKeywordMatchesAnEmptyCampaign", "", "", 1, 60, 3, 4}),
                         [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

// The country and campaign would both match in Overrides, but this document has no
// additional_time_settings, so the 5 it read must survive.
TEST(RemoteConfigTimingOverrideAbsent, NoOverrideListChangesNothing)
{
    engine::testing::TestEngine t;
    PexiloRemoteConfig& config = PexiloRemoteConfig::Current();
    config.adsConfig = Read(R"({"ad_config": {"after_start": 5}})").ad_config;
    PexiloRemoteConfig::UpdateAdTimingSettings(config.adsConfig, "promo", "US");
    EXPECT_EQ(config.adsConfig.after_start, 5);
}

namespace
{
// The two banner settings differ in kind: the ad internals hold text, the game internals a bool. A
// row sets both, and the flag says whether the text is consulted at all.
struct BannerCase
{
    const char* name = "";
    bool useBannerVersionSettings = false;
    const char* adsBannerText = "";
    bool internalsBanner = true;
    bool expected = true;
};
class RemoteConfigBannerSwitch : public ::testing::TestWithParam<BannerCase>
{
protected:
    engine::testing::TestEngine t;
};
} // namespace

// The text is used only if the flag is set and it reads as true or false. In the remaining cases
// the result is the game internals' bool.
TEST_P(RemoteConfigBannerSwitch, TheAdInternalsTextDecidesOnlyWhenAskedAndReadable)
{
    const BannerCase& c = GetParam();
    PexiloRemoteConfig& config = PexiloRemoteConfig::Current();
    config.gameInternalSettings.use_banner_version_settings = c.useBannerVersionSettings;
    config.gameInternalSettings.banner_enabled = c.internalsBanner;
    config.adsInternalSettings.banner_enabled = c.adsBannerText;
    EXPECT_EQ(PexiloRemoteConfig::GetBannerSettings(), c.expected);
}

// The first two rows give the bool the opposite value of the text, so they pass only if the text
// decides. "maybe" appears with the bool both on and off to show that the result follows the bool
// and isn't a fixed fallback. In the last row the text says false, but the flag is off, so the
// bool's true stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteConfigBannerSwitch,
    ::testing::Values(BannerCase{"FalseInCapitals", true, "FALSE", true, false},
                      BannerCase{"TrueMixedCase", true, "tRuE", false, true},
                      BannerCase{"OtherTextLeavesItToTheInternals", true, "maybe", true, true},
                      BannerCase{"OtherTextLeavesItToTheInternalsOff", true, "maybe", false, false},
                      BannerCase{"BlankText", true, "   ", false, false}, BannerCase{"EmptyText", true, "", true, true},
                      BannerCase{"NotAskedToUseIt", false, "false", true, true}),
    [](const ::testing::TestParamInfo<BannerCase>& info) { return std::string(info.param.name); });

namespace
{
// A document, the checks on what was read from it, and the error expected in the log, if one is.
struct ReaderCase
{
    const char* name = "";
    const char* document = "";
    // Returns void because the ASSERT macros inside the checks need a function without a result. A
    // failed ASSERT leaves only the check, so the test body still goes on to the log.
    std::function<void(const PexiloRemoteJSONConfig&)> check;
    const char* errorPart = ""; // a logged error holds this; "" for none logged
};
class RemoteConfigReader : public ::testing::TestWithParam<ReaderCase>
{
protected:
    engine::testing::TestEngine t;
};
} // namespace

// Skipping a member doesn't make the read fail: Read expects success even for the document with a
// wrong kind, and the log is the only sign of what was left out.
TEST_P(RemoteConfigReader, ReadsWhatItCanAndSaysWhatItSkipped)
{
    const ReaderCase& c = GetParam();
    // Reading comes before the log checks because the reader logs its errors while it reads.
    c.check(Read(c.document));
    if (std::string_view(c.errorPart).empty())
        EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
    else
        EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Error, c.errorPart)) << t.DumpLogs();
}

// The rows cover matching of names, defaults, the difference between absent, null and empty, and
// the order of members.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteConfigReader,
    ::testing::Values(
        ReaderCase{"NamesWithoutLetterCase",
                   R"({"GAME_CONFIG": {"autoshowrvvariant": true}, "Ad_Config": {"AFTER_START": 9}})",
                   [](const PexiloRemoteJSONConfig& d)
                   {
                       EXPECT_TRUE(d.game_config.AutoShowRvVariant);
                       EXPECT_EQ(d.ad_config.after_start, 9);
                   },
                   ""},
        ReaderCase{"UnknownMembersIgnored",
                   R"({"extra": [1, 2], "internals": {"new_switch": true, "banner_enabled": false}})",
                   [](const PexiloRemoteJSONConfig& d) { EXPECT_FALSE(d.internals.banner_enabled); }, ""},
        ReaderCase{"AbsentMembersKeepTheirDefaults", "{}",
                   [](const PexiloRemoteJSONConfig& d)
                   {
                       EXPECT_TRUE(d.game_config.AllGameWeatherEnabled);
                       EXPECT_TRUE(d.game_config.EnableEnemyRaidBows);
                       // The default is -1, not 0, so code that tests this setting for zero won't
                       // detect an absent one.
                       EXPECT_EQ(d.game_settings.adjust_level_end, -1);
                       EXPECT_EQ(d.ad_config.after_start, 30);
                       EXPECT_EQ(d.ad_config.between_interstitial, 35);
                       EXPECT_EQ(d.ad_config.after_rewarded, 45);
                       EXPECT_FALSE(d.ads_placements.has_value()) << "no placements is none, not an empty list";
                       EXPECT_TRUE(d.localization.empty());
                   },
                   ""},
        ReaderCase{"EmptyPlacementsAreAnEmptyList", R"({"ads_placements": []})",
                   [](const PexiloRemoteJSONConfig& d)
                   {
                       // Together with the row above this keeps two states apart: absent leaves
                       // the optional unset, while [] sets it to a list without items. The ASSERT
                       // guards the dereference that follows.
                       ASSERT_TRUE(d.ads_placements.has_value());
                       EXPECT_TRUE(d.ads_placements->empty());
                   },
                   ""},
        ReaderCase{"AWrongKindIsSkippedAndTheRestRead",
                   R"({"ad_config": {"after_start": "soon", "after_rewarded": 5}, "debug": "True"})",
                   [](const PexiloRemoteJSONConfig& d)
                   {
                       // The text "soon" is no number, so the default 30 stays, while
                       // after_rewarded beside it is still read as 5.
                       EXPECT_EQ(d.ad_config.after_start, 30);
                       EXPECT_EQ(d.ad_config.after_rewarded, 5);
                       // Quoted "True" isn't converted to a bool, so debug keeps its default.
                       EXPECT_FALSE(d.debug);
                   },
                   "'ad_config.after_start' skipped"},
        ReaderCase{"TiersInDocumentOrder",
                   R"({"ad_config": {"additional_time_settings": [{"Countries": {"b": {}, "a": {}, "c": {}}}]}})",
                   [](const PexiloRemoteJSONConfig& d)
                   {
                       ASSERT_EQ(d.ad_config.additional_time_settings.size(), 1u);
                       // Order matters because the timing override takes the first tier that
                       // matches. Sorting by key would give a, b, c and could change which tier
                       // wins.
                       const auto& tiers = d.ad_config.additional_time_settings[0].Countries.Items();
                       ASSERT_EQ(tiers.size(), 3u);
                       EXPECT_EQ(tiers[0].key, "b");
                       EXPECT_EQ(tiers[1].key, "a");
                       EXPECT_EQ(tiers[2].key, "c");
                   },
                   ""},
        ReaderCase{
            "NullTimingsAreNone",
            R"({"ad_config": {"additional_time_settings": [{"Campaigns": {"x": {"after_start": null, "after_rewarded": 3}}}]}})",
            [](const PexiloRemoteJSONConfig& d)
            {
                // The campaign's timing is itself optional, so its presence is asserted before its
                // members are read.
                const auto& timing = d.ad_config.additional_time_settings.at(0).Campaigns.Items().at(0).value;
                ASSERT_TRUE(timing.has_value());
                // Null must stay apart from a number such as 0: the override leaves a timing alone
                // when it is null, as the "promo" campaign's after_rewarded shows.
                EXPECT_FALSE(timing->after_start.has_value());
                EXPECT_EQ(timing->after_rewarded, 3);
            },
            ""},
        ReaderCase{"MissingLanguageColumnsAreNone", R"({"localization": [{"code": "k", "en": "Hi", "sp": ""}]})",
                   [](const PexiloRemoteJSONConfig& d)
                   {
                       ASSERT_EQ(d.localization.size(), 1u);
                       EXPECT_EQ(d.localization[0].en, "Hi");
                       EXPECT_EQ(d.localization[0].sp, "") << "an empty text is a text";
                       // A column missing from the row is unset, whereas "sp" above was given as
                       // empty text and counts as present.
                       EXPECT_FALSE(d.localization[0].de.has_value());
                   },
                   ""},
        ReaderCase{"FeatureBlocksStayText",
                   R"({"game_config": {"LevelPlayData": "{\"a\": 1}", "OfferwallProgressionData": ["3:tok"]}})",
                   [](const PexiloRemoteJSONConfig& d)
                   {
                       // The value is a JSON string whose content happens to be JSON. Only the
                       // outer escapes are removed; the inner object isn't parsed.
                       EXPECT_EQ(d.game_config.LevelPlayData, R"({"a": 1})");
                       EXPECT_EQ(d.game_config.OfferwallProgressionData, std::vector<std::string>{"3:tok"});
                   },
                   ""}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

// The root has to be a complete JSON object. "[]", "null" and the quoted text are valid JSON but
// of another kind, while the empty text and the cut-off object don't parse. This is the one case
// where ReadDocument returns false here, unlike a bad member inside an object.
TEST(RemoteConfigReaderRefusal, TextThatIsNoObjectIsNotADocument)
{
    engine::testing::TestEngine t;
    for (const char* text : {"", "[]", "\"text\"", "{\"a\": ", "null"})
    {
        PexiloRemoteJSONConfig document;
        EXPECT_FALSE(engine::JsonRecordReader::ReadDocument(text, document, "remote config")) << text;
    }
}

// The switch has three results: on, off and unset. Empty, blank and unknown texts must give unset
// and not off, so that a caller can tell "no answer" from false and turn to another setting.
TEST(RemoteConfigAdInternals, TheBannerTextAsASwitch)
{
    PexiloAdsInternals internals;
    for (const auto& [text, expected] : std::vector<std::pair<const char*, std::optional<bool>>>{
             {"true", true}, {"False", false}, {"", std::nullopt}, {" ", std::nullopt}, {"yes", std::nullopt}})
    {
        internals.banner_enabled = text;
        EXPECT_EQ(internals.banner_enable(), expected) << '"' << text << '"';
    }
}
