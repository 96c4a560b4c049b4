/*
 * Checks how a ChangeSceneAction turns the hero's entry into a trigger zone into calls on the
 * scene changer. MakeExit builds an exit, Enter sends the hero into its zone, and the tests then
 * read the recorder's call list and the engine's log. The recorder stays pending after the first
 * LoadScene it accepts and nothing resets it, so a test gets one accepted change at most.
 */
#include "engine/core/Log.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/SceneChanger/ChangeSceneAction.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "tests/game/core/Triggers/TriggersFixture.h"
#include "tests/game/core/support/StubSceneChanger.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace QuorvaneTests;
using Quorvane::Characters::Player;
using Quorvane::Core::ChangeSceneAction;
using Quorvane::Core::SceneData;
using Quorvane::Triggers::PlayerTrigger;

namespace
{

// Keeps one change pending from an accepted request on, as the scene changer does, and writes down its calls.
class RecordingSceneChanger final : public engine::Component, public Quorvane::Core::ISceneChanger
{
public:
    engine::Ref<Quorvane::Core::AllGameScenesDataContainer> AllGameScenesContainer() const override { return {}; }
    engine::Ref<SceneData> PreviousScene() const override { return {}; }
    engine::Ref<SceneData> CurrentScene() const override { return {}; }
    int PreviousSceneExitIndex() const override { return exitIndex; }
    bool IsLoadingScene() const override { return pending; }
    engine::Event<const SceneData&>& RequestedToLoadNewScene() override { return requested; }
    engine::Event<const SceneData&>& SceneUnloaded() override { return unloaded; }
    engine::Event<const SceneData&>& StartedLoadingScene() override { return started; }
    engine::Event<const SceneData&>& SceneLoaded() override { return loaded; }
    // Stores the index even while a change is pending. An action that sets its index regardless
    // would overwrite the one of the accepted change, which shows up as 5 instead of 2 in the
    // pending test.
    void SetExitIndex(int index) override
    {
        exitIndex = index;
        calls.push_back("SetExitIndex " + std::to_string(index));
    }
    void LoadScene(const SceneData& sceneData) override
    {
        // Written down before the pending check, so refused requests appear in the list too.
        calls.push_back("LoadScene " + sceneData.SceneName());
        if (pending)
        {
            engine::Log::Warning("Trying To Change Scene During Scene Change! Operation Aborted");
            return;
        }
        pending = true;
    }

    bool pending = false;
    int exitIndex = 0;
    std::vector<std::string> calls;
    // Handed out by the getters but never raised here, so subscribers hear nothing from this
    // recorder.
    engine::Event<const SceneData&> requested, unloaded, started, loaded;
};

class ChangeSceneActionTest : public TriggersTest
{
protected:
    ChangeSceneActionTest()
    {
        DescribeScene(sawmill, "Sawmill", "sawmill");
        DescribeScene(fisherHouse, "FisherHouse", "fisher");
        // The persistent scene owns the recorder; changer only borrows it.
        changer = &engine->Scenes().PersistentScene().CreateGameObject("Scenes").AddComponent<RecordingSceneChanger>();
        BindProjectService<Quorvane::Core::ISceneChanger>(*changer);
    }

    // A scene exit is set up while its object is still off, as content would be, and starts with it.
    ChangeSceneAction& MakeExit(const std::string& name, SceneData* scene, int exitIndex)
    {
        auto& trigger = MakeZone<PlayerTrigger>(name);
        // Without this the action would start before its fields are set and throw for the missing
        // _playerTrigger.
        trigger.GetGameObject().SetActive(false);
        auto& action = trigger.GetGameObject().AddComponent<ChangeSceneAction>();
        // A null scene is allowed and leaves the field empty, which is how the broken exit is
        // made.
        SetField(action, "_sceneToLoad", engine::Ref<SceneData>(scene));
        SetField(action, "_exitIndex", exitIndex);
        SetField(action, "_playerTrigger", engine::Ref<PlayerTrigger>(trigger));
        trigger.GetGameObject().SetActive(true);
        return action;
    }

