/*
 * Follows the SDK's start-up from the hook or a direct Init to the first events, mainly by the
 * order of the native calls it makes. Init only begins the work: a routine then advances as frames
 * are stepped, and it waits at the consent popup and again at the advertising id. The tests hold,
 * fail or release those steps on the recording plugin. They compare the calls with two shared
 * lists, split where the consent is answered.
 */
#include "engine/core/Log.h"
#include "engine/core/StartupHooks.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/boot/StartupHookList.h"
#include "game/sdk/Pexilo/Contracts/Pexilo.h"
#include "game/sdk/Pexilo/PexiloConfig.h"
#include "tests/game/sdk/CoreFixture.h"

#include <gmock/gmock.h>

using PexiloSpace::PexiloManager;
using Quorvane::Tests::Sdk::CoreFixture;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace
{

// What a start-up asks of the plugin once the consent step has answered "Done".
const std::vector<std::string> AfterConsent = {
    "determineAdvertisingInfo",
    "CheckIdfa",
    "IDFA",
    "crashlyticsCustomKey:app_init",
    "crashlyticsCustomKey:remote_config_init",
    "Init",
    "crashlyticsCustomKey:adjust_init",
    "getInstallStore",
    "crashlyticsCustomKey:app_start",
    "SendEvent:app_start",
    "SendEvent:app_store",
    "getFcmTokeForPexiloAnalytic",
    "SendEvent:fcm_token",
};
// The complete list of calls while the consent is open. A new native call ahead of the popup
// belongs here, one after it in the list above.
const std::vector<std::string> BeforeConsent = {"firebaseNotifications", "ShowGoogleCMPPopup"};

// Takes the first list by value, so appending to it leaves the shared constant unchanged.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class CoreStartupTest : public CoreFixture
{
};

// The consent step: answered at once, late, with another status first, or never.
struct ConsentCase
{
    const char* name;
    // When the plugin answers "Done"; below 0: never. [Units: s]
    double doneAfter;
    // A status sent before "Done" (or instead of it), empty for none.
    const char* otherStatus;
};

class CoreConsentTest : public CoreFixture, public ::testing::WithParamInterface<ConsentCase>
{
};

} // namespace

