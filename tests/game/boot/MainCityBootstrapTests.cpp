/*
 * Loads a whole main city scene from assembled JSON and checks what the city's step does with it:
 * the order its pieces are constructed and started in, how it stops on a missing reference, and
 * when the drag hint appears and goes away. The fixture builds the scene text in layers, with the
 * opening's objects and the step's fields going into a generic fighting scene. The saved state is
 * put in place by a probe hook that runs inside the load, so it has to be armed before the scene
 * is opened. The tests then read the step log, the hint and the listener count of the cut-scene
 * player. Tests that load several times unload the scene after each round.
 */
#include "engine/core/GameObject.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/SceneReader.h"
#include "game/boot/MainCityBootstrap.h"
#include "game/combat/Raid/SceneRestartAfterDeath.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Arrows/RedirectArrowsToRaid.h"
#include "game/level/Cutscenes/Contracts/TimelineCutscene.h"
#include "game/level/Cutscenes/DefaultTimelineCutscenesPlayer.h"
#include "game/level/Cutscenes/MainCityIntroCutScene.h"
#include "game/level/Dragon/DragonEgg.h"
#include "game/level/Dragon/DragonEggOpener.h"
#include "game/level/Dragon/DragonReadyToOpenAnimation.h"
#include "game/level/Dragon/DragonVisualSelection.h"
#include "game/level/Tutorial/JoystickTutorial.h"
#include "tests/game/boot/SceneStepsFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Quorvane;
using engine::LogLevel;
using Quorvane::Core::ProjectServices;
using Quorvane::Level::Cutscenes::TimelineCutscene;
using Quorvane::Level::TimelineCutscenes::DefaultTimelineCutscenesPlayer;
using Quorvane::Tutorial::JoystickTutorial;
using QuorvaneTests::SceneSteps;
using QuorvaneTests::StepLog;
using QuorvaneTests::StepProbe;

