/*
 * Runs the gameplay scene several times over one preferences store, to check which saved values
 * the clearing steps wipe and which survive a restart. Start builds a new engine on the shared
 * store and loads the scene; Stop quits and destroys that engine but leaves the store. StepProbe's
 * static hook plants values just before the clearing step runs, so a test can imitate what an
 * earlier visit left behind. Values are read back through the save system of the currently running
 * game.
 */
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsBackend.h"
#include "game/boot/ClearGameDataIfSawmillNotOpened.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/Building/BuildingOpener.h"
#include "tests/game/boot/SceneStepsFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <variant>

using namespace Quorvane;
using Quorvane::Core::ProjectServices;
using QuorvaneTests::SceneSteps;
using QuorvaneTests::StepProbe;

namespace
{

Core::SaveLoad::ISaveLoadSystem& SaveLoad()
{
    // Looked up on each call rather than kept, since every Start builds a new game with its own
    // services. It must be called while a game is up, as the result is dereferenced at once.
    return *ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
}

// The game over a store that outlives it, started into the gameplay scene with the test's steps and closed as a
// player closes it.
class SceneStepsRestartTest : public ::testing::Test
{
protected:
    ~SceneStepsRestartTest() override
    {
        // Does nothing when the test has already stopped the game. The hook is static and would
        // otherwise carry over into the next test.
        Stop();
        StepProbe::hook = nullptr;
    }

    void Start(const SceneSteps& steps)
    {
        // The engine shares ownership of the store, so resetting the engine later leaves the
        // entries in place for the next Start.
        t = std::make_unique<engine::testing::TestEngine>(engine::EngineSettings{}, store);
        QuorvaneTests::SetUpLikeTheGame(*t);
        (*t)->Components().Register<QuorvaneTests::LookStep>("LookStep");
        (*t)->Components().Register<StepProbe>("StepProbe");
        t->LoadSceneFromJson(QuorvaneTests::SceneStepsJson({}, steps), "Sandbox2", "Sandbox2.json");
    }
    void Stop()
    {
        // Makes a second Stop harmless. The rest goes from the quit notice to unloading the scenes
        // to destroying the engine, since the first two need a living engine.
        if (!t)
            return;
        (*t)->NotifyQuit();
        (*t)->Scenes().UnloadAll();
        t.reset();
    }

    // Whether any stored entry mentions the text, once the game has written what it holds.
    bool StoreMentions(const std::string& text)
    {
        // Without the forced save, a value still held in memory would be absent from the store and
        // the search would wrongly answer no. Entry names are searched for every entry, contents
        // only for those stored as strings.
        SaveLoad().ForceSave();
        for (const auto& [name, value] : store->Entries())
            if (const auto* stored = std::get_if<std::string>(&value);
                name.find(text) != std::string::npos || (stored && stored->find(text) != std::string::npos))
                return true;
        return false;
    }

    // The stored entries, for a failure's message.
    std::string Dump() const
    {
        std::string text;
        for (const auto& [name, value] : store->Entries())
            if (const auto* stored = std::get_if<std::string>(&value))
                text += name + " = " + *stored + "\n";
        return text;
    }

    std::shared_ptr<engine::MemoryPrefsBackend> store = std::make_shared<engine::MemoryPrefsBackend>();
    std::unique_ptr<engine::testing::TestEngine> t;
};

SceneSteps Clearing(const std::string& step, const std::string& component)
{
    SceneSteps steps;
    // The probe comes first so that its hook plants values before the clearing step sees them.
    // Both go into `before`, so they also run ahead of the default bootstrap.
    steps.before = R"({"ref": "probe"}, {"ref": ")" + step + R"("})";
    steps.objects = R"(  {"name": "Clearing", "components": [{"type": "StepProbe", "id": "probe"},
    )" + component + R"(]},
  {"name": "Sawmill", "components": [{"type": "BuildingOpener", "id": "sawmill"}]},
)";
    return steps;
}

// Built during static initialisation, which works because Clearing only joins strings and needs no
// engine.
const SceneSteps CLEAR_SCENE = Clearing("clearScene", R"({"type": "ClearSceneDataBootstrap", "id": "clearScene"})");
const SceneSteps CLEAR_UNTIL_SAWMILL = Clearing(
    "clearGame",
    R"({"type": "ClearGameDataIfSawmillNotOpened", "id": "clearGame", "fields": {"_sawmillOpener": {"ref": "sawmill"}}})");

} // namespace

