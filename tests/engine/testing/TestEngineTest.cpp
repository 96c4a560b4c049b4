/*
 * Checks the promises that other tests build on when they use TestEngine: fixed frame steps, a
 * clock that moves only by hand, preferences in memory, captured logs and scenes loaded from JSON.
 * Tests create their own engine and then read results through static classes such as Time, Clock
 * and PlayerPrefs, which answer for the engine currently alive.
 */
#include "engine/testing/TestEngine.h"

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/FieldType.h"

#include <gtest/gtest.h>

namespace
{

using namespace engine;
using engine::testing::TestEngine;

// Leaves total out of Reflect, so content sets only the step, and total equals the step times the
// number of updates.
class Counter final : public Component
{
public:
    int _step = 1;
    int total = 0;
    void Reflect(FieldVisitor& v) override
    {
        Component::Reflect(v);
        v("_step", _step);
    }

protected:
    void Update() override { total += _step; }
};

TEST(TestEngine, StepsFixedFramesOfASixtiethBydefault)
{
    TestEngine engine;
    EXPECT_FLOAT_EQ(engine.FrameTime(), 1.0f / 60.0f);
    engine.Step(30);
    EXPECT_EQ(Time::FrameCount(), 30);
    EXPECT_NEAR(Time::TimeSinceStartAsDouble(), 0.5, 1e-6);
    // One second at a sixtieth per frame adds 60 frames to the 30 already run.
    engine.StepSeconds(1.0);
    EXPECT_EQ(Time::FrameCount(), 90);
    engine.SetFrameTime(0.1f);
    // Gives 5 more frames. As a float, 0.1 is slightly too large, so the division yields just
    // under 5 and cutting off the fraction would lose a frame.
    engine.StepSeconds(0.5);
    EXPECT_EQ(Time::FrameCount(), 95);
}

TEST(TestEngine, TheClockStandsUntilAdvancedByHand)
{
    TestEngine engine;
    EXPECT_EQ(Clock::UtcNowTicks(), TestEngine::DefaultClockTicks);
    // Frames advance Time but leave Clock alone, so dates in a test do not depend on how long it
    // steps.
    engine.Step(100);
    EXPECT_EQ(Clock::UtcNowTicks(), TestEngine::DefaultClockTicks);
    engine.AdvanceClockSeconds(90.5);
    // Writes 90.5 seconds as 905 tenths and multiplies before dividing, which keeps the sum in
    // whole ticks.
    EXPECT_EQ(Clock::UtcNowTicks(), TestEngine::DefaultClockTicks + 905 * Clock::TicksPerSecond / 10);
}

TEST(TestEngine, PreferencesAreInMemoryAndSurviveARestartOverTheSameBackend)
{
    std::shared_ptr<IPrefsBackend> backend;
    {
        TestEngine engine;
        PlayerPrefs::SetInt("kept", 4);
        // The shared pointer keeps the store alive after the first engine is destroyed at the end
        // of this block, before the second one starts.
        backend = engine.PrefsBackend();
    }
    TestEngine restarted({}, backend);
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 4);
}

TEST(TestEngine, CapturesLogsForAssertions)
{
    TestEngine engine;
    Log::Warning("first");
    Log::Error("second error");
    Log::Warning("third");
    EXPECT_TRUE(engine.HasLog(LogLevel::Warning, "first"));
    EXPECT_FALSE(engine.HasLog(LogLevel::Error, "first"));
    // Matches part of a message: "cond" lies inside "second error".
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Error, "cond"));
    EXPECT_EQ(engine.CountLogs(LogLevel::Warning), 2);
    EXPECT_EQ(engine.Messages(LogLevel::Warning), (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(engine.DumpLogs(), "warning: first\nerror: second error\nwarning: third\n");
}

TEST(TestEngine, LoadsASceneFromAJsonText)
{
    TestEngine engine;
    // Has to come before the load, since the JSON refers to the component by this name; the
    // unregistered "Nope" below makes loading throw.
    engine->Components().Register<Counter>("Counter");
    Scene& scene = engine.LoadSceneFromJson(
        R"({"objects": [{"name": "A", "components": [{"type": "Counter", "fields": {"_step": 2}}]}]})", "Counting");
    EXPECT_EQ(scene.Name(), "Counting");
    EXPECT_EQ(engine->Scenes().ActiveScene(), &scene);
    engine.Step(3);
    // Three frames at the step of 2 from the JSON; the default step of 1 would give 3.
    EXPECT_EQ(scene.FindRoot("A")->GetComponent<Counter>()->total, 6);
    EXPECT_THROW(engine.LoadSceneFromJson(R"({"objects": [{"name": "B", "components": [{"type": "Nope"}]}]})", "Broken",
                                          "Broken.json"),
                 ContentError);
    // The failure is logged as well as thrown, and the log names the source passed as the last
    // argument.
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Error, "Content error in 'Broken.json', object 'B'"));
}

// The game's scenes name game types, so tests/content loads them; here only their registration is seen.
TEST(TestEngine, RegistersContentScenesByName)
{
    TestEngine engine;
    // Makes the scenes known by name without loading them, so the game's component types need not
    // be registered here.
    engine.MountContent(QUORVANE_CONTENT_DIR);
    EXPECT_TRUE(engine->Scenes().HasScene("Sandbox"));
    EXPECT_TRUE(engine->Scenes().HasScene("Sandbox2"));
    EXPECT_FALSE(engine->Scenes().HasScene("NoSuchScene"));
}

} // namespace
