// The steps that count: items in the inventory, a job state's completions.

#include "game/level/Progression/Targets/CompleteJobStateProgressionTarget.h"
#include "game/level/Progression/Targets/CraftItemProgressionTarget.h"
#include "tests/game/level/Progression/Targets/TargetsFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Progression::CompleteJobStateProgressionTarget;
using Quorvane::Level::Progression::CraftItemProgressionTarget;

// Builds the two counting steps with their target count and an optional mission, whose texts such
// as "1 of 3" let a test see each count as it is handled.
class CountingTargetsTest : public TargetsTest
{
protected:
    // The count is the total the inventory must hold, so items owned before the step becomes
    // active are included.
    CraftItemProgressionTarget& MakeCraft(const std::string& name, int count, CountingMissionData* mission = nullptr)
    {
        auto& step = MakeTarget<CraftItemProgressionTarget>(name);
        SetField(step, "_resourceToCraft", engine::Ref<WorldResourceType>(wood));
        SetField(step, "_resourcesToCraftCount", count);
        if (mission)
            SetField(step, "_missionData", engine::Ref<CountingMissionData>(*mission));
        return step;
    }

    // The count is the number of completions the state must raise while the step is listening;
    // earlier ones are lost to it.
    CompleteJobStateProgressionTarget& MakeJobStep(const std::string& name, int count, HandJobState& state,
                                                   CountingMissionData* mission = nullptr)
    {
        auto& step = MakeTarget<CompleteJobStateProgressionTarget>(name);
        SetField(step, "_jobStateToComplete",
                 engine::Ref<Quorvane::WorldJobs::JobStates::WorldJobState>(static_cast<WorldJobState&>(state)));
        SetField(step, "_targetCompleteCount", count);
        if (mission)
            SetField(step, "_missionData", engine::Ref<CountingMissionData>(*mission));
        return step;
    }

    // A fresh object on each call, so steps built on different calls do not hear each other's
    // completions.
    HandJobState& MakeJobState() { return Scene().CreateGameObject("Work").AddComponent<HandJobState>(); }

    using WorldJobState = Quorvane::WorldJobs::JobStates::WorldJobState;
};

// One wood is owned at the start and two more are added, giving 1, 2 and 3 of 3. The two stones in
// between would already reach the target if kinds were not told apart.
TEST_F(CountingTargetsTest, ACraftStepFollowsTheInventoryCountOfItsKindAndCompletesAtTheTarget)
{
    StartLevel();
    Add(wood);
    CountingMissionData& mission = MakeCountingMission();
    auto& craft = MakeCraft("craft", 3, &mission);
    TestStep& next = MakeStep("Next");
    LevelProgression& progression = Play({{{&craft, &next}}});
    EXPECT_EQ(missionTexts, (std::vector<std::string>{"1 of 3"})) << "the count already owned";

    Add(stone, 2);
    Add(wood);
    EXPECT_EQ(missionTexts, (std::vector<std::string>{"1 of 3", "2 of 3"})) << "other kinds are not followed";
    Add(wood);
    EXPECT_EQ(missionTexts.back(), "3 of 3");
    EXPECT_TRUE(craft.IsOpened());
    EXPECT_EQ(progression.CurrentTarget(), &next);
    EXPECT_TRUE(SceneScope().GetBool("craft_opened", false));

    // A fourth wood after the completion must add neither a text nor a second Done entry, which
    // shows that the step has stopped listening.
    Add(wood);
    EXPECT_EQ(Count("Done:craft"), 1) << "no longer following the inventory";
    EXPECT_EQ(missionTexts.size(), 3u);
}

// With 2 of 2 owned at activation there is no later inventory change to wait for, so the step
// completes by itself, but on the next frame, and stays current until then.
TEST_F(CountingTargetsTest, ACraftStepWhoseItemsAreOwnedAtItsActivationCompletesOneFrameLater)
{
    StartLevel();
    Add(wood, 2);
    auto& craft = MakeCraft("craft", 2);
    TestStep& next = MakeStep("Next");
    LevelProgression& progression = Play({{{&craft, &next}}});
    EXPECT_FALSE(craft.IsOpened()) << "not inside its own activation";
    EXPECT_EQ(progression.CurrentTarget(), &craft);
    engine->Step();
    EXPECT_TRUE(craft.IsOpened());
    EXPECT_EQ(progression.CurrentTarget(), &next);
    // Further frames would reveal a delayed completion that repeats.
    engine->Step(4);
    EXPECT_EQ(Count("Done:craft"), 1);
}

// Two wood are owned, so a completion is already waiting for the next frame. The third wood makes
// 3, which also meets the target of 2, and completes the step at once; the frame then delivers the
// waiting one.
TEST_F(CountingTargetsTest, ACraftStepReachingItsTargetWhileItsNextFrameCompletionWaitsCompletesTwice)
{
    StartLevel();
    Add(wood, 2);
    auto& craft = MakeCraft("craft", 2);
    TestStep& next = MakeStep("Next");
    Play({{{&craft, &next}}});
    Add(wood);
    engine->Step();
    EXPECT_EQ(Count("Done:craft"), 2) << "the kind has no guard against a second completion";
}

