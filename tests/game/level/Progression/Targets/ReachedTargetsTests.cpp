// Steps whose goal already holds when they become active, and the steps on the inventory and on other scenes.

#include "game/level/Progression/Targets/CraftItemProgressionTarget.h"
#include "game/level/Progression/Targets/GetMetaResourcesProgressionTarget.h"
#include "game/level/Progression/Targets/PutResourcesToStorage.h"
#include "game/level/Progression/Targets/WaitForSceneFinishTarget.h"
#include "tests/game/level/Progression/Targets/TargetsFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Progression::CraftItemProgressionTarget;
using Quorvane::Level::Progression::GetMetaResourcesProgressionTarget;
using Quorvane::Level::Progression::PutResourcesToStorage;
using Quorvane::Level::Progression::WaitForSceneFinishTarget;

// Checks steps whose goal is met before they become active, then inventory and other-scene steps
// whose goal is met later. A table of cases supplies a maker for the step, the number of frames
// until it completes and the mission texts it may leave. The shared test builds the step, plays it
// in front of a second step and compares the order of journal entries, which shows whether
// completion fell inside the activation or after it. The fixture's scenes object stands in for the
// game's record of finished scenes and has to be passed to Play for the scene step to ask it.
class ReachedTargetsTest;

struct ReachedCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters GoogleTest accepts.
    const char* name;
    // Makes the step named "step" whose goal holds already.
    std::function<ProgressTarget&(ReachedTargetsTest&)> make;
    // 0: inside its activation; 1: one frame later.
    int framesToComplete;
    // The full list of texts expected; an empty one means the mission was never given a text.
    std::vector<std::string> missionTexts;
};

class ReachedTargetsTest : public TargetsTest
{
public:
    // Describes the scene before a test body runs, so the steps can refer to it from the start.
    ReachedTargetsTest() { DescribeScene(otherScene, "Forest", "FRS"); }

    void Own(int count) { Add(wood, count); }
    CountingMissionData& Mission() { return MakeCountingMission(); }

    // `count` < 0 leaves the designer default.
    PutResourcesToStorage& MakePut(int held, int count)
    {
        TestHolder& crate = MakeCrate(held);
        auto& step = MakeTarget<PutResourcesToStorage>("step");
        SetField(step, "_resourceHolderToCheck", engine::Ref<Quorvane::WorldResources::WorldResourcesHolder>(crate));
        SetField(step, "_resourceType", engine::Ref<WorldResourceType>(wood));
        if (count >= 0)
            SetField(step, "_resourcesCountToPut", count);
        // The mission is attached even for cases that expect no text, otherwise an empty
        // missionTexts would prove nothing.
        SetField(step, "_missionData", engine::Ref<CountingMissionData>(Mission()));
        return step;
    }

    // `count` < 0 leaves the designer default.
    GetMetaResourcesProgressionTarget& MakeMeta(int count)
    {
        auto& step = MakeTarget<GetMetaResourcesProgressionTarget>("step");
        SetField(step, "_resourceType", engine::Ref<WorldResourceType>(wood));
        if (count >= 0)
            SetField(step, "_resourcesCountToComplete", count);
        // Typed as the base MissionData, unlike the put and craft steps, which refer to a
        // CountingMissionData.
        SetField(step, "_missionData", engine::Ref<Quorvane::Progression::MissionData>(Mission()));
        return step;
    }

    CraftItemProgressionTarget& MakeCraft(int count)
    {
        auto& step = MakeTarget<CraftItemProgressionTarget>("step");
        SetField(step, "_resourceToCraft", engine::Ref<WorldResourceType>(wood));
        SetField(step, "_resourcesToCraftCount", count);
        SetField(step, "_missionData", engine::Ref<CountingMissionData>(Mission()));
        return step;
    }

    WaitForSceneFinishTarget& MakeSceneStep()
    {
        // This kind keeps its progression record in a field of another name, which MakeTarget has
        // to be told.
        auto& step = MakeTarget<WaitForSceneFinishTarget>("step", "_progressionTarget");
        SetField(step, "_sceneDataToCheck", engine::Ref<Quorvane::Core::SceneData>(otherScene));
        return step;
    }

    // The progression's events and the step's activation, without the test steps' own calls.
    std::vector<std::string> Flow() const
    {
        std::vector<std::string> flow;
        // Event entries have the form "Done:step"; entries without a colon come from the test
        // steps' own calls and are dropped.
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(flow),
                     [](const std::string& entry) { return entry.find(':') != std::string::npos; });
        return flow;
    }

    // Tests put scenes into finished to answer the step's question and read from marked what the
    // progression reported back.
    HandSceneProgress scenes;
    Quorvane::Core::SceneData otherScene;
};

class AlreadyReachedTest : public ReachedTargetsTest, public ::testing::WithParamInterface<ReachedCase>
{
};

