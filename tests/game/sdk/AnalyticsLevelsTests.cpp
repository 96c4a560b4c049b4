#include "tests/game/sdk/AnalyticsFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

// A scene of marked (upper-case) and unmarked (lower-case) steps in one group, played over one or more runs.
// Ops: "done:X" completes step X; "loop:context" is a level without a step; "restart" closes the game as a
// player does and starts it again into the same scene; "unload" leaves the scene (its steps are gone);
// "sameFrame:X" makes X complete as soon as it becomes active.
struct LevelsCase
{
    const char* name;
    const char* steps;
    // The saved level number before the first run; 0: none saved.
    int savedLevel;
    std::vector<std::string> ops;
    std::vector<std::string> expected;
    int expectedSavedLevel;
};

class AnalyticsLevelsTest : public AnalyticsTest, public ::testing::WithParamInterface<LevelsCase>
{
protected:
    void PlayScene(const std::string& names)
    {
        steps.clear();
        std::vector<TestStep*> group;
        for (char name : names)
        {
            const std::string upper(1, static_cast<char>(std::toupper(name)));
            TestStep& step = MakeStep(upper);
            SetField(step, "_invokeAnalyticsEvent", name == upper[0]);
            if (sameFrame == upper)
                step.BecameActiveTarget.Subscribe([](ProgressTarget& active) { active.CompleteTarget(); });
            steps.push_back(&step);
            group.push_back(&step);
        }
        progression = &MakeProgression({{group}});
        progression->LoadAndActivateProgression();
        StartAnalytics();
        analytics->LoadSavedData();
        analytics->BindToCurrentLevelProgression(*progression);
    }
    TestStep& Step(const std::string& name)
    {
        for (TestStep* step : steps)
            if (step->GetGameObject().Name() == name)
                return *step;
        ADD_FAILURE() << "no step " << name;
        return *steps.front();
    }

    std::vector<TestStep*> steps;
    LevelProgression* progression = nullptr;
    std::string sameFrame;
};

TEST_P(AnalyticsLevelsTest, MarkedStepsAreNumberedLevelsAcrossRuns)
{
    const LevelsCase& c = GetParam();
    Start();
    if (c.savedLevel > 0)
        Global().SaveInt("analytics_current_level", c.savedLevel);
    for (const std::string& op : c.ops)
        if (op.rfind("sameFrame:", 0) == 0)
            sameFrame = op.substr(10);
    PlayScene(c.steps);
    std::vector<std::string> levels = TakeLevels();
    for (const std::string& op : c.ops)
    {
        SCOPED_TRACE(op);
        if (op.rfind("done:", 0) == 0)
            Step(op.substr(5)).CompleteTarget();
        else if (op.rfind("loop:", 0) == 0)
            analytics->InvokeStartedAndCompletedLevel(op.substr(5));
        else if (op == "restart")
        {
            Restart();
            PlayScene(c.steps);
        }
        else if (op == "unload")
        {
            for (TestStep* step : steps)
                engine::Object::Destroy(step->GetGameObject());
            engine::Object::Destroy(progression->GetGameObject());
            engine->Step();
            steps.clear();
        }
        for (const std::string& level : TakeLevels())
            levels.push_back(level);
    }
    EXPECT_EQ(levels, c.expected);
    EXPECT_EQ(Global().GetInt("analytics_current_level", -1), c.expectedSavedLevel);
    EXPECT_EQ(analytics->CurrentLevel(), c.expectedSavedLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Analytics, AnalyticsLevelsTest,
    ::testing::Values(
        LevelsCase{"FreshInstall",
                   "ABC",
                   0,
                   {"done:A", "done:B"},
                   {"start 1 A", "complete 1 A", "start 2 B", "complete 2 B", "start 3 C"},
                   3},
        // Level 4 (D) was started before the restart: it is not started again, and its completion is level 4.
        LevelsCase{"RestartAtLevel4",
                   "ABCDE",
                   0,
                   {"done:A", "done:B", "done:C", "restart", "done:D"},
                   {"start 1 A", "complete 1 A", "start 2 B", "complete 2 B", "start 3 C", "complete 3 C", "start 4 D",
                    "complete 4 D", "start 5 E"},
                   5},
        LevelsCase{"AnUnmarkedStepIsNoLevel",
                   "AbC",
                   0,
                   {"done:A", "done:B", "done:C"},
                   {"start 1 A", "complete 1 A", "start 2 C", "complete 2 C"},
                   3},
        // The open level is closed first, then the loop is a level of its own.
        LevelsCase{
            "ALoopWhileLevel7IsOpen",
            "AB",
            7,
            {"loop:boat_endless_build_loop_2"},
            {"start 7 A", "complete 7 A", "start 8 boat_endless_build_loop_2", "complete 8 boat_endless_build_loop_2"},
            9},
        // The last step's completion is its level's only one.
        LevelsCase{"AllTargetsCompleted", "A", 0, {"done:A"}, {"start 1 A", "complete 1 A"}, 2},
        LevelsCase{"CompletedInTheFrameItBecameActive",
                   "ABC",
                   0,
                   {"sameFrame:B", "done:A"},
                   {"start 1 A", "complete 1 A", "start 2 B", "complete 2 B", "start 3 C"},
                   3},
        // The open step's scene is gone: its level is closed from the saved context.
        LevelsCase{
            "AStepOfAnUnloadedScene",
            "AB",
            0,
            {"unload", "loop:mainc_egg_potion_bring_1"},
            {"start 1 A", "complete 1 A", "start 2 mainc_egg_potion_bring_1", "complete 2 mainc_egg_potion_bring_1"},
            3}),
    [](const ::testing::TestParamInfo<LevelsCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace QuorvaneTests
