/*
 * Starts the gameplay scene with extra start steps, binders and objects, and checks what each step
 * constructs, initialises and registers. Each test fills a SceneSteps with JSON fragments and lets
 * StartWithSteps splice them into the default scene and load it. Where a test includes the combat
 * objects, a probe step first lends the hero a combat. Results are read from the components found
 * by root name, from LevelServices and from the step's log messages.
 */
#include "engine/core/GameObject.h"
#include "game/boot/CombatSceneBootstrap.h"
#include "game/combat/CombatStuff/CombatStuffCreatorPooled.h"
#include "game/combat/CombatStuff/Contracts/ICombatStuffCreator.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/SquadChillUpgradeZoneCreator.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/FisherHouse/EndlessRaidBringItemsFakeTarget.h"
#include "game/level/FisherHouse/FakeBuildingBoat.h"
#include "game/level/Tutorial/Contracts/DetailedArrowsTutorial.h"
#include "tests/game/boot/SceneStepsFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvane;
using engine::LogLevel;
using Quorvane::Core::LevelServices;
using Quorvane::Core::ProjectServices;
using QuorvaneTests::CombatObjects;
using QuorvaneTests::SceneSteps;
using QuorvaneTests::StepLog;
using QuorvaneTests::StepProbe;

namespace
{

Core::SaveLoad::ISaveLoadSystem& SaveLoad()
{
    // Valid only after the scene has started, because the pointer is dereferenced without a check.
    return *ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
}

class SceneStepsTest : public QuorvaneTests::SceneStepsFixture
{
protected:
    // A fighting scene: the hero gets his combat first, then the default and combat steps run, then `after`.
    SceneSteps Fighting(const std::string& after = "", const std::string& objects = "", const std::string& binders = "")
    {
        // The hook is only stored here and runs when the probe step does, once the scene's objects
        // exist. It captures the fixture, whose base destructor resets the hook so it cannot
        // outlive the test.
        StepProbe::hook = [this] { QuorvaneTests::GiveHeroCombat(Scene()); };
        SceneSteps steps;
        steps.before = R"({"ref": "probe"})";
        // The comma is added only when something follows: an empty `after` gives just the combat
        // step, while a zone step gives "combatBootstrap, zone step" in that order. The binders
        // are joined in the same way.
        steps.after = R"({"ref": "combatBootstrap"})" + std::string(after.empty() ? "" : ", ") + after;
        steps.binders = R"({"ref": "combatBinder"})" + std::string(binders.empty() ? "" : ", ") + binders;
        // Each fragment ends in a comma and a newline, because the text is inserted before the
        // scene's last root. Leaving one off would break the JSON for whatever follows.
        steps.objects = R"(  {"name": "Probe", "components": [{"type": "StepProbe", "id": "probe"}]},
)" + CombatObjects() + objects;
        return steps;
    }
};

// Both binders point at the same creator, and each test lists only the one it examines. The step
// refers to the combat bootstrap, so this fragment needs the combat objects beside it.
constexpr const char* SQUAD_ZONE = R"(  {"name": "SquadZone", "components": [
    {"type": "SquadChillUpgradeZoneCreator", "id": "squadZone"},
    {"type": "SquadChillUpgradeZoneBootstrap", "id": "squadZoneBootstrap", "fields": {
      "_defaultSceneBootstrap": {"ref": "bootstrap"}, "_combatSceneBootstrap": {"ref": "combatBootstrap"},
      "_squadChillUpgradeZoneCreator": {"ref": "squadZone"}}},
    {"type": "SquadUpgradeZoneBinder", "id": "squadZoneBinder", "fields": {"_squadChillUpgradeZoneCreator": {"ref": "squadZone"}}},
    {"type": "MainCityServicesBinder", "id": "mainCityBinder", "fields": {"_squadChillUpgradeZoneCreator": {"ref": "squadZone"}}}]},
)";

// Refers to nothing outside itself but the default bootstrap, so it can be started without the
// combat objects.
constexpr const char* SAWMILL = R"(  {"name": "Sawmill", "components": [
    {"type": "DetailedArrowsTutorial", "id": "detailedArrows"},
    {"type": "SawmillBootstrap", "id": "sawmillBootstrap", "fields": {
      "_sceneBootstrap": {"ref": "bootstrap"}, "_detailedArrowsTutorial": {"ref": "detailedArrows"}}}]},
)";