TEST_P(AlreadyReachedTest, CompletesInsideItsActivationOrOneFrameLater)
{
    // The level must be started before the maker runs, because makers create scene objects and
    // some add items to the inventory.
    const ReachedCase& c = GetParam();
    StartLevel();
    ProgressTarget& step = c.make(*this);
    // Subscribed before Play, since the activation happens during that call and the entry would
    // otherwise be missed.
    step.BecameActiveTarget.Subscribe([this](ProgressTarget&) { journal.push_back("BecameActive:step"); });
    TestStep& next = MakeStep("Next");
    LevelProgression& progression = Play({{{&step, &next}}}, &scenes);
    // BecameActive is raised at the end of the activation. If it comes after "Shown:Next", the
    // step completed while still being activated; if it comes before "Done:step", the completion
    // waited for the next frame.
    if (c.framesToComplete == 0)
        EXPECT_EQ(Flow(), (std::vector<std::string>{"Shown:step", "Done:step", "Shown:Next", "BecameActive:step"}))
            << "completed inside its activation: the next step is shown before the activation ends";
    else
    {
        EXPECT_EQ(Flow(), (std::vector<std::string>{"Shown:step", "BecameActive:step"}));
        engine->Step();
        EXPECT_EQ(Flow(), (std::vector<std::string>{"Shown:step", "BecameActive:step", "Done:step", "Shown:Next"}));
    }
    EXPECT_EQ(progression.CurrentTarget(), &next);
    EXPECT_FALSE(step.IsActiveTarget());
    EXPECT_EQ(missionTexts, c.missionTexts);
    // Four idle frames would reveal a step that goes on checking and completes a second time.
    engine->Step(4);
    EXPECT_EQ(Count("Done:step"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AlreadyReachedTest,
    ::testing::Values(ReachedCase{"PutIntoAFullEnoughStorage",
                                  [](ReachedTargetsTest& t) -> ProgressTarget& { return t.MakePut(3, 2); },
                                  0,
                                  {}},
                      ReachedCase{"PutWithItsDefaultTargetOfNothing",
                                  [](ReachedTargetsTest& t) -> ProgressTarget& { return t.MakePut(0, -1); },
                                  0,
                                  {}},
                      ReachedCase{"MetaAlreadyOwned",
                                  [](ReachedTargetsTest& t) -> ProgressTarget&
                                  {
                                      // Owning 2 with a target of 2 shows that equality is enough.
                                      t.Own(2);
                                      return t.MakeMeta(2);
                                  },
                                  0,
                                  {}},
                      ReachedCase{"MetaWithItsDefaultTargetOfNothing",
                                  [](ReachedTargetsTest& t) -> ProgressTarget& { return t.MakeMeta(-1); },
                                  0,
                                  {}},
                      ReachedCase{"CraftAlreadyOwned",
                                  [](ReachedTargetsTest& t) -> ProgressTarget&
                                  {
                                      // Three owned against a target of 2 gives the text "3 of 2":
                                      // the count is not capped at the target. This kind shows its
                                      // mission first and completes a frame later.
                                      t.Own(3);
                                      return t.MakeCraft(2);
                                  },
                                  1,
                                  {"3 of 2"}},
                      ReachedCase{"SceneAlreadyFinished",
                                  [](ReachedTargetsTest& t) -> ProgressTarget&
                                  {
                                      // Marked finished before Play, so the step's look one frame
                                      // after activation already finds it.
                                      t.scenes.finished.push_back(&t.otherScene);
                                      return t.MakeSceneStep();
                                  },
                                  1,
                                  {}}),
    [](const ::testing::TestParamInfo<ReachedCase>& info) { return std::string(info.param.name); });

TEST_F(ReachedTargetsTest, AMetaStepCompletesWhenAnAdditionOfItsKindReachesTheTargetItsMissionUntouched)
{
    StartLevel();
    auto& meta = MakeMeta(2);
    Play({{{&meta, &MakeStep("Next")}}}, &scenes);
    // One wood and three stones make four items but only one of the right kind, so the target of 2
    // is not reached. The second wood completes the step inside the Add call, without a frame
    // passing.
    Add(wood);
    Add(stone, 3);
    EXPECT_FALSE(meta.IsOpened());
    Add(wood);
    EXPECT_TRUE(meta.IsOpened());
    EXPECT_TRUE(missionTexts.empty());
    // An addition after completion must not complete the step again.
    Add(wood);
    EXPECT_EQ(Count("Done:step"), 1);
}

TEST_F(ReachedTargetsTest, ASceneStepLooksOncePerActivationAndCompletingItMarksTheOtherSceneFinished)
{
    StartLevel();
    auto& sceneStep = MakeSceneStep();
    LevelProgression& progression = Play({{{&sceneStep, &MakeStep("Next")}}}, &scenes);
    // Uses up the step's one look while the scene is still unfinished. Adding the scene afterwards
    // goes unnoticed, even over eight more frames.
    engine->Step();
    scenes.finished.push_back(&otherScene);
    engine->Step(8);
    EXPECT_FALSE(sceneStep.IsOpened()) << "finished after its one look";
    EXPECT_EQ(progression.CurrentTarget(), &sceneStep);
    EXPECT_TRUE(scenes.marked.empty());

    // Completing by hand is what reports the scene: marked was empty until here and now holds it
    // once.
    sceneStep.CompleteTarget();
    EXPECT_EQ(scenes.marked, (std::vector<const Quorvane::Core::SceneData*>{&otherScene}));
    EXPECT_TRUE(SceneScope().GetBool("step_opened", false));
}

// A resumed scene marks its current step active twice; this kind switches its own object on, so both looks run.
TEST_F(ReachedTargetsTest, ASceneStepResumedTwiceOverAFinishedSceneCompletesTwice)
{
    StartLevel();
    // With First saved as opened, the progression resumes at the scene step instead of starting at
    // the beginning.
    SceneScope().SaveBool("First_opened", true);
    scenes.finished.push_back(&otherScene);
    TestStep& first = MakeStep("First");
    auto& sceneStep = MakeSceneStep();
    Play({{{&first, &sceneStep, &MakeStep("Next")}}}, &scenes);
    engine->Step();
    // Both looks find the finished scene and raise Done, yet Next is shown a single time.
    EXPECT_EQ(Count("Done:step"), 2);
    EXPECT_EQ(Count("Shown:Next"), 1);
}

} // namespace
} // namespace QuorvaneTests
