/*
 * Checks what becomes of first-time events, the rate request and the level events with the SDK
 * down or up. Calls start at the analytics, a scene load or a completed step, and the outcome is
 * read from the saved flags, the log, the popup's request count and the calls recorded by the
 * native plugin. Restart begins a new run over the same save, so StartGame has to follow it to
 * build the analytics again. To bring the SDK up, a test mounts the content, calls Init and steps
 * frames until it reports itself initialised.
 */
#include "engine/testing/RecordingNativePlugin.h"
#include "game/sdk/Analytics/Triggers/ShowRateUsAfterTarget.h"
#include "game/sdk/Pexilo/Contracts/PexiloManager.h"
#include "game/tools/RatePopup/Contracts/RatePopupController.h"
#include "tests/game/sdk/AnalyticsFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Core::AnalyticsAndAdvertisement::ShowRateUsAfterTarget;
using Zendric::Features::RatePopup::RatePopupController;

TEST_F(TriggersTest, FirstTimeEventsWithoutTheSdkAreMarkedSentAndDropped)
{
    StartGame();
    analytics->InvokeFirstGameStartEvent();
    changer.loaded.Raise(sceneData);
    // With false as the default, this passes only on a saved true. The flag is spent although
    // nothing was sent, so the event is lost, not queued.
    EXPECT_TRUE(Global().GetBool("first_game_launch", false));
    EXPECT_TRUE(Global().GetBool("first_level_loaded", false));
    EXPECT_TRUE((*engine).HasLog(engine::LogLevel::Message, "<color=\"cyan\"><b>FIRST GAME LAUNCH</b></color>"));
    EXPECT_TRUE((*engine).HasLog(engine::LogLevel::Message, "<color=\"cyan\"><b>FIRST LEVEL LOAD</b></color>"));
    EXPECT_EQ((*engine).NativePlugin().CountOf("SendEvent"), 0) << "dropped: the SDK is not up";

    Restart();
    StartGame();
    (*engine).Logs().Clear();
    analytics->InvokeFirstGameStartEvent();
    changer.loaded.Raise(sceneData);
    EXPECT_FALSE((*engine).HasLogContaining(engine::LogLevel::Message, "FIRST")) << "once in the game's life";
}

// The rate request after a step, over three runs: the SDK down, then up, then a run after the request.
TEST_F(TriggersTest, TheRateRequestWaitsThreeSecondsAndIsMadeOnceWithTheSdkUp)
{
    TestStep* step = nullptr;
    // Returns nothing, as ASSERT_TRUE requires of the function it is used in.
    const auto play = [&](bool sdkUp)
    {
        StartGame();
        if (sdkUp)
        {
            (*engine).MountContent(QUORVANE_CONTENT_DIR);
            PexiloSpace::PexiloManager::Init();
            for (int frame = 0; frame < 100 && !PexiloSpace::PexiloManager::initialized(); ++frame)
                engine->Step();
            ASSERT_TRUE(PexiloSpace::PexiloManager::initialized()) << (*engine).DumpLogs();
        }
        step = &MakeStep("rated_step");
        auto& rate = Scene().CreateGameObject("RateUs").AddComponent<ShowRateUsAfterTarget>();
        SetField(rate, "_showAfterTarget", engine::Ref<ProgressTarget>(*step));
        engine->Step();
    };

    play(false);
    step->CompleteTarget();
    (*engine).StepSeconds(2.9);
    EXPECT_EQ(Global().GetBool("rate_us_showed", true), true) << "not asked yet";
    (*engine).StepSeconds(0.2);
    // The default is true, so false can come only from a saved value. The check at 2.9 s still got
    // the default, which places the request between 2.9 and 3.1 s.
    EXPECT_FALSE(Global().GetBool("rate_us_showed", true)) << "asked with the SDK down: saved false";
    EXPECT_EQ(RatePopupController::RequestsCount(), 0);

    Restart();
    play(true);
    step->CompleteTarget();
    (*engine).StepSeconds(3.1);
    EXPECT_EQ(RatePopupController::RequestsCount(), 1) << "asked again at the next completion";
    EXPECT_TRUE(Global().GetBool("rate_us_showed", false));
    step->CompleteTarget();
    (*engine).StepSeconds(3.1);
    EXPECT_EQ(RatePopupController::RequestsCount(), 1);

    Restart();
    play(true);
    step->CompleteTarget();
    (*engine).StepSeconds(3.1);
    // The count was 1 before Restart, so it starts afresh with the run, and 0 means the saved true
    // held the request back.
    EXPECT_EQ(RatePopupController::RequestsCount(), 0) << "never asked again once asked with the SDK up";
}

// With the SDK up, a marked step's start and completion reach the native plugin with the level's number.
TEST_F(TriggersTest, WithTheSdkUpTheLevelsReachThePluginNumbered)
{
    StartGame();
    (*engine).MountContent(QUORVANE_CONTENT_DIR);
    PexiloSpace::PexiloManager::Init();
    for (int frame = 0; frame < 100 && !PexiloSpace::PexiloManager::initialized(); ++frame)
        engine->Step();
    ASSERT_TRUE(PexiloSpace::PexiloManager::initialized()) << (*engine).DumpLogs();
    TestStep& first = MakeStep("first");
    TestStep& second = MakeStep("second");
    LevelProgression& progression = MakeProgression({{{&first, &second}}});
    // Activated before the analytics is bound, yet the first step's start is among the expected
    // events: binding also reports a step that is already active.
    progression.LoadAndActivateProgression();
    analytics->BindToCurrentLevelProgression(progression);
    first.CompleteTarget();

    std::vector<std::string> sent;
    for (const auto& call : (*engine).NativePlugin().CallsOf("SendEvent"))
    {
        const nlohmann::json record = nlohmann::json::parse(call.arguments.at(1));
        // With position 0, rfind can match only at the start, so other events are dropped.
        if (call.arguments.at(0).rfind("level_", 0) == 0)
            sent.push_back(call.arguments.at(0) + " " + std::to_string(record.at("level").get<int>()) + " " +
                           record.at("context").get<std::string>());
    }
    // One completion yields two events, the end of level 1 and the start of level 2. The second
    // step is left open, so no completion of 2 appears.
    EXPECT_EQ(sent,
              (std::vector<std::string>{"level_start 1 first", "level_complete 1 first", "level_start 2 second"}));
}

} // namespace
} // namespace QuorvaneTests