// The boat loop waits on its own root: its scene is not finished, so it hides for the visit.
constexpr const char* FISHER_HOUSE = R"(  {"name": "FisherHouse", "components": [
    {"type": "DetailedArrowsTutorial", "id": "fisherArrows"},
    {"type": "FakeBuildingBoat", "id": "fakeBoat", "fields": {"_playerTrigger": {"ref": "boatTrigger"},
      "_progressBar": {"ref": "boatBar"}}},
    {"type": "BuildingBoat", "id": "boat"},
    {"type": "FisherHouseBootstrap", "id": "fisherBootstrap", "fields": {
      "_defaultBootstrap": {"ref": "bootstrap"}, "_endlessRaidBringItems": {"ref": "endlessItems"},
      "_fakeBuildingBoat": {"ref": "fakeBoat"}, "_buildingBoat": {"ref": "boat"},
      "_detailedArrowsTutorial": {"ref": "fisherArrows"}}}],
   "children": [
    {"name": "BoatTrigger", "components": [{"type": "PlayerTrigger", "id": "boatTrigger"}]},
    {"name": "BoatBar", "components": [{"type": "AnimatedProgressBar", "id": "boatBar"}]}]},
  {"name": "BoatLoop", "components": [
    {"type": "EndlessRaidBringItemsFakeTarget", "id": "endlessItems", "fields": {
      "_zoneActivator": {"ref": "loopActivator"}, "_spendZone": {"ref": "loopZone"},
      "_playerTrigger": {"ref": "loopTrigger"}, "_raidsToComplete": [{"asset": "raids/RaidCamp"}],
      "_raidStartPoint": {"ref": "raidStart"}, "_boatPoint": {"ref": "boatPoint"}}},
    {"type": "SceneEndlessZoneActivator", "id": "loopActivator", "fields": {"_sceneToComplete": {"asset": "scenes/FisherHouse"}}}],
   "children": [
    {"name": "Zone", "id": "loopSpendZone", "prefab": {"prefab": "Economy/SpendZone"}},
    {"name": "EndlessZone", "components": [{"type": "EndlessSpendZone", "id": "loopZone", "fields": {
      "_progressionData": {"asset": "level/fisher/BoatLoopZone"}, "_spendZone": {"ref": "loopSpendZone"}}}]},
    {"name": "Trigger", "components": [{"type": "PlayerTrigger", "id": "loopTrigger"}]},
    {"name": "RaidStart", "id": "raidStart"},
    {"name": "BoatPoint", "id": "boatPoint"}]},
)";

} // namespace

