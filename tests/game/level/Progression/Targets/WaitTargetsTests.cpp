// The steps that wait: for time, for a cut-scene's end.

#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"
#include "game/level/Progression/Targets/WaitTimeProgressionTarget.h"
#include "game/level/Progression/Targets/WatchCutsceneProgressionTarget.h"
#include "tests/game/level/Progression/Targets/TargetsFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::WatchCutsceneProgressionTarget;
using Quorvane::Level::Cutscenes::TimelineCutscene;
using Quorvane::Level::Progression::WaitTimeProgressionTarget;
using Quorvane::Level::TimelineCutscenes::ITimelineCutscenesPlayer;

// Plays one cut-scene at a time until the test ends it; a request while one plays is dropped, as the game's does.
class HandCutscenes final : public engine::Component, public ITimelineCutscenesPlayer
{
public:
    bool IsPlayingCutscene() const override { return playing != nullptr; }
    void Play(const TimelineCutscene& cutscene, CutsceneEndedCallback onCutsceneEnded = {}) override
    {
        // The request is written down before the check below, so a dropped one is counted too. A
        // test can thus tell a step that asked and was refused from one that never asked.
        requests.push_back(&cutscene);
        // The callback of a dropped request is not stored, so whoever sent it hears nothing, not
        // even when the playing cut-scene ends.
        if (playing)
            return;
        playing = &cutscene;
        ended = std::move(onCutsceneEnded);
    }
    void End()
    {
        // State is cleared before the callback runs: playing goes to null and the callback is
        // moved out of its member. A callback that calls Play at once is therefore accepted, and
        // its own callback is not wiped afterwards. A second End finds no callback and does
        // nothing.
        const TimelineCutscene* finished = playing;
        playing = nullptr;
        if (ended)
            std::exchange(ended, {})(*finished);
    }
    // Play and End raise none of these three events; the end of a cut-scene is told through the
    // callback alone.
    CutsceneEvent& CutsceneStarted() override { return started; }
    CutsceneEvent& CutsceneEnded() override { return endedEvent; }
    engine::Event<const TimelineCutscene&, std::string_view>& SignalReached() override { return signal; }

    const TimelineCutscene* playing = nullptr;
    std::vector<const TimelineCutscene*> requests;

private:
    CutsceneEndedCallback ended;
    CutsceneEvent started;
    CutsceneEvent endedEvent;
    engine::Event<const TimelineCutscene&, std::string_view> signal;
};

class WaitTargetsTest : public TargetsTest
{
protected:
    WaitTimeProgressionTarget& MakeWait(const std::string& name, float seconds)
    {
        auto& step = MakeTarget<WaitTimeProgressionTarget>(name);
        SetField(step, "_waitTime", seconds);
        return step;
    }

    // Needs StartLevel first, because `level` is null until then. The tests call it before Play so
    // that the player is bound when the steps are activated.
    HandCutscenes& BindCutscenes()
    {
        auto& player = Scene().CreateGameObject("Cutscenes").AddComponent<HandCutscenes>();
        level->BindAs<HandCutscenes, ITimelineCutscenesPlayer>(player);
        return player;
    }

    WatchCutsceneProgressionTarget& MakeWatch(const std::string& name, float delay)
    {
        auto& step = MakeTarget<WatchCutsceneProgressionTarget>(name);
        SetField(step, "_cutscene", engine::Ref<TimelineCutscene>(cutscene));
        SetField(step, "_delayBeforeStartCutscene", delay);
        return step;
    }

    // Tests recognise cut-scenes by address: the watch steps point at this one, while `other`
    // serves to keep the player busy.
    TimelineCutscene cutscene;
    TimelineCutscene other;
};

