/*
 * Runs the autoplay director over an empty scene, frame by frame, and checks what it does with a
 * list of steps. Play takes the list without starting it; the following frames begin, act on and
 * end each step in turn until the director asks the engine to quit. Steps built by the fixture
 * write their begin and end to a shared journal and count their frames, which the tests compare
 * with the exit status and the logs. Invalid steps, a second list and unknown or repeated names
 * must raise a configuration error that is also logged.
 */
#include "engine/core/ConfigurationError.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestEngine.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/AutoplaySteps.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The director on its own, over an empty scene: steps in turn with their ends logged, the quit with status 0 after
// the last one, a time-out in game time quitting with status 1 and naming its step, and the registry's names.
namespace Quorvane::Tools::Autoplay::Tests
{
namespace
{

// Each test gets its own engine and one director, with the journal and the frame counters that the
// steps write to.
class AutoplayDirectorTest : public ::testing::Test
{
protected:
    AutoplayDirectorTest()
    {
        t->AddModule<engine::InputSystem>();
        // The scene's builder does nothing, so whatever happens in a test comes from the director
        // and its steps.
        t->Scenes().RegisterScene("Empty", [](engine::Scene&) {});
        t.LoadScene("Empty");
        director = &AutoplayDirector::Create(t.GetEngine());
    }

    // A step done once `frames` frames have acted on it, writing its progress to the journal.
    AutoplayStep Counted(const std::string& name, int frames, float timeOut = 10.0f)
    {
        AutoplayStep step;
        step.Name = name;
        step.TimeOut = timeOut;
        // The step's functions keep this pointer to their counter. Each step adds one, so the
        // container must not move the earlier ones.
        auto* acted = &counts.emplace_back(0);
        step.Begin = [this, name] { journal.push_back(name + ".Begin"); };
        step.Act = [acted] { ++*acted; };
        // Act raises the counter and Done compares it, so a step with `frames` 3 ends once it has
        // been acted on three times.
        step.Done = [acted, frames] { return *acted >= frames; };
        step.End = [this, name] { journal.push_back(name + ".End"); };
        return step;
    }

    // Frames until the game is asked to quit, at most `limit`.
    int StepUntilQuit(int limit = 10000)
    {
        // The limit keeps a director that does not quit from hanging the test. Reaching it is no
        // failure by itself, so callers check the exit status afterwards.
        int frames = 0;
        while (frames < limit && !t->QuitRequested())
        {
            t.Step();
            ++frames;
        }
        return frames;
    }

    engine::testing::TestEngine t;
    AutoplayDirector* director = nullptr;
    std::vector<std::string> journal;
    // A deque, because adding at its end leaves pointers to existing elements valid; a growing
    // vector would move them away from under the steps.
    std::deque<int> counts;
};

TEST_F(AutoplayDirectorTest, PlaysTheStepsInTurnLogsEachEndAndQuitsWithStatusZero)
{
    std::vector<AutoplayStep> steps;
    steps.push_back(Counted("walk", 3));
    steps.push_back(Counted("press", 1));
    director->Play("tour", std::move(steps));
    EXPECT_EQ(director->ExitStatus(), AutoplayDirector::Running);
    // Play only takes the list over; even the first Begin waits for a frame.
    EXPECT_TRUE(journal.empty()) << "nothing happens before the next frame";

    StepUntilQuit();
    EXPECT_EQ(journal, (std::vector<std::string>{"walk.Begin", "walk.End", "press.Begin", "press.End"}));
    // Exact counts: no step is acted on again once its condition holds.
    EXPECT_EQ(counts, (std::deque<int>{3, 1}));
    EXPECT_EQ(director->ExitStatus(), AutoplayDirector::Succeeded);
    EXPECT_TRUE(t->QuitRequested());
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Message, "Autoplay 'tour' starts: 2 steps"));
    // Only the start of the line is compared, since the measured time follows it.
    EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Message, "Autoplay 'tour': step 'walk' done after "));
    EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Message, "Autoplay 'tour': step 'press' done after "));
    EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Message, "Autoplay 'tour' finished: 2 steps in "));
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0);
}

TEST_F(AutoplayDirectorTest, AStepPastItsTimeOutInGameTimeQuitsWithStatusOneNamingIt)
{
    std::vector<AutoplayStep> steps;
    steps.push_back(Counted("walk", 1));
    // A million frames lie far beyond the 10000 that StepUntilQuit allows, so only the time-out
    // can end this step.
    steps.push_back(Counted("wait-for-the-worker", 1000000, 0.5f));
    steps.push_back(Counted("never", 1));
    director->Play("tour", std::move(steps));

    const int frames = StepUntilQuit();
    EXPECT_EQ(director->ExitStatus(), AutoplayDirector::TimedOut);
    // The director stays on the step that failed, so its name can still be asked for after the
    // quit.
    EXPECT_EQ(director->CurrentStepName(), "wait-for-the-worker");
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "Autoplay 'tour': step 'wait-for-the-worker' timed out after 0.5 s"))
        << t.DumpLogs();
    // One frame for the first step, then half a second of frames of 1/60 s.
    EXPECT_GE(frames, 31);
    // At least 1 + 30 = 31 frames, with up to three more allowed for the frames on which the
    // change of step and the time-out are noticed.
    EXPECT_LE(frames, 34);
    EXPECT_EQ(journal, (std::vector<std::string>{"walk.Begin", "walk.End", "wait-for-the-worker.Begin",
                                                 "wait-for-the-worker.End"}))
        << "the timed-out step still ends; the next one never starts";
    EXPECT_FALSE(t.HasLogContaining(engine::LogLevel::Message, "finished"));
}

