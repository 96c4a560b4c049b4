/*
 * These tests pin down what the engine does when a component throws. An ordinary exception is
 * caught around the single lifecycle call, logged as an error with the phase, type and object
 * path, and the rest of the frame goes on. A ConfigurationError is let through to whoever stepped
 * the engine or added the component. Probe components count their calls, so a test can compare a
 * throwing one with healthy neighbours. The last tests cover how a caught exception is marked for
 * log sinks, with and without an engine.
 */
#include "engine/core/Component.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>

using namespace engine;
using engine::testing::TestEngine;

namespace
{

// Counts each lifecycle call; throws from the one named in `throwIn`.
class Thrower : public Component
{
public:
    // Set by the test after the component is added. Left unset, it matches no phase and the
    // component only counts.
    std::string throwIn;
    std::map<std::string, int> calls;

protected:
    void Awake() override { Run("Awake"); }
    void Start() override { Run("Start"); }
    void Update() override { Run("Update"); }
    void LateUpdate() override { Run("LateUpdate"); }
    void FixedUpdate() override { Run("FixedUpdate"); }
    void AfterAnimationUpdate() override { Run("AfterAnimationUpdate"); }

private:
    void Run(const std::string& phase)
    {
        // Counted before the throw, so a call that fails still shows in the totals and can be
        // compared with those of a healthy component.
        ++calls[phase];
        if (phase == throwIn)
            throw std::runtime_error("boom in " + phase);
    }
};

// Raises an event from its Update; the test subscribes a handler that throws.
class Announcer : public Component
{
public:
    Event<> Announced;

protected:
    void Update() override { Announced.Raise(); }
};

// Throws a configuration error from its Update.
class Misconfigured : public Component
{
protected:
    void Update() override { throw ConfigurationError("Misconfigured 'Broken' has no _target"); }
};

class ComponentGuardTest : public ::testing::Test
{
protected:
    ComponentGuardTest()
    {
        engine->Scenes().RegisterScene("Test", [](Scene&) {});
        engine.LoadScene("Test");
    }
    // Dereferenced without a check, so it relies on the constructor having loaded the scene.
    Scene& ActiveScene() { return *engine->Scenes().ActiveScene(); }

