/*
 * Sends events through the SDK's public calls and reads back what the plugin recorded for them. An
 * event's second argument is its JSON record and its third is the frame-rate text of a ping. Most
 * tests bring the SDK up first, because events sent earlier are dropped; level and stage come from
 * the saved settings unless the call gives them. The ping tests depend on stepped time, as samples
 * gather between pings and a level's start or end sends them early.
 */
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/ScriptedAttributionSdk.h"
#include "game/sdk/Pexilo/Contracts/Pexilo.h"
#include "tests/game/sdk/CoreFixture.h"

#include <gmock/gmock.h>

using PexiloSpace::PexiloManager;
using Quorvane::Tests::Sdk::CoreFixture;
using ::testing::ElementsAre;

namespace
{

class PipelineTest : public CoreFixture
{
protected:
    // Each value is different, so that two members swapped in the record would show. The accessors
    // return references into the manager's shared state, which is written here directly.
    void SetAttribution()
    {
        PexiloManager::source() = "src";
        PexiloManager::campaign() = "cmp";
        PexiloManager::creative() = "crt";
        PexiloManager::tracker() = "trk";
        PexiloManager::externalDeviceId() = "ext";
        PexiloManager::sourceAppId() = "app";
    }
    // The ping events' frame-rate texts and levels, in order.
    struct Ping
    {
        std::vector<int> samples;
        int level;
        int stage;
    };
    // Reads every ping recorded so far on each call, so the indexes in the tests count from the
    // start of the run. A record without one of the members makes at() throw and fails the test.
    std::vector<Ping> Pings()
    {
        std::vector<Ping> out;
        for (const auto& event : Events("ping"))
        {
            const auto record = nlohmann::json::parse(event.arguments.at(1));
            out.push_back({nlohmann::json::parse(event.arguments.at(2)).get<std::vector<int>>(),
                           record.at("level").get<int>(), record.at("stage").get<int>()});
        }
        return out;
    }
};

// An ad event's revenue as given, and as the record carries it.
struct RevenueCase
{
    const char* name;
    double given;
    // Kept as text, because the way the number is written matters and a parsed comparison would
    // take 3 and 3.0 as equal.
    const char* written;
};

class PipelineRevenueTest : public PipelineTest, public ::testing::WithParamInterface<RevenueCase>
{
};

} // namespace

TEST_F(PipelineTest, TheRecordHoldsItsTwentyMembersInOrder)
{
    StartSdk();
    SetAttribution();
    PexiloManager::SendAdEvent("int_paid", "main_menu", "ironSource", "unit-1", 0.0125, "ctx", false);
    const auto paid = Events("int_paid");
    ASSERT_EQ(paid.size(), 1u);
    // Compared as raw text: the order of the members is part of what is checked, and comparing
    // parsed objects would ignore it.
    EXPECT_EQ(paid[0].arguments[1],
              R"({"level":0,"stage":0,"context":"ctx","app_ver":"0.1.0","device":"TestDevice",)"
              R"("device_id":"00000000000000000000000000000001","device_idfa":"00000000-0000-0000-0000-000000000000",)"
              R"("device_os":"TestOS","source":"src","campaign":"cmp","creative":"crt","tracker":"trk",)"
              R"("external_device_id":"ext","source_app_id":"app","placement":"main_menu","ad_network":"ironSource",)"
              R"("network_placement_id":"unit-1","revenue":0.0125,"install_store":"desktop","batch_mode":false})");
    EXPECT_EQ(paid[0].arguments[2], "") << "the frame-rate text is the ping's only";
}