TEST_F(SceneStepsTest, TheCombatStepConstructsThenStartsTheStuffTheWeaponsAndTheHerosSquad)
{
    StartWithSteps(Fighting());
    // The comparison covers order as well as content: both constructs come before the first
    // initialise. GameHandWeapons logs only an initialise entry. StepLog has already cut the
    // step's name from the front of each message.
    const std::vector<std::string> expected{"Construct: CombatStuffCreatorPooled", "Construct: PlayerSquadCreator",
                                            "Initialize: CombatStuffCreatorPooled", "Initialize: GameHandWeapons",
                                            "Initialize: PlayerSquadCreator"};
    EXPECT_EQ(StepLog(t, "CombatSceneBootstrap"), expected) << t.DumpLogs();

    auto& combat = On<Boot::CombatSceneBootstrap>("Combat");
    auto& creator = On<Environment::Projectiles::CombatStuffCreatorPooled>("Combat");
    EXPECT_TRUE(creator.IsInitialized());
    // Must stop the test on failure, since the next line calls through this pointer.
    ASSERT_NE(combat.PlayerSquad(), nullptr);
    // This is the combat lent from the "HeroCombat" root, so the check also depends on the probe
    // having run before the hero was constructed.
    EXPECT_EQ(combat.PlayerSquad()->Leader(), On<Characters::Player>("Hero").Combat()) << "the hero leads";
    // This data comes from the project-wide services, unlike the creators below, which are
    // registered for the level.
    EXPECT_EQ(combat.GlobalPlayerSquadData(),
              ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>());
    EXPECT_EQ(combat.CombatStuffCreator(), &creator);
    EXPECT_EQ(combat.PlayerSquadCreator(), &On<Combat::PlayerSquad::PlayerSquadCreator>("Combat"));

    // The combat binder's services, under the types the fighting code asks for.
    EXPECT_EQ(LevelServices::GetService<Environment::Projectiles::ICombatStuffCreator>(), &creator);
    // Compares the registered service with the step's own accessor, so both routes must lead to
    // the same object.
    EXPECT_EQ(LevelServices::GetService<Combat::Weapons::IGameHandWeapons>(), combat.GameHandWeapons());
    EXPECT_EQ(LevelServices::GetService<Combat::PlayerSquad::PlayerSquadCreator>(), combat.PlayerSquadCreator());
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(SceneStepsTest, TheUpgradeZoneStepHandsTheZoneTheRosterTheCanvasTheSquadAndTheWeapons)
{
    // The zone's step is placed after the combat step, whose squad and weapons it hands on. The
    // binder is listed separately, as running the step and registering the service are two
    // different things.
    StartWithSteps(Fighting(R"({"ref": "squadZoneBootstrap"})", SQUAD_ZONE, R"({"ref": "squadZoneBinder"})"));
    auto& zone = On<Combat::PlayerSquad::SquadChillUpgradeZoneCreator>("SquadZone");
    EXPECT_TRUE(zone.IsConstructed());
    EXPECT_TRUE(zone.IsInitialized());
    EXPECT_EQ(LevelServices::GetService<Combat::PlayerSquad::SquadChillUpgradeZoneCreator>(), &zone);
}

TEST_F(SceneStepsTest, TheMainCityBinderRegistersTheUpgradeZone)
{
    // The zone's own step is not in the start list here, so this covers the registration alone and
    // says nothing about the zone being constructed or initialised.
    StartWithSteps(Fighting("", SQUAD_ZONE, R"({"ref": "mainCityBinder"})"));
    EXPECT_EQ(LevelServices::GetService<Combat::PlayerSquad::SquadChillUpgradeZoneCreator>(),
              &On<Combat::PlayerSquad::SquadChillUpgradeZoneCreator>("SquadZone"));
}

TEST_F(SceneStepsTest, TheSawmillStepStartsItsArrowsTutorialOverTheDefaultBootstrapsObjects)
{
    SceneSteps steps;
    // No probe and no combat objects: the sawmill step directly follows the default bootstrap and
    // uses only what that one provides.
    steps.after = R"({"ref": "sawmillBootstrap"})";
    steps.objects = SAWMILL;
    StartWithSteps(steps);
    auto& tutorial = On<Quorvane::Tutorial::DetailedArrows::DetailedArrowsTutorial>("Sawmill");
    EXPECT_TRUE(tutorial.IsConstructed());
    EXPECT_TRUE(tutorial.IsInitialized());
}

TEST_F(SceneStepsTest, TheFisherHouseStepShowsTheEndlessGoodsOnTheFakeBoatAndStartsItsPieces)
{
    SceneSteps steps;
    steps.after = R"({"ref": "fisherBootstrap"})";
    steps.objects = FISHER_HOUSE;
    StartWithSteps(steps);
    // The loop and the boat sit on different roots, so each is looked up under its own root name.
    auto& endless = On<Level::FisherHouse::EndlessRaidBringItemsFakeTarget>("BoatLoop");
    auto& fakeBoat = On<Environment::FisherHouse::FakeBuildingBoat>("FisherHouse");
    // No field in the scene's JSON gives the fake boat its endless target, so this link has to be
    // made while the steps run.
    EXPECT_EQ(fakeBoat.EndlessItemTarget(), &endless);
    EXPECT_TRUE(endless.IsInitialized());
    EXPECT_TRUE(fakeBoat.IsInitialized());
    auto& tutorial = On<Quorvane::Tutorial::DetailedArrows::DetailedArrowsTutorial>("FisherHouse");
    EXPECT_TRUE(tutorial.IsConstructed());
    EXPECT_TRUE(tutorial.IsInitialized());
}

TEST_F(SceneStepsTest, AMissingReferenceNamesTheStepAndTheFieldBeforeAnythingIsConstructed)
{
    // One broken scene: `name` labels the trace, `objects` lack one field, `step` lists what
    // starts after the default bootstrap, and `error` is the exact message expected.
    struct Case
    {
        const char* name;
        std::string objects;
        const char* step;
        const char* error;
    };
    // The combat fields are left out by name through CombatObjects. For the other fragments
    // ReplaceOnce cuts the text out and throws when it does not find it, so a reworded fragment
    // fails here instead of testing an intact scene.
    std::string noCreator = CombatObjects("_combatStuffCreator");
    std::string noDefault = CombatObjects("_defaultSceneBootstrap");
    std::string noTutorial = SAWMILL;
    QuorvaneTests::ReplaceOnce(noTutorial, R"(, "_detailedArrowsTutorial": {"ref": "detailedArrows"})", "");
    std::string noZone = SQUAD_ZONE;
    // The line break and the indentation are part of the searched text and must match SQUAD_ZONE
    // character for character. The replacement puts back the closing braces that the cut takes
    // away.
    QuorvaneTests::ReplaceOnce(noZone, R"(,
      "_squadChillUpgradeZoneCreator": {"ref": "squadZone"}}},)",
                               "}},");
    std::string noBoat = FISHER_HOUSE;
    QuorvaneTests::ReplaceOnce(noBoat, R"("_fakeBuildingBoat": {"ref": "fakeBoat"}, )", "");
    for (const Case& c : {
             // The combat objects are present even in the sawmill and fisher cases, because
             // GiveHeroCombat throws a logic_error without a fighter to borrow from. That would
             // satisfy EXPECT_THROW before the tested step was ever reached; the log check tells
             // the two apart.
             Case{"combat stuff", noCreator, R"({"ref": "combatBootstrap"})",
                  "CombatSceneBootstrap 'Combat' has no _combatStuffCreator"},
             Case{"default bootstrap", noDefault, R"({"ref": "combatBootstrap"})",
                  "CombatSceneBootstrap 'Combat' has no _defaultSceneBootstrap"},
             Case{"arrows tutorial", CombatObjects() + noTutorial, R"({"ref": "sawmillBootstrap"})",
                  "SawmillBootstrap 'Sawmill' has no _detailedArrowsTutorial"},
             Case{"upgrade zone", CombatObjects() + noZone,
                  R"({"ref": "combatBootstrap"}, {"ref": "squadZoneBootstrap"})",
                  "SquadChillUpgradeZoneBootstrap 'SquadZone' has no _squadChillUpgradeZoneCreator"},
             Case{"fake boat", CombatObjects() + noBoat, R"({"ref": "fisherBootstrap"})",
                  "FisherHouseBootstrap 'FisherHouse' has no _fakeBuildingBoat"},
         })
    {
        SCOPED_TRACE(c.name);
        // All cases share one engine, so messages from the case before would otherwise count for
        // this one.
        t.Logs().Clear();
        StepProbe::hook = [this] { QuorvaneTests::GiveHeroCombat(Scene()); };
        SceneSteps steps;
        steps.before = R"({"ref": "probe"})";
        steps.after = c.step;
        steps.objects = R"(  {"name": "Probe", "components": [{"type": "StepProbe", "id": "probe"}]},
)" + c.objects;
        // A failing step's exception passes out through the scene loading, leaving the engine
        // usable for the log checks and the next case.
        EXPECT_THROW(StartWithSteps(steps), std::logic_error);
        EXPECT_TRUE(t.HasLog(LogLevel::Error, c.error)) << t.DumpLogs();
        // Applies to the two cases where the combat step itself fails. In the upgrade zone case
        // that step runs first and succeeds, so its log is rightly not empty; there the step text
        // is longer and does not match.
        if (std::string(c.step) == R"({"ref": "combatBootstrap"})")
        {
            EXPECT_TRUE(StepLog(t, "CombatSceneBootstrap").empty()) << "nothing constructed";
        }
        // Removes the partly started scene, so the next case looks up its roots in a scene of its
        // own.
        t->Scenes().UnloadAll();
    }
}

TEST_F(SceneStepsTest, TheSceneScopeIsEmptyWhenTheSceneStarts)
{
    // What an earlier visit left, put in place before the clearing step runs.
    StepProbe::hook = [] { SaveLoad().SceneScope().SaveInt("left_over", 7); };
    SceneSteps steps;
    // The order carries the test: with the probe second, the 7 would be written after the clearing
    // and would still be there at the end.
    steps.before = R"({"ref": "probe"}, {"ref": "clearScene"})";
    steps.objects = R"(  {"name": "Clearing", "components": [{"type": "StepProbe", "id": "probe"},
    {"type": "ClearSceneDataBootstrap", "id": "clearScene"}]},
)";
    StartWithSteps(steps);
    // The fallback of 0 differs from the planted 7, so reading 0 means the entry is gone.
    EXPECT_EQ(SaveLoad().SceneScope().GetInt("left_over", 0), 0);
}