    TestEngine engine;
};

struct PhaseCase
{
    const char* phase;
    // False for the phases that run once in a component's life, where exactly one error is
    // expected however many frames pass.
    bool everyFrame;
};

class ComponentGuardPhaseTest : public ComponentGuardTest, public ::testing::WithParamInterface<PhaseCase>
{
};

TEST_P(ComponentGuardPhaseTest, AThrowingCallIsLoggedAndTheOthersRunOn)
{
    const PhaseCase& param = GetParam();
    const std::string phase = param.phase;
    GameObject& root = ActiveScene().CreateGameObject("Root");
    // Adding a component to an active object runs Awake at once, before throwIn could be set.
    // Under an inactive parent, Awake waits until the root is switched on below.
    root.SetActive(false); // the thrower wakes only once it knows where to throw
    auto& before = ActiveScene().CreateGameObject("Before").AddComponent<Thrower>();
    auto& thrower = ActiveScene().CreateGameObject("Child", &root.GetTransform()).AddComponent<Thrower>();
    auto& after = ActiveScene().CreateGameObject("After").AddComponent<Thrower>();
    thrower.throwIn = phase;
    root.SetActive(true);

    engine.StepSeconds(0.1); // several frames, each with a fixed step or more

    const std::string expected = "Exception in " + phase + " of Thrower on 'Root/Child': boom in " + phase;
    ASSERT_TRUE(engine.HasLog(LogLevel::Error, expected)) << engine.DumpLogs();
    // A phase that repeats must log once per call. The expected number is taken from the thrower's
    // own count, as the number of fixed steps in 0.1 s is not spelled out here.
    const int throws = param.everyFrame ? thrower.calls[phase] : 1;
    EXPECT_EQ(engine.CountLogs(LogLevel::Error), throws) << engine.DumpLogs();
    EXPECT_EQ(thrower.calls[phase], after.calls[phase]) << "the throwing component stays on its list";
    // Equal counts in every phase show that one failure skips nothing else. A component that threw
    // in Awake or Start, for example, still gets its updates.
    for (const char* each : {"Awake", "Start", "Update", "LateUpdate", "FixedUpdate", "AfterAnimationUpdate"})
    {
        EXPECT_EQ(before.calls[each], after.calls[each]) << each;
        EXPECT_EQ(thrower.calls[each], after.calls[each]) << each << ": the throwing component's other calls run";
    }
    // Comparing counts would also succeed if nothing ran, so more than one update and fixed update
    // are required.
    EXPECT_GT(after.calls["Update"], 1) << "later frames run";
    EXPECT_GT(after.calls["FixedUpdate"], 1);
}

INSTANTIATE_TEST_SUITE_P(EachPhase, ComponentGuardPhaseTest,
                         ::testing::Values(PhaseCase{"Awake", false}, PhaseCase{"Start", false},
                                           PhaseCase{"Update", true}, PhaseCase{"LateUpdate", true},
                                           PhaseCase{"FixedUpdate", true}, PhaseCase{"AfterAnimationUpdate", true}),
                         [](const auto& info) { return std::string(info.param.phase); });

TEST_F(ComponentGuardTest, AThrowingEventHandlerIsLoggedAgainstTheComponentThatRaisedIt)
{
    auto& announcer = ActiveScene().CreateGameObject("Herald").AddComponent<Announcer>();
    auto& after = ActiveScene().CreateGameObject("After").AddComponent<Thrower>();
    int heard = 0;
    // The exception leaves the handler through Raise and then through the announcer's Update,
    // where it is caught. That is why the log names Announcer and not the subscriber.
    announcer.Announced.Subscribe(
        [&heard]
        {
            ++heard;
            throw std::logic_error("listener failed");
        });

    engine.Step(3);

    // The handler stays subscribed after throwing: three frames give three calls and three
    // identical errors, and the component after it keeps updating.
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(after.calls["Update"], 3);
    EXPECT_EQ(engine.Messages(LogLevel::Error),
              std::vector<std::string>(3, "Exception in Update of Announcer on 'Herald': listener failed"));
}

TEST_F(ComponentGuardTest, AnExceptionOfAnotherTypeIsLoggedWithoutText)
{
    class Odd : public Component
    {
    protected:
        // An int has no what(), so the message stops after the object's name, with no colon or
        // text following.
        void Update() override { throw 42; }
    };
    ActiveScene().CreateGameObject("Odd").AddComponent<Odd>();
    engine.Step();
    EXPECT_EQ(engine.Messages(LogLevel::Error), std::vector<std::string>{"Exception in Update of Odd on 'Odd'"});
}

TEST_F(ComponentGuardTest, AConfigurationErrorPassesThroughAndStopsTheFrame)
{
    auto& before = ActiveScene().CreateGameObject("Before").AddComponent<Thrower>();
    ActiveScene().CreateGameObject("Broken").AddComponent<Misconfigured>();
    auto& after = ActiveScene().CreateGameObject("After").AddComponent<Thrower>();

    try
    {
        engine.Step();
        // Reached only if Step returns normally. Using try and catch rather than EXPECT_THROW lets
        // the message be checked as well.
        FAIL() << "the configuration error was swallowed";
    }
    catch (const ConfigurationError& e)
    {
        EXPECT_STREQ(e.what(), "Misconfigured 'Broken' has no _target");
    }
    // Components update in the order they were added here, so the one before the failure has run
    // and the one after has not.
    EXPECT_EQ(before.calls["Update"], 1);
    EXPECT_EQ(after.calls["Update"], 0) << "the rest of the frame does not run";
    EXPECT_EQ(engine.CountLogs(LogLevel::Error), 0) << "the guard does not log it again";
    // The exception leaves Step halfway through, and the engine must still be the current one
    // afterwards.
    EXPECT_EQ(Engine::CurrentOrNull(), &engine.GetEngine());
}

TEST_F(ComponentGuardTest, AConfigurationErrorFromAwakePassesThrough)
{
    class BrokenAwake : public Component
    {
    protected:
        void Awake() override { throw ConfigurationError("BrokenAwake 'Broken' has no _zone"); }
    };
    // No step is needed: the object is active, so Awake runs inside AddComponent and the error
    // comes straight out of that call.
    EXPECT_THROW(ActiveScene().CreateGameObject("Broken").AddComponent<BrokenAwake>(), ConfigurationError);
}

// Knows only plain entries, as every sink did before exceptions were told apart.
class PlainSink final : public ILogSink
{
public:
    std::vector<LogEntry> entries;
    // Overrides the plain Write alone, so an exception reaches it as an ordinary error. The text
    // is copied because a string_view does not own its characters, and a null context gives an
    // empty name.
    void Write(LogLevel level, std::string_view message, const Object* context) override
    {
        entries.push_back(LogEntry{level, std::string(message), context ? context->Name() : std::string{}, false, {}});
    }
};

// Throws out of a routine after its first frame.
class RoutineThrower : public Component
{
protected:
    void Start() override { StartRoutine(Run()); }

private:
    Routine Run()
    {
        // Suspends until the next frame, so the throw happens after Start has returned and is
        // caught where routines are resumed, not by the guard around Start.
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

TEST_F(ComponentGuardTest, ACaughtExceptionIsAnErrorMarkedWithWhereItWasCaughtForSinksThatAsk)
{
    PlainSink plain;
    // The engine is a fixture member and outlives this local sink, so the sink has to be removed
    // before the test body ends.
    engine->AddLogSink(plain);
    GameObject& root = ActiveScene().CreateGameObject("Root");
    root.SetActive(false);
    ActiveScene().CreateGameObject("Child", &root.GetTransform()).AddComponent<Thrower>().throwIn = "Update";
    root.SetActive(true);
    ActiveScene().CreateGameObject("Runner").AddComponent<RoutineThrower>();
    engine.Step(3);
    engine->RemoveLogSink(plain);

    struct Expected
    {
        const char* message;
        // Tells where the exception was caught, as type, phase and object path. The context is the
        // object's bare name, so the same failure reads 'Root/Child' here and Child there.
        const char* trace;
        const char* context;
    };
    const Expected expected[] = {
        {"Exception in Update of Thrower on 'Root/Child': boom in Update", "Thrower.Update on 'Root/Child'", "Child"},
        {"Exception in a routine: routine failed", "RoutineThrower.routine on 'Runner'", "Runner"},
    };
    for (const Expected& e : expected)
    {
        // The thrower fails again on each frame, so several entries can match; the first is
        // enough. Both searches are checked against end() before the result is used.
        const auto marked = std::find_if(engine.Logs().Entries().begin(), engine.Logs().Entries().end(),
                                         [&](const LogEntry& entry) { return entry.message == e.message; });
        ASSERT_NE(marked, engine.Logs().Entries().end()) << engine.DumpLogs();
        EXPECT_EQ(marked->level, LogLevel::Error);
        EXPECT_TRUE(marked->exception) << e.message;
        EXPECT_EQ(marked->trace, e.trace);
        EXPECT_EQ(marked->contextName, e.context);

        const auto plainEntry = std::find_if(plain.entries.begin(), plain.entries.end(),
                                             [&](const LogEntry& entry) { return entry.message == e.message; });
        ASSERT_NE(plainEntry, plain.entries.end()) << e.message;
        EXPECT_EQ(plainEntry->level, LogLevel::Error) << "a sink that doesn't ask sees the error as before";
        EXPECT_EQ(plainEntry->contextName, e.context);
    }
    // Marked or not, each entry reaches both sinks exactly once. The loop below checks the flag in
    // both directions: entries that begin with "Exception in " have it and no others do.
    EXPECT_EQ(plain.entries.size(), engine.Logs().Entries().size());
    for (const LogEntry& entry : engine.Logs().Entries())
        EXPECT_EQ(entry.exception, entry.message.starts_with("Exception in ")) << entry.message;
}

// A plain TEST with no fixture, so no engine is created here to take the message.
TEST(LogException, WithoutAnEngineItGoesToTheFallbackSink)
{
    CapturingLogSink fallback;
    Log::SetFallbackSink(&fallback);
    Log::Exception("Exception in a tool", "Tool.Run on 'Tool'");
    // The fallback is a borrowed pointer to a local. Clearing it before the assertions means a
    // failed one, which returns early, can't leave it pointing at a destroyed sink.
    Log::SetFallbackSink(nullptr);
    ASSERT_EQ(fallback.Entries().size(), 1u);
    EXPECT_EQ(fallback.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(fallback.Entries()[0].exception);
    EXPECT_EQ(fallback.Entries()[0].trace, "Tool.Run on 'Tool'");
}

} // namespace
