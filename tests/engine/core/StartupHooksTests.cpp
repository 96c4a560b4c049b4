/*
 * Checks that start-up hooks run once per engine, by phase, around the loading of the first scene.
 * Hooks and a marker component write to one journal, whose order is then compared. LoadFirstScene
 * runs the hooks, whereas plain LoadScene leaves them alone, so a test chooses by the call it
 * makes. Hooks must be added before their phase runs. Ordinary exceptions are logged and passed
 * over, but a configuration error reaches the caller.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;

namespace
{
// Notes when the first scene's objects wake and start.
class Marker : public Component
{
public:
    std::vector<std::string>* journal = nullptr;

protected:
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }

private:
    void Note(const char* what)
    {
        // The journal is assigned after AddComponent returns, yet the tests expect the awake
        // entry. Awake must therefore come after the scene builder has set the pointer; an earlier
        // call would be lost here without a sign.
        if (journal)
            journal->push_back(std::string("scene ") + what);
    }
};

class StartupHooksTest : public ::testing::Test
{
protected:
    StartupHooksTest()
    {
        engine->Scenes().RegisterScene("First", [this](Scene& scene)
                                       { scene.CreateGameObject("Thing").AddComponent<Marker>().journal = &journal; });
        engine->Scenes().RegisterScene("Second", [](Scene& scene) { scene.CreateGameObject("Other"); });
    }
    StartupHooks& Hooks() { return StartupHooks::Of(engine.GetEngine()); }
    void Note(StartupPhase phase, const std::string& name)
    {
        // The name is copied into the hook, which runs after this call has returned.
        Hooks().Add(phase, name, [this, name](Engine&) { journal.push_back(name); });
    }

    TestEngine engine;
    std::vector<std::string> journal;
};
} // namespace

TEST_F(StartupHooksTest, EachPhaseRunsOnceInOrderAroundTheFirstScene)
{
    // Added ahead of the earlier phase on purpose: the phase decides first, and the order of
    // adding counts only within a phase.
    Note(StartupPhase::AfterFirstSceneLoaded, "after 1");
    Note(StartupPhase::BeforeFirstScene, "before 1");
    Hooks().Add(StartupPhase::BeforeFirstScene, "before 2",
                [this](Engine& e) { journal.push_back(e.Scenes().ActiveScene() ? "a scene" : "no scene yet"); });
    Note(StartupPhase::AfterFirstSceneLoaded, "after 2");

    engine.LoadFirstScene("First");
    engine.Step();
    // Loading wakes the objects and then runs the later phase. Start waits for the step, so it
    // comes last.
    EXPECT_EQ(journal, (std::vector<std::string>{"before 1", "no scene yet", "scene awake", "after 1", "after 2",
                                                 "scene start"}));

    journal.clear();
    // Asking for a phase that has already run returns false and calls nothing.
    EXPECT_FALSE(Hooks().Run(engine.GetEngine(), StartupPhase::BeforeFirstScene));
    // Second holds no marker, so any entry in the journal would have to come from a hook.
    engine.LoadFirstScene("Second");
    EXPECT_TRUE(journal.empty()) << "the hooks ran again";
    EXPECT_EQ(engine->Scenes().ActiveSceneName(), "Second");
}

TEST_F(StartupHooksTest, ATestEngineRunsNoHooksUnlessATestAsks)
{
    Note(StartupPhase::BeforeFirstScene, "before");
    Note(StartupPhase::AfterFirstSceneLoaded, "after");
    engine.LoadScene("First");
    engine.Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"scene awake", "scene start"}));
    EXPECT_FALSE(Hooks().HasRun(StartupPhase::BeforeFirstScene));
}

TEST_F(StartupHooksTest, AHookKeepsItsObjectsInThePersistentSceneAcrossLoads)
{
    Hooks().Add(StartupPhase::BeforeFirstScene, "sdk",
                [](Engine& e) { e.Scenes().PersistentScene().CreateGameObject("[Kept]"); });
    engine.LoadFirstScene("First");
    engine.Step();
    engine.LoadScene("Second");
    engine.Step();
    // The hook's object outlives two loads, while Thing, made by the scene itself, goes when First
    // is unloaded.
    EXPECT_NE(engine->Scenes().PersistentScene().FindRoot("[Kept]"), nullptr);
    EXPECT_EQ(engine->Scenes().ActiveScene()->FindRoot("Thing"), nullptr);
}

TEST_F(StartupHooksTest, AFailingHookIsLoggedByNameAndTheOthersRun)
{
    Hooks().Add(StartupPhase::BeforeFirstScene, "broken", [](Engine&) { throw std::runtime_error("boom"); });
    Note(StartupPhase::BeforeFirstScene, "next");
    engine.LoadFirstScene("First");
    EXPECT_TRUE(engine.HasLog(LogLevel::Error, "Start-up hook 'broken' failed: boom")) << engine.DumpLogs();
    // The first entry is enough: the hook added after the broken one ran, and the scene's own
    // awake entry follows it.
    EXPECT_EQ(journal.front(), "next");
}

TEST_F(StartupHooksTest, AConfigurationErrorStopsTheStart)
{
    Hooks().Add(StartupPhase::BeforeFirstScene, "misconfigured",
                [](Engine&) { throw ConfigurationError("no game id set"); });
    // This error type is not swallowed like the runtime error of a broken hook; it leaves
    // LoadFirstScene.
    EXPECT_THROW(engine.LoadFirstScene("First"), ConfigurationError);
}

TEST_F(StartupHooksTest, AHookMayAddAHookOfTheLaterPhase)
{
    // The hook adds to a later phase, whose hooks have not begun to run, so the new one is still
    // picked up in the same start.
    Hooks().Add(StartupPhase::BeforeFirstScene, "first",
                [this](Engine&) { Note(StartupPhase::AfterFirstSceneLoaded, "added"); });
    engine.LoadFirstScene("First");
    // No start entry is expected because the engine is not stepped after the load.
    EXPECT_EQ(journal, (std::vector<std::string>{"scene awake", "added"}));
}

TEST(StartupHooksEngineTest, EachEngineHasItsOwnListAndRunsItOnce)
{
    // Lives outside the loop so that it gathers the runs of both engines: one each makes 2.
    std::vector<std::string> journal;
    for (int run = 0; run < 2; ++run)
    {
        TestEngine engine;
        engine->Scenes().RegisterScene("First", [](Scene&) {});
        StartupHooks& hooks = StartupHooks::Of(engine.GetEngine());
        // On the second pass this shows that the hook added to the first engine did not carry
        // over.
        EXPECT_TRUE(hooks.Names(StartupPhase::BeforeFirstScene).empty()) << "a fresh engine starts with no hooks";
        hooks.Add(StartupPhase::BeforeFirstScene, "count", [&journal](Engine&) { journal.push_back("ran"); });
        engine.LoadFirstScene("First");
    }
    EXPECT_EQ(journal.size(), 2u);
}