TEST_F(SceneStepsRestartTest, TheSceneScopeIsEmptyAtEveryStartAndItsStoredEntriesHoldNothing)
{
    Start(CLEAR_SCENE);
    SaveLoad().SceneScope().SaveInt("left_over", 7);
    // Proves the value was really written; otherwise its absence after the restart would show
    // nothing.
    ASSERT_TRUE(StoreMentions("left_over")) << "the scene's state reached the store";
    Stop();

    Start(CLEAR_SCENE);
    EXPECT_EQ(SaveLoad().SceneScope().GetInt("left_over", 0), 0);
    EXPECT_FALSE(StoreMentions("left_over")) << Dump();
}

TEST_F(SceneStepsRestartTest, BeforeTheSawmillOpensEveryStartForgetsTheIntroAndTheSceneAfterItKeepsThem)
{
    // Each start finds the intro played and the scene's state from the visit before.
    StepProbe::hook = []
    {
        SaveLoad().GlobalScope().SaveBool("intro_finished", true);
        SaveLoad().SceneScope().SaveInt("left_over", 7);
    };
    // The hook plants both values again on each start, so the second pass checks a second clearing
    // and not just the leftovers of the first.
    for (int start = 0; start < 2; ++start)
    {
        SCOPED_TRACE(start);
        Start(CLEAR_UNTIL_SAWMILL);
        EXPECT_FALSE(SaveLoad().GlobalScope().GetBool("intro_finished", false));
        EXPECT_EQ(SaveLoad().SceneScope().GetInt("left_over", 0), 0);
        EXPECT_FALSE(SaveLoad().GlobalScope().GetBool("first_sawmill_opened", false));
        Stop();
    }

    Start(CLEAR_UNTIL_SAWMILL);
    // The opener is told directly that it is completed, so no building has to be paid for. The
    // flag is expected in the same visit, without a restart.
    auto& sawmill = *(*t)->Scenes().ActiveScene()->FindRoot("Sawmill")->GetComponent<Buildings::BuildingOpener>();
    sawmill.Completed(sawmill);
    EXPECT_TRUE(SaveLoad().GlobalScope().GetBool("first_sawmill_opened", false));
    // Completing again (a reload of the opened sawmill) changes nothing.
    sawmill.Completed(sawmill);
    EXPECT_TRUE(SaveLoad().GlobalScope().GetBool("first_sawmill_opened", false));
    // What the rest of this visit saves now stays.
    StepProbe::hook = nullptr;
    SaveLoad().GlobalScope().SaveBool("intro_finished", true);
    SaveLoad().SceneScope().SaveInt("left_over", 7);
    Stop();

    // With the hook gone, the true and the 7 can only come from the store. The second pass shows
    // that a start which kept them does not clear them on the next one.
    for (int start = 0; start < 2; ++start)
    {
        SCOPED_TRACE(start);
        Start(CLEAR_UNTIL_SAWMILL);
        EXPECT_TRUE(SaveLoad().GlobalScope().GetBool("first_sawmill_opened", false));
        EXPECT_TRUE(SaveLoad().GlobalScope().GetBool("intro_finished", false));
        EXPECT_EQ(SaveLoad().SceneScope().GetInt("left_over", 0), 7);
        Stop();
    }
}

TEST_F(SceneStepsRestartTest, TheSawmillCheckWithoutItsOpenerIsAConfigurationError)
{
    // The same component without its "fields" block, so the reference to the opener stays unset.
    SceneSteps steps = Clearing("clearGame", R"({"type": "ClearGameDataIfSawmillNotOpened", "id": "clearGame"})");
    StepProbe::hook = [] { SaveLoad().GlobalScope().SaveBool("intro_finished", true); };
    // The exception leaves Start after t has been assigned, so the engine is still there for the
    // log and save checks below, and the destructor closes it.
    EXPECT_THROW(Start(steps), std::logic_error);
    EXPECT_TRUE(t->HasLog(engine::LogLevel::Error, "ClearGameDataIfSawmillNotOpened 'Clearing' has no _sawmillOpener"))
        << t->DumpLogs();
    // The probe ran before the failing step and set this flag, so finding it still true shows the
    // reference is checked before any clearing.
    EXPECT_TRUE(SaveLoad().GlobalScope().GetBool("intro_finished", false)) << "nothing cleared";
}