    // Works because MakeExit puts the trigger and the action on the same object; the result is
    // dereferenced unchecked.
    static PlayerTrigger& TriggerOf(ChangeSceneAction& action) { return *action.GetComponent<PlayerTrigger>(); }

    SceneData sawmill, fisherHouse;
    RecordingSceneChanger* changer = nullptr;
    // Made by its initializer, so the hero exists before the constructor body binds the scene
    // changer.
    Player& hero = MakeItem<Player>("Hero");
};

TEST_F(ChangeSceneActionTest, TheHeroEnteringSetsTheExitIndexAndThenLoadsTheScene)
{
    auto& exit = MakeExit("To Sawmill", &sawmill, 2);
    Enter(TriggerOf(exit), hero);
    EXPECT_EQ(changer->calls, (std::vector<std::string>{"SetExitIndex 2", "LoadScene Sawmill"}));
}

TEST_F(ChangeSceneActionTest, AnExitEnteredWhileAChangeIsPendingLeavesTheExitIndexOfThatChange)
{
    auto& toSawmill = MakeExit("To Sawmill", &sawmill, 2);
    auto& toFisher = MakeExit("To Fisher House", &fisherHouse, 5);
    Enter(TriggerOf(toSawmill), hero);
    Enter(TriggerOf(toFisher), hero);

    // The second exit still asks for its scene, which brings the warning, but "SetExitIndex 5"
    // must be missing.
    EXPECT_EQ(changer->calls,
              (std::vector<std::string>{"SetExitIndex 2", "LoadScene Sawmill", "LoadScene FisherHouse"}));
    EXPECT_EQ(changer->PreviousSceneExitIndex(), 2) << "the pending change places the hero by its own exit";
    EXPECT_EQ(engine.Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{"Trying To Change Scene During Scene Change! Operation Aborted"}))
        << "the scene changer's own warning, once";
}

TEST_F(ChangeSceneActionTest, AnExitWithoutASceneLogsAnErrorAndChangesNothing)
{
    auto& exit = MakeExit("Broken Exit", nullptr, 1);
    Enter(TriggerOf(exit), hero);
    // Not even the exit index may be set, so the scene has to be checked before the first call.
    EXPECT_TRUE(changer->calls.empty());
    EXPECT_EQ(engine.Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"Trying To Load NULL Scene! Select Correct Scene In SceneLoadTrigger!"}));
    // The error carries the exit's object name, so the broken exit can be found from the log.
    EXPECT_EQ(engine.Logs().Entries().back().contextName, "Broken Exit");
}

TEST_F(ChangeSceneActionTest, AnExitWithoutATriggerIsAnErrorWhenItStarts)
{
    engine::GameObject& object = ActiveScene().CreateGameObject("Loose Exit");
    object.SetActive(false);
    object.AddComponent<ChangeSceneAction>();
    // Activation starts the component, so the exception comes out of SetActive itself.
    EXPECT_THROW(object.SetActive(true), std::logic_error);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "ChangeSceneAction 'Loose Exit' has no _playerTrigger"));
}

TEST_F(ChangeSceneActionTest, AnExitDestroyedBeforeItsTriggerNoLongerLoads)
{
    auto& exit = MakeExit("To Sawmill", &sawmill, 2);
    PlayerTrigger& trigger = TriggerOf(exit);
    // Destroys the component alone; its object and the trigger live on.
    engine::Object::Destroy(exit);
    // Lets the destruction take effect before the hero enters.
    engine.Step();
    Enter(trigger, hero);
    EXPECT_TRUE(changer->calls.empty());
    // Proves that the entry did happen, so the empty call list is due to the destroyed action and
    // not to a missed trigger.
    EXPECT_EQ(trigger.EnteredItemsCount(), 1);
}

} // namespace