namespace
{

// The main city: a fighting scene with the city's step and its pieces; `missing` drops one of the step's fields.
// The opening counts as finished or not by the saved "intro_finished", put in place before any step runs.
class MainCityBootstrapTest : public QuorvaneTests::SceneStepsFixture
{
protected:
    // The whole opening, played when the store has no "intro_finished": its spawn point, the bandit holding a
    // worker with their trigger and lines, the cart and the logs step riding on it (the progression's one step).
    static std::string OpeningObjects()
    {
        // Spacing and commas matter here: the opening test below cuts exact substrings such as
        // `"_cart": {"ref": "cart"},` out of this text, so reformatting a field means changing its
        // case there too. Along x the hero spawns at 40, the fight trigger is centred at 44 and
        // the bandit stands at 48, so the hero starts outside the 2-wide trigger and has to walk
        // into it. The text ends with a comma because further roots follow it.
        return R"(  {"name": "Opening", "components": [
    {"type": "MainCityIntroCutScene", "id": "intro", "fields": {"_playerSpawnPoint": {"ref": "openingSpawn"},
     "_inspectTerritoryMission": {"asset": "level/missions/MainCityInspectTerritory"},
     "_fightBanditMission": {"asset": "level/missions/MainCityFightBandit"},
     "_takeLogsTarget": {"ref": "logsStep"}, "_targetWorkerMovePoint": {"ref": "workerWalkPoint"},
     "_cart": {"ref": "cart"}, "_banditCutscene": {"ref": "banditCutscene"}}},
    {"type": "BanditCutScene", "id": "banditCutscene", "fields": {"_bandit": {"ref": "bandit"}, "_worker": {"ref": "heldWorker"},
     "_startFightTrigger": {"ref": "fightTrigger"}, "_randomHelpDialogs": [{"asset": "dialogs/MainCity/HelpCry1"}]}}],
   "children": [
    {"name": "SpawnPoint", "id": "openingSpawn", "transform": {"position": [40, 0, 0]}},
    {"name": "StartFight", "layer": "CharacterTrigger", "transform": {"position": [44, 0, 0]}, "components": [
      {"type": "BoxCollider", "fields": {"_isTrigger": true, "_size": [2, 2, 2], "_center": [0, 1, 0]}},
      {"type": "PlayerTrigger", "id": "fightTrigger"}]},
    {"name": "Bandit", "id": "bandit", "prefab": {"prefab": "Combat/Bandit"}, "transform": {"position": [48, 0, 0]}},
    {"name": "HeldWorker", "id": "heldWorker", "prefab": {"prefab": "Characters/Worker"}, "transform": {"position": [49, 0, 0]}},
    {"name": "WorkerWalkPoint", "id": "workerWalkPoint", "transform": {"position": [47, 0, 2]}},
    {"name": "Cart", "id": "cart", "prefab": {"prefab": "Level/Cart"}, "transform": {"position": [46, 0, -3]}}]},
  {"name": "TakeLogs", "components": [{"type": "GetItemsProgressionTarget", "id": "logsStep", "fields": {
     "_progressionData": {"_uniqueObjectData": {"asset": "level/steps/MainCityTakeLogsStep"}},
     "_missionData": {"asset": "level/missions/MainCityTakeLogs"}, "_playerTrigger": {"ref": "logsTrigger"},
     "_resourceType": {"asset": "economy/Log"}, "_resourcePositions": [{"ref": "logAt"}]}}],
   "children": [
    {"name": "Trigger", "layer": "CharacterTrigger", "components": [
      {"type": "BoxCollider", "fields": {"_isTrigger": true, "_size": [2, 2, 2]}}, {"type": "PlayerTrigger", "id": "logsTrigger"}]},
    {"name": "Log", "id": "logAt"}]},
)";
    }

    // The city as content has it: the mission panel on the main canvas, the opening's two characters among the
    // scene's, its logs step the progression's.
    static std::string MainCityJson(const std::string& missing)
    {
        // The replacements below look for exact text of the shared scene, so a change to that text
        // in the fixture has to be repeated here.
        std::string json = QuorvaneTests::SceneStepsJson({}, MainCitySteps(missing));
        QuorvaneTests::ReplaceOnce(
            json, R"({"name": "MainCanvas", "components": [{"type": "MainCanvas", "id": "mainCanvas"}]})",
            R"({"name": "MainCanvas", "components": [{"type": "MainCanvas", "id": "mainCanvas",
     "fields": {"_missionsDisplay": {"ref": "missions"}}}, {"type": "MissionDisplayUI", "id": "missions"}]})");
        // The two ids are declared in OpeningObjects, whose roots are already part of the JSON at
        // this point. The hero has to stay in the list, since the replacement writes the whole
        // array anew.
        QuorvaneTests::ReplaceOnce(json, R"("_allCharacters": [{"ref": "hero"}])",
                                   R"("_allCharacters": [{"ref": "hero"}, {"ref": "bandit"}, {"ref": "heldWorker"}])");
        QuorvaneTests::ReplaceOnce(json, R"("_progressionTargetsGroup": [])",
                                   R"("_progressionTargetsGroup": [{"ref": "logsStep"}])");
        return json;
    }

    // Describes the city's additions to the shared scene: its place in the step order, its binder
    // and its objects. A `missing` that matches none of the ten names leaves every field in place.
    static SceneSteps MainCitySteps(const std::string& missing)
    {
        // Pairs each field of the step with the id it refers to. The ids are declared by the
        // objects further down, by the opening or by the shared scene, so renaming one means
        // changing both places.
        const std::vector<std::pair<std::string, std::string>> all{{"_defaultSceneBootstrap", "bootstrap"},
                                                                   {"_combatSceneBootstrap", "combatBootstrap"},
                                                                   {"_introCutScene", "intro"},
                                                                   {"_restartSceneAfterDeath", "restart"},
                                                                   {"_squadChillUpgradeZone", "squadZone"},
                                                                   {"_dragonEgg", "egg"},
                                                                   {"_eggOpener", "eggOpener"},
                                                                   {"_dragonVisualSelection", "dragonSelection"},
                                                                   {"_readyToOpenAnimation", "readyToOpen"},
                                                                   {"_redirectArrowsToRaid", "arrowsToRaid"}};
        std::string fields;
        // The separator is written only once something is in `fields`, so dropping the first entry
        // leaves no leading comma. Without "_defaultSceneBootstrap", for example, the text starts
        // at "_combatSceneBootstrap" and is still valid JSON.
        for (const auto& [name, id] : all)
            if (name != missing)
                fields += (fields.empty() ? "" : ", ") + ("\"" + name + "\": {\"ref\": \"" + id + "\"}");
        SceneSteps steps;
        // The probe is listed ahead of the other steps so that its hook can prepare the hero and
        // the store before they read them.
        steps.before = R"({"ref": "probe"})";
        // The combat step comes before the city's, which holds a reference to it.
        steps.after = R"({"ref": "combatBootstrap"}, {"ref": "mainCityBootstrap"})";
        steps.binders = R"({"ref": "combatBinder"}, {"ref": "mainCityBinder"})";
        steps.objects = R"(  {"name": "Probe", "components": [{"type": "StepProbe", "id": "probe"}]},
)" + QuorvaneTests::CombatObjects() +
                        R"(  {"name": "MainCity", "components": [
    {"type": "MainCityBootstrap", "id": "mainCityBootstrap", "fields": {)" +
                        fields + R"(}},
    {"type": "MainCityServicesBinder", "id": "mainCityBinder", "fields": {"_squadChillUpgradeZoneCreator": {"ref": "squadZone"}}},
    {"type": "SceneRestartAfterDeath", "id": "restart"},
    {"type": "SquadChillUpgradeZoneCreator", "id": "squadZone"},
    {"type": "DragonEggOpener", "id": "eggOpener"},
    {"type": "DragonVisualSelection", "id": "dragonSelection"},
    {"type": "DragonReadyToOpenAnimation", "id": "readyToOpen"},
    {"type": "RedirectArrowsToRaid", "id": "arrowsToRaid", "fields": {"_raidPoint": {"ref": "raidPoint"},
     "_defaultCompleteRaidMission": {"asset": "level/missions/MainCityQuarryWork"}}}]},
  {"name": "RaidPoint", "id": "raidPoint"},
)" + OpeningObjects() + R"(
  {"name": "DragonEgg", "id": "egg", "prefab": {"prefab": "Level/DragonEgg"}},
)";
        return steps;
    }

    // Sets the hook that the scene's probe runs during the load. It must be called before loading,
    // and each call replaces the hook of the one before.
    void ArmProbe(bool introFinished)
    {
        // `introFinished` is captured by value because the hook runs later, after this method has
        // returned.
        StepProbe::hook = [this, introFinished]
        {
            // The hero can only be equipped here, inside the load, when the scene's objects exist.
            // For an unfinished opening the key is removed rather than saved as false, which gives
            // the "no entry" state and also wipes a true saved by an earlier round of a looping
            // test.
            QuorvaneTests::GiveHeroCombat(Scene());
            if (introFinished)
                Global().SaveBool("intro_finished", true);
            else
                Global().RemoveBool("intro_finished");
        };
    }

    // The main city opened as the run's first scene.
    void StartMainCity(bool introFinished, const std::string& missing = "")
    {
        ArmProbe(introFinished);
        t.LoadSceneFromJson(MainCityJson(missing), "Sandbox2", "Sandbox2.json");
    }

    // The run starts in a scene of the project services only, then changes into the main city.
    bool EnterMainCity(bool introFinished)
    {
        // The hook waits through the first scene, which has no probe, and runs once the city
        // loads.
        ArmProbe(introFinished);
        // The JSON is built now and moved into the callback's own capture, so it is still there
        // when the scene change calls the reader some frames later.
        t->Scenes().RegisterScene("Sandbox2", [json = MainCityJson("")](engine::Scene& scene)
                                  { engine::SceneReader::ReadScene(json, "Sandbox2.json", scene); });
        t.LoadSceneFromJson(R"({"objects": [
          {"name": "ProjectServices", "id": "projectServices", "prefab": {"prefab": "Boot/ProjectServices"}},
          {"name": "SceneStarter", "components": [{"type": "SceneStarter", "fields": {
            "_projectServices": {"ref": "projectServices"}}}]}]})",
                            "Sandbox", "Sandbox.json");
        // Without the service the method reports failure instead of dereferencing null, and the
        // caller's ASSERT then ends the test.
        auto* changer = ProjectServices::GetService<Core::ISceneChanger>();
        if (!changer)
            return false;
        auto scene = engine::AssetDatabase::Current().Load<Core::SceneData>("scenes/Sandbox2");
        changer->LoadScene(*scene);
        // The change is spread over frames, so the test steps until it is done. The limit of 600
        // frames turns a change that never ends into a failed test rather than a hang.
        for (int frame = 0; frame < 600 && changer->IsLoadingScene(); ++frame)
            t.Step();
        // Both conditions count: running out of frames fails the first, and ending up in another
        // scene fails the second.
        return !changer->IsLoadingScene() && t->Scenes().ActiveSceneName() == "Sandbox2";
    }

    // Both accessors look the component up on each call, so a test that reloads the scene gets the
    // current one and not a reference into an unloaded scene.
    JoystickTutorial& Hint() { return On<JoystickTutorial>("Level"); }
    DefaultTimelineCutscenesPlayer& Cutscenes() { return On<DefaultTimelineCutscenesPlayer>("Level"); }
};

} // namespace