TEST_F(PipelineTest, OtherEventsCarryTheSavedLevelAnEmptyAdPartAndTheBatchFlag)
{
    StartSdk();
    // Set straight in the saved settings without a level event, to show that a plain event reads
    // them when it is sent. The overload with numbers must use its own 9 and 1 instead.
    PexiloManager::pexiloSavedSettings().level = 4;
    PexiloManager::pexiloSavedSettings().stage = 2;
    Pexilo::SendEvent("custom", "a \"raw\" text");
    Pexilo::SendEvent("given", 9, 1, "");
    const auto record = nlohmann::json::parse(Events("custom").at(0).arguments[1]);
    EXPECT_EQ(record.at("level"), 4);
    EXPECT_EQ(record.at("stage"), 2);
    EXPECT_EQ(record.at("context"), "a \"raw\" text");
    EXPECT_EQ(record.at("placement"), "");
    EXPECT_EQ(record.at("ad_network"), "");
    EXPECT_EQ(record.at("network_placement_id"), "");
    EXPECT_EQ(record.at("revenue"), 0);
    EXPECT_EQ(record.at("batch_mode"), true);
    // The ad members are present with empty values and not left out, so the record has the same
    // size for an ad event and for any other.
    EXPECT_EQ(record.size(), 20u);
    const auto given = nlohmann::json::parse(Events("given").at(0).arguments[1]);
    EXPECT_EQ(given.at("level"), 9);
    EXPECT_EQ(given.at("stage"), 1);
}

// The limit itself counts as no revenue: -1 and -2.5 are written as 0, while -0.5 lies above it
// and is written as given.
TEST_P(PipelineRevenueTest, ARevenueOfMinusOneOrLessStaysZero)
{
    StartSdk();
    PexiloManager::SendAdEvent("rew_paid", "p", "net", "id", GetParam().given, "", true);
    // The comma closes the match. Without it, an expected 0 would also be found at the front of
    // 0.0125.
    EXPECT_THAT(Events("rew_paid").at(0).arguments[1],
                ::testing::HasSubstr(std::string("\"revenue\":") + GetParam().written + ","));
}