// A resumed scene marks its current step active while the group is hidden, then again as the group plays.
TEST_F(WaitTargetsTest, AWaitStepMarkedActiveWhileHiddenStartsNoTimerItsSecondActivationStartsTheOnlyOne)
{
    StartLevel();
    // The saved mark makes loading treat First as done, so the progression resumes at the wait
    // step. It has to be written after StartLevel and before Play, which loads.
    SceneScope().SaveBool("First_opened", true);
    TestStep& first = MakeStep("First");
    auto& wait = MakeWait("wait", 2.0f);
    TestStep& next = MakeStep("Next");
    LevelProgression& progression = Play({{{&first, &wait, &next}}});
    EXPECT_FALSE(engine->HasLogContaining(engine::LogLevel::Error, "inactive")) << Logs();

    // 1.75 s is short of the 2 s wait and 2.25 s is past it. The 3 s that follow leave room for a
    // second timer to complete the step again, which the count would show.
    engine->StepSeconds(1.75);
    EXPECT_FALSE(wait.IsOpened());
    engine->StepSeconds(0.5);
    EXPECT_TRUE(wait.IsOpened());
    EXPECT_EQ(progression.CurrentTarget(), &next);
    engine->StepSeconds(3.0);
    EXPECT_EQ(Count("Done:wait"), 1);
}

TEST_F(WaitTargetsTest, AWaitStepSkippedBeforeItsTimerCompletesOnce)
{
    StartLevel();
    auto& wait = MakeWait("wait", 1.0f);
    TestStep& next = MakeStep("Next");
    Play({{{&wait, &next}}});
    // Completed by hand at 0.5 s, while the timer is due at 1 s. The clock then runs on to 2.5 s,
    // so a timer still alive would have fired by the check.
    engine->StepSeconds(0.5);
    wait.CompleteTarget();
    engine->StepSeconds(2.0);
    EXPECT_EQ(Count("Done:wait"), 1);
    EXPECT_TRUE(SceneScope().GetBool("wait_opened", false));
}

TEST_F(WaitTargetsTest, AWaitStepWhoseComponentIsOffWaitsForNoTimer)
{
    StartLevel();
    auto& wait = MakeWait("wait", 0.5f);
    // Switched off before Play, so the step is already disabled when it is activated. The 2 s that
    // follow are four times its wait.
    wait.SetEnabled(false);
    Play({{{&wait, &MakeStep("Next")}}});
    engine->StepSeconds(2.0);
    EXPECT_FALSE(wait.IsOpened());
}

TEST_F(WaitTargetsTest, ACutsceneStepPlaysItsCutsceneAfterItsDelayAndCompletesOnceAtItsEnd)
{
    StartLevel();
    HandCutscenes& player = BindCutscenes();
    auto& watch = MakeWatch("watch", 1.0f);
    TestStep& next = MakeStep("Next");
    LevelProgression& progression = Play({{{&watch, &next}}});
    // No request at 0.75 s, one at 1.25 s: the delay of 1 s lies between the two checks.
    engine->StepSeconds(0.75);
    EXPECT_TRUE(player.requests.empty());
    engine->StepSeconds(0.5);
    ASSERT_EQ(player.requests, (std::vector<const TimelineCutscene*>{&cutscene}));
    EXPECT_FALSE(watch.IsOpened()) << "until its end";

    // End calls the step's callback directly, so the step is open and Next is current without
    // another frame.
    player.End();
    EXPECT_TRUE(watch.IsOpened());
    EXPECT_EQ(progression.CurrentTarget(), &next);
    // Completing an already opened step by hand must not announce it again.
    watch.CompleteTarget();
    EXPECT_EQ(Count("Done:watch"), 1);
}

TEST_F(WaitTargetsTest, ACutsceneStepWhoseRequestIsDroppedWhileAnotherPlaysStaysCurrent)
{
    StartLevel();
    HandCutscenes& player = BindCutscenes();
    // Played without a callback, so the End below frees the player and notifies nobody.
    player.Play(other);
    auto& watch = MakeWatch("watch", 0.5f);
    LevelProgression& progression = Play({{{&watch, &MakeStep("Next")}}});
    engine->StepSeconds(1.0);
    // One request is the test's own for `other`, the second is the step's, refused at 0.5 s.
    EXPECT_EQ(player.requests.size(), 2u) << "asked once";
    player.End();
    // The player is free now, yet the step neither asks again nor completes, so it holds up the
    // progression.
    engine->StepSeconds(3.0);
    EXPECT_EQ(player.requests.size(), 2u) << "not asked again";
    EXPECT_FALSE(watch.IsOpened());
    EXPECT_EQ(progression.CurrentTarget(), &watch);
}

} // namespace
} // namespace QuorvaneTests