// With no steps to wait for, success must come within five frames.
TEST_F(AutoplayDirectorTest, AnEmptyListFinishesAtOnce)
{
    director->Play("nothing", {});
    StepUntilQuit(5);
    EXPECT_EQ(director->ExitStatus(), AutoplayDirector::Succeeded);
}

// Each case spoils one property of an otherwise valid step and gives the full error text expected
// for it.
struct BadStepCase
{
    const char* name;
    bool withDone;
    float timeOut;
    const char* message;
};

class BadStepTest : public AutoplayDirectorTest, public ::testing::WithParamInterface<BadStepCase>
{
};

TEST_P(BadStepTest, IsAConfigurationErrorNamingTheAutoplayAndTheStep)
{
    const BadStepCase& c = GetParam();
    // The condition is true at once but is not reached: Play checks the list and throws before any
    // frame runs.
    AutoplayStep step = AutoplaySteps::WaitUntil(
        "collect", [] { return true; }, c.timeOut);
    if (!c.withDone)
        step.Done = nullptr;
    std::vector<AutoplayStep> steps;
    steps.push_back(std::move(step));
    // Caught by hand and not with EXPECT_THROW, because the text of the error is compared as well.
    try
    {
        director->Play("tour", std::move(steps));
        FAIL() << "expected a configuration error";
    }
    catch (const engine::ConfigurationError& e)
    {
        EXPECT_EQ(std::string(e.what()), c.message);
        EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, c.message));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadStepTest,
                         ::testing::Values(BadStepCase{"NoDoneCondition", false, 5.0f,
                                                       "Autoplay 'tour': step 'collect' has no done condition"},
                                           BadStepCase{"NoTimeOut", true, 0.0f,
                                                       "Autoplay 'tour': step 'collect' has no positive time-out"}),
                         [](const ::testing::TestParamInfo<BadStepCase>& info)
                         { return std::string(info.param.name); });

// Even an empty list occupies the director, and the error names both the refused list and the one
// it holds.
TEST_F(AutoplayDirectorTest, ASecondListIsAConfigurationError)
{
    director->Play("tour", {});
    EXPECT_THROW(director->Play("again", {}), engine::ConfigurationError);
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "Autoplay 'again': the director already plays 'tour'"));
}

TEST_F(AutoplayDirectorTest, AnUnknownAutoplayIsAnErrorNamingItAndMakesNoDirector)
{
    const AutoplayRegistry registry = AutoplayRegistry::WithGameAutoplays();
    // The known names are taken from the registry itself, so adding an autoplay does not break
    // this test.
    const std::string expected = "Unknown autoplay 'main-city-rode' (known: " + registry.NamesList() + ")";
    try
    {
        registry.Start(t.GetEngine(), "main-city-rode");
        FAIL() << "expected a configuration error";
    }
    catch (const engine::ConfigurationError& e)
    {
        EXPECT_EQ(std::string(e.what()), expected);
    }
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, expected));
    // Directors are counted among the persistent scene's roots, where the fixture's own one
    // already stands; a second would mean that the failed start had created one.
    int directors = 0;
    for (engine::GameObject* root : t->Scenes().PersistentScene().RootGameObjects())
        directors += root->GetComponent<AutoplayDirector>() ? 1 : 0;
    EXPECT_EQ(directors, 1) << "only the fixture's";
}

TEST_F(AutoplayDirectorTest, TheRegistryKeepsItsNamesInOrderAndRefusesATakenOne)
{
    AutoplayRegistry registry;
    // Returns no steps, as this test deals only with names and starts nothing.
    auto none = [](AutoplayInput&) { return std::vector<AutoplayStep>{}; };
    registry.Add("road", none);
    registry.Add("resume", none);
    EXPECT_EQ(registry.Names(), (std::vector<std::string>{"road", "resume"}));
    EXPECT_EQ(registry.NamesList(), "road, resume");
    EXPECT_TRUE(registry.Contains("resume"));
    // Names are matched with their case, so "Road" is not "road".
    EXPECT_FALSE(registry.Contains("Road"));
    EXPECT_THROW(registry.Add("road", none), engine::ConfigurationError);
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "Autoplay 'road' is registered twice"));

    // Only these names are required; the game's registry may hold others.
    const AutoplayRegistry game = AutoplayRegistry::WithGameAutoplays();
    EXPECT_TRUE(game.Contains("economy-sandbox-pay"));
    EXPECT_TRUE(game.Contains("economy-sandbox-timeout"));
    EXPECT_TRUE(game.Contains("economy-sandbox-resume"));
}

} // namespace
} // namespace Quorvane::Tools::Autoplay::Tests