TEST_F(MainCityBootstrapTest, TheCityStepConstructsThenStartsItsPiecesInOrder)
{
    // The opening is left unfinished, so the intro has to start with all its pieces present.
    StartMainCity(false);
    // All eight constructions come before the first start, so a piece can rely on the others being
    // constructed when it starts. The two halves differ in order: SceneRestartAfterDeath is
    // constructed fourth but started first, and RedirectArrowsToRaid moves from fifth to seventh.
    const std::vector<std::string> expected{"Construct: MainCityIntroCutScene",
                                            "Construct: SquadChillUpgradeZoneCreator",
                                            "Construct: DragonEgg",
                                            "Construct: SceneRestartAfterDeath",
                                            "Construct: RedirectArrowsToRaid",
                                            "Construct: DragonEggOpener",
                                            "Construct: DragonVisualSelection",
                                            "Construct: DragonReadyToOpenAnimation",
                                            "Initialize: SceneRestartAfterDeath",
                                            "Initialize: MainCityIntroCutScene",
                                            "Initialize: SquadChillUpgradeZoneCreator",
                                            "Initialize: DragonEgg",
                                            "Initialize: DragonEggOpener",
                                            "Initialize: DragonVisualSelection",
                                            "Initialize: RedirectArrowsToRaid",
                                            "Initialize: DragonReadyToOpenAnimation"};
    EXPECT_EQ(StepLog(t, "MainCityBootstrap"), expected) << t.DumpLogs();
    // The log shows that the step reported each start; these flags show that the pieces themselves
    // reached the started state.
    EXPECT_TRUE(On<Raid::SceneRestartAfterDeath>("MainCity").IsInitialized());
    EXPECT_TRUE(On<Level::Cutscenes::MainCityIntroCutScene>("Opening").IsInitialized());
    auto& squadZone = On<Combat::PlayerSquad::SquadChillUpgradeZoneCreator>("MainCity");
    EXPECT_TRUE(squadZone.IsConstructed());
    EXPECT_TRUE(squadZone.IsInitialized());
    EXPECT_TRUE(On<Environment::MainCity::DragonEgg>("DragonEgg").IsInitialized());
    EXPECT_TRUE(On<Environment::MainCity::DragonEggOpener>("MainCity").IsInitialized());
    EXPECT_TRUE(On<Quorvane::DragonVisualSelection>("MainCity").IsInitialized());
    EXPECT_TRUE(On<Level::Arrows::RedirectArrowsToRaid>("MainCity").IsInitialized());
    EXPECT_TRUE(On<Environment::MainCity::DragonReadyToOpenAnimation>("MainCity").IsInitialized());
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(MainCityBootstrapTest, AMissingReferenceNamesTheStepAndTheFieldBeforeAnythingIsConstructed)
{
    // The names repeat those in MainCitySteps. A misspelt one would drop nothing, the scene would
    // load and the EXPECT_THROW would fail.
    for (const char* field : {"_defaultSceneBootstrap", "_combatSceneBootstrap", "_introCutScene",
                              "_restartSceneAfterDeath", "_squadChillUpgradeZone", "_dragonEgg", "_eggOpener",
                              "_dragonVisualSelection", "_readyToOpenAnimation", "_redirectArrowsToRaid"})
    {
        SCOPED_TRACE(field);
        t.Logs().Clear();
        // The opening is passed as finished because that is the case in which a step that ran
        // through would show the hint, which gives the hint check below its meaning.
        EXPECT_THROW(StartMainCity(true, field), std::logic_error);
        EXPECT_TRUE(t.HasLog(LogLevel::Error, "MainCityBootstrap 'MainCity' has no " + std::string(field)))
            << t.DumpLogs();
        EXPECT_TRUE(StepLog(t, "MainCityBootstrap").empty()) << "nothing constructed";
        EXPECT_FALSE(Hint().IsShown()) << "no hint from a step that stopped";
        // The failed load leaves its objects behind, which is why the hint could still be read
        // above. They have to go before the next round loads the same names.
        t->Scenes().UnloadAll();
    }
}

TEST_F(MainCityBootstrapTest, TheDragHintShowsOnlyWhenTheRunStartsHereWithTheOpeningFinished)
{
    struct Case
    {
        bool introFinished;
        bool fromAnotherScene;
        bool shown;
    };
    // All four combinations of the two flags; only a finished opening with no previous scene shows
    // the hint.
    for (const Case& c :
         {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}, Case{false, true, false}})
    {
        SCOPED_TRACE(std::string("intro finished ") + (c.introFinished ? "yes" : "no") + ", previous scene " +
                     (c.fromAnotherScene ? "some" : "none"));
        if (c.fromAnotherScene)
        {
            ASSERT_TRUE(EnterMainCity(c.introFinished)) << t.DumpLogs();
        }
        else
        {
            StartMainCity(c.introFinished);
        }
        // Eight constructions and eight starts make 16. Asserting this first proves that the step
        // ran to its end, so an absent hint is its decision and not the result of a stop halfway.
        ASSERT_EQ(StepLog(t, "MainCityBootstrap").size(), 16u) << t.DumpLogs();
        EXPECT_EQ(Hint().IsShown(), c.shown);
        if (c.shown)
        {
            EXPECT_EQ(Hint().ActivationsLeft(), 1) << "one touch completes it";
        }
        EXPECT_EQ(Cutscenes().CutsceneStarted().Count(), c.shown ? 1 : 0) << "only a shown hint waits for a cut-scene";

        // A hint shown by something else is not the city step's to hide.
        if (!c.shown)
        {
            // With no listener registered, a hint shown from outside must survive the cut-scene.
            // The shown case is left out because there the step would hide it.
            Hint().Show(3);
            TimelineCutscene cutscene;
            Cutscenes().Play(cutscene);
            EXPECT_TRUE(Hint().IsShown());
        }
        EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
        t->Scenes().UnloadAll();
        // Clearing the logs keeps the 16 steps and the zero errors of the next round separate from
        // this one's.
        t.Logs().Clear();
    }
}

