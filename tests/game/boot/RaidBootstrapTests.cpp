/*
 * Loads a raid scene with a chosen saved count, raid and number of picked soldiers, then checks
 * how the raid's step uses them. StartRaid sets a probe hook and loads the scene; the hook fills
 * in the data before the combat and raid steps run, and the raid step then settles which raid is
 * played and starts its pieces. The tests read the outcome from the pieces, the raids service and
 * the saved counts. The raid and weather objects belong to the fixture, so results can be compared
 * by address.
 */
#include "engine/core/GameObject.h"
#include "game/boot/CombatSceneBootstrap.h"
#include "game/boot/RaidBootstrap.h"
#include "game/characters/AI/CombatAI.h"
#include "game/combat/Combat/Feedback/RandomCombatPhrases.h"
#include "game/combat/Raid/BossFight.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/CreateAdditionalEnemiesOnNewRaids.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/combat/Raid/SceneRestartAfterDeath.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/PlayerWeaponLoader.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Weather/Contracts/WeatherData.h"
#include "game/level/Weather/RandomRaidWeather.h"
#include "tests/game/boot/SceneStepsFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvane;
using engine::LogLevel;
using Quorvane::Core::ProjectServices;
using Quorvane::Core::Raids::StaticRaidData;
using QuorvaneTests::SceneSteps;
using QuorvaneTests::StepLog;
using QuorvaneTests::StepProbe;

namespace
{

// A raid scene: a fighting scene with the raid's step and its pieces; three weathers, 3 extra enemies on the
// first replay and 2 more per completion.
class RaidBootstrapTest : public QuorvaneTests::SceneStepsFixture
{
protected:
    // `completed` is the raid's saved count; `playing`, when set, the raid the hero plays; `sceneRaid` whether
    // the scene has its own raid.
    void StartRaid(int completed, StaticRaidData* playing = nullptr, bool sceneRaid = true, int picked = 0)
    {
        // Everything is captured by value, because the hook runs during the load that
        // StartWithSteps begins below.
        StepProbe::hook = [this, completed, playing, sceneRaid, picked]
        {
            // Picking soldiers needs the project services, and the raid and weather fields need
            // the scene's components, so all of this waits for the hook.
            PickSoldiers(picked);
            QuorvaneTests::GiveHeroCombat(Scene());
            if (sceneRaid)
                QuorvaneTests::SetField(On<Boot::RaidBootstrap>("Raid"), "_raidData",
                                        engine::Ref<StaticRaidData>(sceneRaidData));
            // The order matters: the expected weather is the entry at the completed count modulo
            // three, so 0 gives clear, 1 rain, 2 fog and 4 rain again.
            QuorvaneTests::SetField(On<Environment::Raid::RandomRaidWeather>("Raid"), "_weathersToPlay",
                                    std::vector<engine::Ref<Level::Weather::WeatherData>>{
                                        engine::Ref(clear), engine::Ref(rain), engine::Ref(fog)});
            // The key is the raid's own key followed by "_completed". The scene's raid keeps its
            // default key, which is why "raid_key" appears here.
            Global().SaveInt("raid_key_completed", completed);
            // Null is passed on as well, so no raid from an earlier round stays current.
            Raids().SetCurrentPlayerPlayingRaid(playing);
        };
        SceneSteps steps;
        steps.before = R"({"ref": "probe"})";
        // The raid's step comes after the combat step, which it refers to.
        steps.after = R"({"ref": "combatBootstrap"}, {"ref": "raidBootstrap"})";
        steps.binders = R"({"ref": "combatBinder"})";
        steps.objects = R"(  {"name": "Probe", "components": [{"type": "StepProbe", "id": "probe"}]},
)" + QuorvaneTests::CombatObjects() +
                        R"(  {"name": "Raid", "components": [
    {"type": "RaidBootstrap", "id": "raidBootstrap", "fields": {
      "_defaultSceneBootstrap": {"ref": "bootstrap"}, "_combatBootstrap": {"ref": "combatBootstrap"},
      "_bossFight": {"ref": "boss"}, "_playerWeaponLoader": {"ref": "weaponLoader"},
      "_createAdditionalEnemies": {"ref": "moreEnemies"}, "_restartAfterDeath": {"ref": "restart"},
      "_randomRaidWeather": {"ref": "raidWeather"}, "_randomCombatPhrases": {"ref": "phrases"}}},
    {"type": "BossFight", "id": "boss"},
    {"type": "PlayerWeaponLoader", "id": "weaponLoader"},
    {"type": "CreateAdditionalEnemiesOnNewRaids", "id": "moreEnemies",
     "fields": {"_additionalFightersAfterFirstRaid": 3, "_spawnCountMultiplier": 2}},
    {"type": "SceneRestartAfterDeath", "id": "restart"},
    {"type": "RandomRaidWeather", "id": "raidWeather"},
    {"type": "RandomCombatPhrases", "id": "phrases"}]},
)";
        StartWithSteps(steps);
    }

    // Hires that many recruits of the project's tree and picks them for the raid.
    static void PickSoldiers(int count)
    {
        auto* roster = ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>();
        // Earlier picks are dropped first, so the squad holds exactly `count` soldiers even when a
        // test loads several times. A count of 0 does nothing more than this.
        roster->ClearAllSelectedSoldiers();
        const Combat::PlayerSquad::PlayerSquadGlobalProgressData& tree = *roster->SquadProgressionData();
        // Each recruit is hired into the roster and then selected, as the raid takes only selected
        // soldiers. The first look is dereferenced, so the project's tree needs at least one when
        // `count` is above 0.
        for (int i = 0; i < count; ++i)
            roster->AddSelectedSoldier(roster->AddNewSquadMember("Soldier" + std::to_string(i), "",
                                                                 *tree.StartMeleeSoldier(), *tree.AllLooks().front()));
    }

    StaticRaidData sceneRaidData;
    Level::Weather::WeatherData clear;
    Level::Weather::WeatherData rain;
    Level::Weather::WeatherData fog;
};

} // namespace

