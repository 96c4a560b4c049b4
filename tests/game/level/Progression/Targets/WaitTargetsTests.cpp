// The steps that wait: for time.

#include "game/level/Progression/Targets/WaitTimeProgressionTarget.h"
#include "tests/game/level/Progression/Targets/TargetsFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Progression::WaitTimeProgressionTarget;

class WaitTargetsTest : public TargetsTest
{
protected:
    WaitTimeProgressionTarget& MakeWait(const std::string& name, float seconds)
    {
        auto& step = MakeTarget<WaitTimeProgressionTarget>(name);
        SetField(step, "_waitTime", seconds);
        return step;
    }

    long Count(const std::string& entry) const { return std::count(journal.begin(), journal.end(), entry); }
};

// A resumed scene marks its current step active while the group is hidden, then again as the group plays.
TEST_F(WaitTargetsTest, AWaitStepMarkedActiveWhileHiddenStartsNoTimerItsSecondActivationStartsTheOnlyOne)
{
    StartLevel();
    SceneScope().SaveBool("First_opened", true);
    TestStep& first = MakeStep("First");
    auto& wait = MakeWait("wait", 2.0f);
    TestStep& next = MakeStep("Next");
    LevelProgression& progression = Play({{{&first, &wait, &next}}});
    EXPECT_FALSE(engine->HasLogContaining(engine::LogLevel::Error, "inactive")) << Logs();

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
    wait.SetEnabled(false);
    Play({{{&wait, &MakeStep("Next")}}});
    engine->StepSeconds(2.0);
    EXPECT_FALSE(wait.IsOpened());
}

} // namespace
} // namespace QuorvaneTests