TEST_F(MainCityBootstrapTest, TheFirstCutsceneHidesTheHintCompletelyAndTheNextOnesLeaveItAlone)
{
    // A finished opening in the run's first scene is the one combination that shows the hint and
    // registers the listener.
    StartMainCity(true);
    ASSERT_TRUE(Hint().IsShown());
    TimelineCutscene first;
    Cutscenes().Play(first);
    EXPECT_FALSE(Hint().IsShown());
    EXPECT_EQ(Cutscenes().CutsceneStarted().Count(), 0) << "the step stopped listening";

    // The hint is shown again by the test itself, so a listener still attached would be seen
    // hiding it.
    Hint().Show(2);
    TimelineCutscene second;
    Cutscenes().Play(second);
    EXPECT_TRUE(Hint().IsShown()) << "a second cut-scene does nothing to the hint";
}

TEST_F(MainCityBootstrapTest, LeavingTheSceneBeforeAnyCutsceneLeavesNoListenerBehind)
{
    StartMainCity(true);
    ASSERT_EQ(Cutscenes().CutsceneStarted().Count(), 1);
    // Only the step's component is destroyed. The hint and the cut-scene player sit on "Level" and
    // stay alive for the checks that follow.
    engine::Object::Destroy(On<Boot::MainCityBootstrap>("MainCity"));
    // A frame is run so that the destruction has been carried out before the listeners are
    // counted.
    t.Step();
    EXPECT_EQ(Cutscenes().CutsceneStarted().Count(), 0);
    TimelineCutscene cutscene;
    Cutscenes().Play(cutscene);
    // The hint the step had shown stays up, since nobody is left to hide it when the cut-scene
    // plays.
    EXPECT_TRUE(Hint().IsShown());
}