TEST_F(RaidBootstrapTest, TheRaidStepConstructsThenStartsItsPiecesInOrderAndPlaysTheScenesRaid)
{
    StartRaid(0);
    // Six pieces are constructed but seven are started: PlayerSquad appears only among the starts,
    // after the weapon loader and before the rest.
    const std::vector<std::string> expected{"Construct: PlayerWeaponLoader",
                                            "Construct: SceneRestartAfterDeath",
                                            "Construct: BossFight",
                                            "Construct: CreateAdditionalEnemiesOnNewRaids",
                                            "Construct: RandomRaidWeather",
                                            "Construct: RandomCombatPhrases",
                                            "Initialize: PlayerWeaponLoader",
                                            "Initialize: PlayerSquad",
                                            "Initialize: SceneRestartAfterDeath",
                                            "Initialize: BossFight",
                                            "Initialize: CreateAdditionalEnemiesOnNewRaids",
                                            "Initialize: RandomRaidWeather",
                                            "Initialize: RandomCombatPhrases"};
    EXPECT_EQ(StepLog(t, "RaidBootstrap"), expected) << t.DumpLogs();
    // No raid was being played, so the step has to make the scene's own one current.
    EXPECT_EQ(Raids().CurrentPlayerPlayingRaid(), &sceneRaidData) << "the scene's raid is the one played";
    EXPECT_TRUE(On<Environment::Raid::BossFight>("Raid").IsInitialized());
    EXPECT_TRUE(On<Environment::Raid::PlayerWeaponLoader>("Raid").IsInitialized());
    // The project's progression gives the sword at weapon level 0; the scene's hand weapons hand one out.
    const Combat::Weapons::WeaponInstrument* weapon = On<Characters::Player>("Hero").Combat()->HandWeapon();
    ASSERT_NE(weapon, nullptr) << "the hero is armed";
    ASSERT_NE(weapon->WeaponData(), nullptr);
    EXPECT_EQ(weapon->WeaponData()->UniqueName(), "sword");
    EXPECT_TRUE(On<Raid::SceneRestartAfterDeath>("Raid").IsInitialized());
    EXPECT_TRUE(On<Environment::Raid::RandomCombatPhrases>("Raid").IsExcluded(On<Characters::Player>("Hero")))
        << "the hero shouts no phrases";
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(RaidBootstrapTest, TheRaidsOwnStartWeatherWinsOverTheScenesList)
{
    // Set before the load, because the weather is chosen while the scene starts.
    QuorvaneTests::SetField(sceneRaidData, "_customDefaultWeather", engine::Ref<Level::Weather::WeatherData>(fog));
    // A count of 1 would pick rain from the list, so getting fog can only come from the raid's own
    // setting.
    StartRaid(1);
    EXPECT_EQ(On<Environment::Raid::RandomRaidWeather>("Raid").ChosenWeather(), &fog) << "not the list's rain";
}

TEST_F(RaidBootstrapTest, TheCompletedCountDrivesTheExtraEnemiesAndTheWeather)
{
    struct Case
    {
        int completed;
        int enemies;
        Level::Weather::WeatherData* weather;
    };
    // With no completions there are no extra enemies; after that it is 3 plus 2 per completion, so
    // 1 gives 5, 2 gives 7 and 4 gives 11. The count of 4 also takes the weather list past its end
    // and back to rain.
    for (const Case& c : {Case{0, 0, &clear}, Case{1, 5, &rain}, Case{2, 7, &fog}, Case{4, 11, &rain}})
    {
        SCOPED_TRACE(c.completed);
        StartRaid(c.completed);
        EXPECT_EQ(On<Boot::RaidBootstrap>("Raid").CompletedRaidsCount(), c.completed);
        EXPECT_EQ(On<Environment::Raid::CreateAdditionalEnemiesOnNewRaids>("Raid").AdditionalEnemiesCount(), c.enemies);
        EXPECT_EQ(On<Environment::Raid::RandomRaidWeather>("Raid").ChosenWeather(), c.weather);
        t->Scenes().UnloadAll();
    }
}

TEST_F(RaidBootstrapTest, TheSoldiersPickedForTheRaidComeBesideTheHero)
{
    // With none picked the squad must still exist and report 0, which shows that the hero is not
    // counted as a soldier.
    for (int picked : {0, 2})
    {
        SCOPED_TRACE(picked);
        StartRaid(0, nullptr, true, picked);
        Combat::CombatSquad* squad = On<Boot::CombatSceneBootstrap>("Combat").PlayerSquad();
        ASSERT_NE(squad, nullptr);
        EXPECT_EQ(squad->OnlySoldiersCount(), picked);
        const engine::Vector3 hero = On<Characters::Player>("Hero").Position();
        for (const auto& soldier : squad->Soldiers())
        {
            ASSERT_NE(soldier->FightingCharacter(), nullptr);
            const engine::Vector3 at = soldier->FightingCharacter()->Position();
            // Height is left out, so only the distance on the ground is compared with the squad's
            // limit.
            EXPECT_LT(glm::length(engine::Vector3{at.x - hero.x, 0.0f, at.z - hero.z}), squad->DistanceFromLeader());
        }
        EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
        t->Scenes().UnloadAll();
    }
}

TEST_F(RaidBootstrapTest, WinningTheBossFightMarksTheRaidCompletedOnce)
{
    StartRaid(2);
    On<Environment::Raid::BossFight>("Raid").CompleteFight();
    // The saved value and the raids service are checked separately, and both must have gone from 2
    // to 3, a single step.
    EXPECT_EQ(Global().GetInt("raid_key_completed", 0), 3);
    EXPECT_EQ(Raids().GetCompletedRaidsCount(&sceneRaidData), 3);
}

TEST_F(RaidBootstrapTest, TheRaidTheHeroPlaysWinsOverTheScenesOwn)
{
    StaticRaidData playing;
    // The key differs from the scene raid's, so the two counts are saved apart and the test can
    // tell which raid was credited.
    QuorvaneTests::SetField(playing, "_uniqueRaidKey", std::string("forest_raid"));
    StartRaid(0, &playing);
    EXPECT_EQ(On<Boot::RaidBootstrap>("Raid").RaidData(), &playing);
    EXPECT_EQ(Raids().CurrentPlayerPlayingRaid(), &playing);
    On<Environment::Raid::BossFight>("Raid").CompleteFight();
    EXPECT_EQ(Global().GetInt("forest_raid_completed", 0), 1);
    // The hook saved 0 for the scene's raid, and winning the other one must leave it there.
    EXPECT_EQ(Global().GetInt("raid_key_completed", 0), 0);
}

TEST_F(RaidBootstrapTest, ARaidSceneWithoutARaidIsAConfigurationError)
{
    // Neither source offers a raid here: the scene's field is left unset and the current raid is
    // null.
    EXPECT_THROW(StartRaid(0, nullptr, false), std::logic_error);
    EXPECT_TRUE(t.HasLog(LogLevel::Error, "RaidBootstrap 'Raid' has no _raidData, and no raid is being played"))
        << t.DumpLogs();
    // The check for a raid comes before the first construction, so a failed start leaves no piece
    // half set up.
    EXPECT_TRUE(StepLog(t, "RaidBootstrap").empty()) << "nothing constructed";
}