TEST_F(CoreStartupTest, TheStartUpHookStartsTheSdkBeforeTheFirstSceneAndTheRoutineRunsInOrder)
{
    // Uses the game's own registration, so the test also fails if the SDK's hook is left out of
    // that list.
    Quorvane::Boot::RegisterStartupHooks(engine::StartupHooks::Of(engine.GetEngine()));
    EXPECT_THAT(engine::StartupHooks::Of(engine.GetEngine()).Names(engine::StartupPhase::BeforeFirstScene),
                ::testing::Contains(std::string(PexiloConfig::HookName)));
    bool startedBeforeScene = false;
    // The builder runs while the scene is being loaded, so it records whether Init had been called
    // by then. A check after the load couldn't tell which came first.
    engine->Scenes().RegisterScene("First", [&](engine::Scene&) { startedBeforeScene = PexiloManager::initStarted(); });
    EXPECT_FALSE(PexiloManager::initStarted()) << "a test engine starts the SDK only when asked";

    engine.LoadFirstScene("First");
    EXPECT_TRUE(startedBeforeScene);
    ASSERT_NE(PexiloManager::instance(), nullptr);
    EXPECT_EQ(PexiloManager::instance()->GetGameObject().Name(), "[Pexilo]");
    // Living in the persistent scene and not in "First" keeps the object out of the scene that was
    // just loaded.
    EXPECT_EQ(PexiloManager::instance()->GetGameObject().GetScene(), &engine->Scenes().PersistentScene());
    EXPECT_FALSE(PexiloManager::initialized());

    StepUntilInitialized();
    // The matcher compares order and length, so an extra, missing or moved call fails the test.
    EXPECT_THAT(CallNames(), ElementsAreArray(Joined(BeforeConsent, AfterConsent)));
    const auto init = Plugin().CallsOf("Init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_THAT(init[0].arguments, ElementsAre(PexiloManager::appToken(), std::string(GameId)));
    EXPECT_EQ(PexiloManager::appToken(), "d2ef0c22-5c62-46d1-aed6-2481ebb2e52d");
    for (const engine::LogEntry& entry : engine.Logs().Entries())
        EXPECT_EQ(entry.message.find(PexiloManager::appToken()), std::string::npos) << entry.message;
}

TEST_P(CoreConsentTest, NothingPastTheConsentStepHappensUntilThePluginAnswersDone)
{
    const ConsentCase& c = GetParam();
    // Has to come before Init, or the plugin could answer the popup before the test gets to look.
    Plugin().HoldConsent(true);
    PexiloManager::Init();
    engine.StepSeconds(0.5);
    if (*c.otherStatus)
    {
        Plugin().SendConsent(c.otherStatus);
        engine.StepSeconds(1.0);
        // Another status is stored but doesn't release the routine. Only "Done" does.
        EXPECT_EQ(PexiloManager::googleCMPPopupStatus(), c.otherStatus);
    }
    // The rows that never get an answer wait 60 s to show that no timeout lets the start-up
    // through. In "after_another_status" the wait is 0.5 + 1.0 + 2.0 = 3.5 s before "Done" is
    // sent.
    const double waitBeforeDone = c.doneAfter < 0 ? 60.0 : c.doneAfter;
    engine.StepSeconds(waitBeforeDone);
    EXPECT_FALSE(PexiloManager::initialized());
    // The list is still the same after the wait, so the popup isn't asked for a second time
    // either.
    EXPECT_THAT(CallNames(), ElementsAreArray(BeforeConsent));
    if (c.doneAfter < 0)
        return;

    Plugin().SendConsent("Done");
    StepUntilInitialized();
    EXPECT_THAT(CallNames(), ElementsAreArray(Joined(BeforeConsent, AfterConsent)));
}

INSTANTIATE_TEST_SUITE_P(Consent, CoreConsentTest,
                         ::testing::Values(ConsentCase{"late", 8.0, ""},
                                           ConsentCase{"after_another_status", 2.0, "Error"},
                                           ConsentCase{"never", -1.0, ""},
                                           ConsentCase{"never_after_another_status", -1.0, "Dismissed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreStartupTest, AHeldAdvertisingIdHoldsTheStartUpUntilThePluginHasIt)
{
    Plugin().HoldCheckIdfa(true);
    Plugin().advertisingId = "6d92078a-8246-4ba4-ae5b-76104861e7dc";
    PexiloManager::Init();
    engine.StepSeconds(30.0);
    EXPECT_FALSE(PexiloManager::initialized());
    // A loose lower bound: over 100 reads in 30 s needs little more than three a second, so the
    // check doesn't depend on the exact frame rate.
    EXPECT_GT(Plugin().CountOf("CheckIdfa"), 100) << "read once a frame";
    EXPECT_EQ(Plugin().CountOf("IDFA"), 0);
    EXPECT_EQ(Plugin().CountOf("Init"), 0);

    Plugin().HoldCheckIdfa(false);
    StepUntilInitialized();
    EXPECT_EQ(PexiloManager::deviceIDFA(), "6d92078a-8246-4ba4-ae5b-76104861e7dc");
    // The id itself is read a single time, once the polled field allows it.
    EXPECT_EQ(Plugin().CountOf("IDFA"), 1);
}

TEST_F(CoreStartupTest, FailingAdvertisingIdReadsAreLoggedAndGiveTheAllZeroId)
{
    Plugin().FailReads(true);
    // A real id is set although reads fail, so the all-zero result below has to come from the
    // failure and not from the plugin's own value.
    Plugin().advertisingId = "6d92078a-8246-4ba4-ae5b-76104861e7dc";
    StartSdk();
    EXPECT_EQ(PexiloManager::deviceIDFA(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "native field 'CheckIdfa' can't be read"));
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "native field 'IDFA' can't be read"));
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0) << engine.DumpLogs();
    const auto start = Events("app_start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_THAT(start[0].arguments[1],
                ::testing::HasSubstr("\"device_idfa\":\"00000000-0000-0000-0000-000000000000\""));
}

TEST_F(CoreStartupTest, ASecondInitDoesNothing)
{
    // Two calls before the routine has run and one after it has finished, so both a start in
    // progress and a completed one have to turn the repeat away.
    Pexilo::Init();
    Pexilo::Init();
    StepUntilInitialized();
    const auto callsAfterFirst = CallNames();
    Pexilo::Init();
    engine.StepSeconds(1.0);

    EXPECT_EQ(engine::PlayerPrefs::GetInt("pexilo_game_start_count"), 1);
    EXPECT_EQ(PexiloManager::gameStartCount(), 1);
    int kept = 0;
    for (const auto& object : engine->Scenes().PersistentScene().AllGameObjects())
        kept += object && object->Name() == "[Pexilo]" ? 1 : 0;
    EXPECT_EQ(kept, 1);
    auto calls = CallNames();
    // Cuts the list to its earlier length, since calls made during the extra second are allowed.
    // The two counts below make sure that none of them is a second popup or a second start event.
    calls.resize(callsAfterFirst.size());
    EXPECT_EQ(calls, callsAfterFirst);
    EXPECT_EQ(Plugin().CountOf("ShowGoogleCMPPopup"), 1);
    EXPECT_EQ(Events("app_start").size(), 1u);
}

TEST_F(CoreStartupTest, TheStartContextHoldsTheVersionStampAndTheStartUpsMilliseconds)
{
    Plugin().HoldConsent(true);
    PexiloManager::Init();
    // The 2.5 s of waiting count as load time. The pattern takes 2500 to 2599 ms, which leaves
    // just under 100 ms for the frames that finish the start-up.
    engine.StepSeconds(2.5);
    Plugin().SendConsent();
    StepUntilInitialized();
    const auto start = Events("app_start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_THAT(ContextOf(start[0]), ::testing::MatchesRegex("16-05-2024; Load time: 25[0-9][0-9]ms"));
    EXPECT_EQ(Contexts("app_store"), std::vector<std::string>{"desktop"});
}

TEST_F(CoreStartupTest, TheNativeSidesMessagesAreKeptAndAnUnknownOneIsWarnedOf)
{
    StartSdk();
    // Removes the start-up's events, so the empty list below speaks for the three messages alone.
    Plugin().ClearCalls();
    Plugin().PostMessage("TrackingPopupCallback", "authorized");
    Plugin().PostMessage("GetFcmTokenFromIos", "push-token");
    Plugin().PostMessage("NoSuchCallback", "x");
    // One step is enough for all three messages, and the unknown one must not keep the others from
    // arriving.
    engine.Step();
    EXPECT_EQ(PexiloManager::trackingPopupStatus(), "authorized");
    EXPECT_EQ(PexiloManager::FCMTokenFromIos(), "push-token");
    EXPECT_TRUE(Plugin().EventNames().empty()) << "nothing is sent for them";
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "'NoSuchCallback'"));
}
