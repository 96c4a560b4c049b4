#include "engine/core/Component.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"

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
    Scene& ActiveScene() { return *engine->Scenes().ActiveScene(); }

    TestEngine engine;
};

struct PhaseCase
{
    const char* phase;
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
    root.SetActive(false); // the thrower wakes only once it knows where to throw
    auto& before = ActiveScene().CreateGameObject("Before").AddComponent<Thrower>();
    auto& thrower = ActiveScene().CreateGameObject("Child", &root.GetTransform()).AddComponent<Thrower>();
    auto& after = ActiveScene().CreateGameObject("After").AddComponent<Thrower>();
    thrower.throwIn = phase;
    root.SetActive(true);

    engine.StepSeconds(0.1); // several frames, each with a fixed step or more

    const std::string expected = "Exception in " + phase + " of Thrower on 'Root/Child': boom in " + phase;
    ASSERT_TRUE(engine.HasLog(LogLevel::Error, expected)) << engine.DumpLogs();
    const int throws = param.everyFrame ? thrower.calls[phase] : 1;
    EXPECT_EQ(engine.CountLogs(LogLevel::Error), throws) << engine.DumpLogs();
    EXPECT_EQ(thrower.calls[phase], after.calls[phase]) << "the throwing component stays on its list";
    for (const char* each : {"Awake", "Start", "Update", "LateUpdate", "FixedUpdate", "AfterAnimationUpdate"})
    {
        EXPECT_EQ(before.calls[each], after.calls[each]) << each;
        EXPECT_EQ(thrower.calls[each], after.calls[each]) << each << ": the throwing component's other calls run";
    }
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
    announcer.Announced.Subscribe(
        [&heard]
        {
            ++heard;
            throw std::logic_error("listener failed");
        });

    engine.Step(3);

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
        FAIL() << "the configuration error was swallowed";
    }
    catch (const ConfigurationError& e)
    {
        EXPECT_STREQ(e.what(), "Misconfigured 'Broken' has no _target");
    }
    EXPECT_EQ(before.calls["Update"], 1);
    EXPECT_EQ(after.calls["Update"], 0) << "the rest of the frame does not run";
    EXPECT_EQ(engine.CountLogs(LogLevel::Error), 0) << "the guard does not log it again";
    EXPECT_EQ(Engine::CurrentOrNull(), &engine.GetEngine());
}

TEST_F(ComponentGuardTest, AConfigurationErrorFromAwakePassesThrough)
{
    class BrokenAwake : public Component
    {
    protected:
        void Awake() override { throw ConfigurationError("BrokenAwake 'Broken' has no _zone"); }
    };
    EXPECT_THROW(ActiveScene().CreateGameObject("Broken").AddComponent<BrokenAwake>(), ConfigurationError);
}

} // namespace