// An opening the designer left without one of the pieces it plays with stops the run at the city's start, the log
// naming the component and the field; with the opening finished it is never looked at.
TEST_F(MainCityBootstrapTest, AnOpeningWithoutAPieceItPlaysWithStopsTheStartNamingIt)
{
    // `drop` is the exact text to take out of the scene, `with` what goes in its place and `log`
    // the error expected while the opening is unfinished.
    struct Case
    {
        std::string drop;
        std::string with;
        std::string log;
    };
    // Each cut takes one comma along to keep the JSON valid: the one after the field for the first
    // three, the one before it for "_banditCutscene", which is last in its object. The final case
    // empties the list instead of removing it, so an empty list counts as missing; its error names
    // BanditCutScene, which sits on the same object.
    const Case cases[] = {
        {R"("_playerSpawnPoint": {"ref": "openingSpawn"},)", "",
         "MainCityIntroCutScene 'Opening' has no _playerSpawnPoint"},
        {R"("_takeLogsTarget": {"ref": "logsStep"},)", "", "MainCityIntroCutScene 'Opening' has no _takeLogsTarget"},
        {R"("_cart": {"ref": "cart"},)", "", "MainCityIntroCutScene 'Opening' has no _cart"},
        {R"(, "_banditCutscene": {"ref": "banditCutscene"})", "",
         "MainCityIntroCutScene 'Opening' has no _banditCutscene"},
        {R"("_randomHelpDialogs": [{"asset": "dialogs/MainCity/HelpCry1"}])", R"("_randomHelpDialogs": [])",
         "BanditCutScene 'Opening' has no _randomHelpDialogs"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.log);
        for (const bool introFinished : {false, true})
        {
            // Built afresh for each round because the replacement changes the string in place.
            std::string json = MainCityJson("");
            QuorvaneTests::ReplaceOnce(json, c.drop, c.with);
            // The edited JSON cannot go through StartMainCity, so the probe is armed and the scene
            // loaded by hand, in the same order.
            ArmProbe(introFinished);
            t.Logs().Clear();
            if (introFinished)
            {
                EXPECT_NO_THROW(t.LoadSceneFromJson(json, "Sandbox2", "Sandbox2.json"));
                // A finished opening has its whole object switched off, and the gap in its fields
                // raises no error.
                EXPECT_FALSE(On<Level::Cutscenes::MainCityIntroCutScene>("Opening").GetGameObject().ActiveSelf());
                EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
            }
            else
            {
                EXPECT_THROW(t.LoadSceneFromJson(json, "Sandbox2", "Sandbox2.json"), std::logic_error);
                EXPECT_TRUE(t.HasLog(LogLevel::Error, c.log)) << t.DumpLogs();
            }
            t->Scenes().UnloadAll();
        }
    }
}