// A resumed scene marks its current step active twice: while its group is still hidden and as the group plays.
TEST_F(CountingTargetsTest, ACraftStepResumedTwiceHandlesEachCountTwiceAndCompletesTwiceItsGroupRecordingItOnce)
{
    StartLevel();
    SceneScope().SaveBool("First_opened", true);
    CountingMissionData& mission = MakeCountingMission();
    TestStep& first = MakeStep("First");
    auto& craft = MakeCraft("craft", 2, &mission);
    TestStep& next = MakeStep("Next");
    int completions = 0;
    // Subscribed on the step itself before Play, so completions are counted from set-up on,
    // independently of what the progression reports.
    craft.Completed.Subscribe([&completions](ProgressTarget&) { ++completions; });
    LevelProgression& progression = Play({{{&first, &craft, &next}}});
    ASSERT_EQ(progression.CurrentTarget(), &craft);
    // Removes the texts written by the two activations, so the comparison below covers the added
    // wood alone.
    missionTexts.clear();

    Add(wood);
    EXPECT_EQ(missionTexts, (std::vector<std::string>{"1 of 2", "1 of 2"}));
    // The second wood reaches the target in both subscriptions, so each completes the step. The
    // progression passes on both completions but shows the next step once.
    Add(wood);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Count("Done:craft"), 2);
    EXPECT_EQ(Count("Shown:Next"), 1) << "the group moves on once";
    EXPECT_EQ(progression.CurrentTarget(), &next);

    Add(wood);
    EXPECT_EQ(completions, 2) << "both subscriptions went with the two completions";
}

TEST_F(CountingTargetsTest, AJobStepCountsTheStateCompletionsSinceItsActivation)
{
    StartLevel();
    HandJobState& state = MakeJobState();
    CountingMissionData& mission = MakeCountingMission();
    auto& job = MakeJobStep("job", 2, state, &mission);
    TestStep& next = MakeStep("Next");
    // Finished before the step is played, to show that the count starts at 0 at activation, unlike
    // that of the craft step, which includes what is already there.
    state.Finish();
    LevelProgression& progression = Play({{{&job, &next}}});
    EXPECT_EQ(missionTexts, (std::vector<std::string>{"0 of 2"}))
        << "a completion before the activation is not counted";

    state.Finish();
    EXPECT_FALSE(job.IsOpened());
    state.Finish();
    EXPECT_EQ(missionTexts, (std::vector<std::string>{"0 of 2", "1 of 2", "2 of 2"}));
    EXPECT_TRUE(job.IsOpened());
    EXPECT_EQ(progression.CurrentTarget(), &next);
    // A third completion comes after the target was met and must not complete the step again.
    state.Finish();
    EXPECT_EQ(Count("Done:job"), 1);
}

// The saved first step makes the job step active twice, and both subscriptions add to one shared
// count. The first Finish gives 1 and 2, the second 3 and 4; since 3 and 4 both meet the target of
// 3, the step completes twice.
TEST_F(CountingTargetsTest, AJobStepResumedTwiceCountsTwoPerCompletionAndCompletesTwice)
{
    StartLevel();
    SceneScope().SaveBool("First_opened", true);
    HandJobState& state = MakeJobState();
    CountingMissionData& mission = MakeCountingMission();
    TestStep& first = MakeStep("First");
    auto& job = MakeJobStep("job", 3, state, &mission);
    TestStep& next = MakeStep("Next");
    Play({{{&first, &job, &next}}});
    missionTexts.clear();

    state.Finish();
    EXPECT_EQ(missionTexts, (std::vector<std::string>{"1 of 3", "2 of 3"}));
    EXPECT_FALSE(job.IsOpened());
    state.Finish();
    EXPECT_EQ(missionTexts, (std::vector<std::string>{"1 of 3", "2 of 3", "3 of 3", "4 of 3"}));
    EXPECT_EQ(Count("Done:job"), 2) << "a target of 3 reached after two completions, then again";
    EXPECT_EQ(Count("Shown:Next"), 1);
}

TEST_F(CountingTargetsTest, AJobStepsCountStartsAgainAfterALoad)
{
    StartLevel();
    // Builds the same set-up before and after the load, under the same step names and so the same
    // saved keys. The returned pointers lead into the current scene and are replaced after the
    // restart.
    auto build = [this]
    {
        HandJobState& state = MakeJobState();
        auto& job = MakeJobStep("job", 2, state);
        Play({{{&job, &MakeStep("Next")}}});
        return std::pair{&state, &job};
    };
    auto [state, job] = build();
    state->Finish();
    Restart();
    // The level is bound again before the second build, which plays its progression in the
    // restarted scene.
    BindLevel();
    std::tie(state, job) = build();
    state->Finish();
    // One completion before the load and one after would make the 2 required if the count were
    // kept. The step is still unopened, so counting began again at 0 and a further completion is
    // needed.
    EXPECT_FALSE(job->IsOpened()) << "the count is not saved";
    state->Finish();
    EXPECT_TRUE(job->IsOpened());
}

} // namespace
} // namespace QuorvaneTests