INSTANTIATE_TEST_SUITE_P(Revenues, PipelineRevenueTest,
                         ::testing::Values(RevenueCase{"minus_one", -1.0, "0"},
                                           RevenueCase{"below_minus_one", -2.5, "0"},
                                           RevenueCase{"just_above_minus_one", -0.5, "-0.5"},
                                           RevenueCase{"zero", 0.0, "0"}, RevenueCase{"small", 0.0125, "0.0125"},
                                           RevenueCase{"whole", 3.0, "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PipelineTest, EventsBeforeTheStartUpEndsAreDroppedNotQueued)
{
    // Sent before Init has even been called, the first of the three early stages tried here.
    Pexilo::SendEvent("before_init", "");
    Plugin().HoldConsent(true);
    PexiloManager::Init();
    engine.StepSeconds(1.0);
    Pexilo::SendEvent("while_waiting", "");
    Plugin().SendConsent();
    // One event in each frame up to the one in which the SDK comes up, that frame's own before it.
    int frames = 0;
    // The event goes out before the step, so the last one dropped falls in the very frame in which
    // the SDK comes up. The limit of 600 frames turns a start that never ends into a failed
    // assertion instead of an endless loop.
    while (!PexiloManager::initialized() && frames++ < 600)
    {
        Pexilo::SendEvent("frame_before_init", "");
        engine.Step();
    }
    ASSERT_TRUE(PexiloManager::initialized());
    // An event without a name is dropped even with the SDK up; the list below has no entry for it.
    Pexilo::SendEvent("", "empty name");
    Pexilo::LevelStart(1, "");
    // The whole list is compared in order, so an early event that was queued and sent later would
    // break it.
    EXPECT_THAT(Plugin().EventNames(), ElementsAre("app_start", "app_store", "fcm_token", "level_start"));
}

TEST_F(PipelineTest, ALevelStartIsSentWithItsNumberAndSavedInTheSettingsFile)
{
    StartSdk();
    // Forgets the calls made during start-up, so that the exact list below holds only what the
    // level start causes.
    Plugin().ClearCalls();
    Pexilo::LevelStart(5, "C");
    // The crash report key is set before the event is sent.
    EXPECT_THAT(CallNames(), ElementsAre("crashlyticsCustomKey:level_start", "SendEvent:level_start"));
    EXPECT_EQ(Plugin().CallsOf("crashlyticsCustomKey").at(0).arguments, (std::vector<std::string>{"level_start", "5"}));
    const auto record = nlohmann::json::parse(Events("level_start").at(0).arguments[1]);
    EXPECT_EQ(record.at("level"), 5);
    EXPECT_EQ(record.at("stage"), 0);
    EXPECT_EQ(record.at("context"), "C");
    std::string expected = FreshSettings();
    // The nine characters replaced are the quoted key, the colon and the 0. Everything else in the
    // fresh file has to stay as it was, since the whole text is compared.
    expected.replace(expected.find("\"level\":0"), 9, "\"level\":5");
    EXPECT_EQ(SettingsFile(), expected);
    EXPECT_TRUE(PexiloManager::_level_started());

    Pexilo::StageStart(5, 2, "S");
    // Builds on the text already changed, so the file must now hold level 5 and stage 2 together.
    expected.replace(expected.find("\"stage\":0"), 9, "\"stage\":2");
    EXPECT_EQ(SettingsFile(), expected);
    Pexilo::SendEvent("after", "");
    const auto after = nlohmann::json::parse(Events("after").at(0).arguments[1]);
    EXPECT_EQ(after.at("level"), 5);
    EXPECT_EQ(after.at("stage"), 2);

    Pexilo::LevelComplete(5, "done");
    EXPECT_FALSE(PexiloManager::_level_started());
    // Starts another level, so that the failure below ends one that is running and does not meet a
    // flag already cleared by the completion.
    Pexilo::LevelStart(6, "");
    Pexilo::LevelFail(6, "lost");
    EXPECT_FALSE(PexiloManager::_level_started());
    EXPECT_THAT(Contexts("level_fail"), ElementsAre("lost"));
}

TEST_F(PipelineTest, ALevelStartBeforeTheStartUpEndsIsLostButSaved)
{
    Plugin().HoldConsent(true);
    PexiloManager::Init();
    // The consent is still held, so the event is lost, yet the number is stored at once in memory
    // and on disk. Later events therefore carry level 3.
    Pexilo::LevelStart(3, "");
    EXPECT_EQ(PexiloManager::pexiloSavedSettings().level, 3);
    EXPECT_THAT(SettingsFile(), ::testing::HasSubstr("\"level\":3"));
    EXPECT_TRUE(Events("level_start").empty());
}

// With the default remote values a completed level sends the SDK's own event and nothing more.
TEST_F(PipelineTest, ALevelEndWithTheRemoteDefaultsReachesNeitherAttributionNorTheWrapper)
{
    StartSdk();
    Pexilo::LevelComplete(3, "");
    EXPECT_TRUE(engine.Attribution().events.empty());
    EXPECT_EQ(Plugin().CountOf("firebaseLevelEnd"), 0);
    EXPECT_EQ(Events("level_complete").size(), 1u);
}

// The contexts are compared as text and not parsed, because a quote inside a piece is passed on
// unchanged.
TEST_F(PipelineTest, ContextsAreJoinedFromTheirPiecesAsTheyStand)
{
    StartSdk();
    Pexilo::SoftIncome(5, 100, "shop");
    Pexilo::HardOutcome(-2, 0, "re\"vive");
    Pexilo::SendEventPromoShow("Other Game", "menu");
    Pexilo::SendEventPromoClick("Other Game", "menu");
    Pexilo::RewardedButtonActive("rew_revive");
    EXPECT_THAT(Contexts("soft_income"), ElementsAre(R"({"amount":5,"total":100,"place":"shop"})"));
    EXPECT_THAT(Contexts("hard_outcome"), ElementsAre(R"({"amount":-2,"total":0,"place":"re"vive"})"));
    EXPECT_THAT(Contexts("promo_show"), ElementsAre(R"({"promo_target_app_name":"Other Game"})"));
    EXPECT_THAT(Contexts("promo_click"), ElementsAre(R"({"promo_target_app_name":"Other Game"})"));
    // The second argument of a promo call goes into the record's placement and does not appear in
    // the context.
    EXPECT_EQ(nlohmann::json::parse(Events("promo_show").at(0).arguments[1]).at("placement"), "menu");
    // With no ad to offer, an active rewarded button is reported as a missing fill, with the
    // button's name as both placement and context.
    const auto nofill = Events("rew_nofill");
    ASSERT_EQ(nofill.size(), 1u) << "no rewarded ad is ever there yet";
    const auto record = nlohmann::json::parse(nofill[0].arguments[1]);
    EXPECT_EQ(record.at("placement"), "rew_revive");
    EXPECT_EQ(record.at("context"), "rew_revive");
}

TEST_F(PipelineTest, TheAdsModuleHasNothingAndAnswersEveryCallbackAtOnce)
{
    StartSdk();
    std::vector<bool> answers;
    EXPECT_FALSE(Pexilo::InterstitialAvailable("int"));
    EXPECT_FALSE(Pexilo::RewardedAvailable("rew"));
    EXPECT_FALSE(Pexilo::ShowInterstitial("int"));
    // The callback must run before the call returns, as no frame is stepped before the answers are
    // checked.
    EXPECT_FALSE(Pexilo::ShowInterstitial("int", [&](bool shown) { answers.push_back(shown); }));
    Pexilo::ShowRewarded("rew", [&](bool earned) { answers.push_back(earned); });
    Pexilo::ShowBanner();
    Pexilo::HideBanner();
    Pexilo::StopBannerAutoRefresh();
    Pexilo::StartBannerAutoRefresh();
    // Two answers for three show calls: the first interstitial was given no callback.
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(PipelineTest, APingOfNineteenSamplesThenOfTwentyEveryTwentySeconds)
{
    StartSdk();
    // Half a second past the twenty second mark, so that the ping is surely out and the next is
    // far off.
    engine.StepSeconds(20.5);
    auto pings = Pings();
    ASSERT_EQ(pings.size(), 1u);
    EXPECT_EQ(pings[0].samples.size(), 19u);
    for (int sample : pings[0].samples)
        EXPECT_TRUE(sample >= 58 && sample <= 60) << sample;
    EXPECT_EQ(pings[0].level, 0);
    EXPECT_EQ(Events("ping").at(0).arguments[2].front(), '[');
    EXPECT_EQ(ContextOf(Events("ping").at(0)), "");

    // Now 40.5 s in all. The first ping is one sample short, the second has the full twenty.
    engine.StepSeconds(20.0);
    pings = Pings();
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_EQ(pings[1].samples.size(), 20u);
}

TEST_F(PipelineTest, ALevelStartSendsTheSamplesSoFarForTheLevelBeforeIt)
{
    StartSdk();
    // Changed behind the SDK's back. The next two pings still carry stage 0, and 4 appears only
    // after a level start: a ping reports the state taken at the last level start, not the
    // settings as they stand.
    PexiloManager::pexiloSavedSettings().stage = 4;
    engine.StepSeconds(20.5);
    ASSERT_EQ(Pings().size(), 1u);
    engine.StepSeconds(7.0);
    Pexilo::LevelStart(5, "");
    // Gives the early ping a second to go out before it is read.
    engine.StepSeconds(1.0);
    auto pings = Pings();
    ASSERT_EQ(pings.size(), 2u);
    // A range, since the sample count depends on where the level start falls between two samples.
    EXPECT_GE(pings[1].samples.size(), 6u);
    EXPECT_LE(pings[1].samples.size(), 8u);
    EXPECT_EQ(pings[1].level, 0) << "the state before the start";
    EXPECT_EQ(pings[1].stage, 0);

    engine.StepSeconds(3.0);
    // Ending the level also flushes the samples, so this ping comes long before its twenty seconds
    // are over.
    Pexilo::LevelComplete(5, "");
    engine.StepSeconds(1.0);
    pings = Pings();
    ASSERT_EQ(pings.size(), 3u);
    EXPECT_EQ(pings[2].level, 5) << "the level that ran";
    EXPECT_EQ(pings[2].stage, 4);
    EXPECT_GE(pings[2].samples.size(), 2u);
    EXPECT_LE(pings[2].samples.size(), 3u);
}

TEST_F(PipelineTest, FramesWithoutAnSdkEventAllocateNothing)
{
    StartSdk();
    // Lets the work of starting up settle first. The measured window then ends at about 17 s,
    // before the first ping is due at about 20 s.
    engine.StepSeconds(2.0);
    const std::size_t eventsBefore = Plugin().CallsOf("SendEvent").size();
    const std::size_t allocations = engine::testing::AllocationsDuring([&] { engine.StepSeconds(15.0); });
    // Checked before the allocation count, because an event inside the window would make that
    // count meaningless.
    ASSERT_EQ(Plugin().CallsOf("SendEvent").size(), eventsBefore) << "no event in the window";
    EXPECT_EQ(allocations, 0u);
}
