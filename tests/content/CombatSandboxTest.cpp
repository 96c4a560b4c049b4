// The combat sandbox as the game loads it from content: three blue swordsmen face three bare-handed red fighters
// and a red barrel, each rank a leaderless squad, nobody walking. Left alone, the swords fell every red and the
// barrel while every blue stands, the red squad reports each death and then its end, nobody ever hits a
// teammate, and the swordsmen sheathe their swords once no enemy is left. The game's weapons have unique names, and
// the sandbox's start names each part it wires when that part is missing.

#include "ContentFixture.h"
#include "MiswiredScene.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/HoldPoint.h"
#include "game/combat/Combat/CloseAttackPerformer.h"
#include "game/combat/Combat/CombatTargetTrigger.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Combat/DefaultCombatTarget.h"
#include "game/combat/Combat/EnemySearcher.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Weapons/AllGameWeaponsContainer.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/WeaponInstrument.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace
{

using QuorvaneTests::Miswired;

using Quorvane::AI::Combat::CombatAI;
using Quorvane::Characters::Character;
using Quorvane::Characters::HandType;
using Quorvane::Combat::CharacterCombat;
using Quorvane::Combat::CombatSquad;
using Quorvane::Combat::CombatTeam;
using Quorvane::Combat::DefaultCombatTarget;
using Quorvane::Combat::ICombatTarget;
using Quorvane::Combat::Weapons::AttackData;

constexpr double kFightSeconds = 30.0;

// One hit as a fighter's hit check landed it: the attacker's team and the target's.
struct Hit
{
    std::string attacker;
    const CombatTeam* attackerTeam;
    const CombatTeam* targetTeam;
};

class CombatSandboxTest : public QuorvaneTests::ContentFixture
{
protected:
    CombatSandboxTest()
    {
        t.LoadScene("CombatSandbox");
        for (const char* name : {"BlueSwordsman1", "BlueSwordsman2", "BlueSwordsman3"})
            blues.push_back(&On<Character>(name));
        for (const char* name : {"RedFighter1", "RedFighter2", "RedFighter3"})
            reds.push_back(&On<Character>(name));
        barrel = &On<DefaultCombatTarget>("Barrel");
        blueSquad = &On<CombatSquad>("BlueSquad");
        redSquad = &On<CombatSquad>("RedSquad");
    }

    static int Living(const std::vector<Character*>& rank)
    {
        int living = 0;
        for (const Character* fighter : rank)
            living += fighter->Health().IsAlive() ? 1 : 0;
        return living;
    }

    std::vector<Character*> Everyone() const
    {
        std::vector<Character*> everyone = blues;
        everyone.insert(everyone.end(), reds.begin(), reds.end());
        return everyone;
    }

    std::vector<Character*> blues;
    std::vector<Character*> reds;
    DefaultCombatTarget* barrel = nullptr;
    CombatSquad* blueSquad = nullptr;
    CombatSquad* redSquad = nullptr;
};

TEST_F(CombatSandboxTest, TheRanksStandArmedAsPlaced)
{
    t.Step(); // the squads start with the scene's first frame
    ASSERT_EQ(blues.size(), 3u);
    for (Character* blue : blues)
    {
        SCOPED_TRACE(blue->GetGameObject().Name());
        CharacterCombat* combat = blue->Combat();
        ASSERT_NE(combat, nullptr);
        EXPECT_EQ(blue->Team()->Path(), "characters/teams/Player");
        ASSERT_TRUE(combat->HasHandWeapon());
        EXPECT_EQ(combat->WeaponData()->UniqueName(), "sword");
        EXPECT_TRUE(combat->SwordHoldPoint()->IsStored(*combat->HandWeapon())) << "starts sheathed";
        EXPECT_EQ(blue->GetCharacterAI(), nullptr) << "the ranks fight where they stand";
    }
    for (Character* red : reds)
    {
        SCOPED_TRACE(red->GetGameObject().Name());
        ASSERT_NE(red->Combat(), nullptr);
        EXPECT_EQ(red->Team()->Path(), "characters/teams/Enemy");
        EXPECT_FALSE(red->Combat()->HasHandWeapon());
        EXPECT_EQ(red->Combat()->WeaponData()->UniqueName(), "bare_hands");
        EXPECT_EQ(red->GetCharacterAI(), nullptr);
    }
    EXPECT_EQ(barrel->Team()->Path(), "characters/teams/Enemy");
    // Every detector is a sphere on the trigger layer, which the layer matrix keeps from seeing other detectors.
    const int triggerLayer = t->Project().NameToLayer("CharacterTrigger");
    ASSERT_GE(triggerLayer, 0);
    EXPECT_FALSE(t->Project().LayersCollide(triggerLayer, triggerLayer));
    EXPECT_TRUE(t->Project().LayersCollide(triggerLayer, t->Project().NameToLayer("Character")));
    for (Character* fighter : Everyone())
    {
        const Quorvane::Combat::CombatTargetTrigger* detector = fighter->Combat()->EnemiesSearcher().Detector();
        ASSERT_NE(detector, nullptr) << fighter->GetGameObject().Name();
        EXPECT_EQ(detector->GetGameObject().Layer(), triggerLayer) << fighter->GetGameObject().Name();
        EXPECT_GT(detector->Radius(), 2.5f) << "reaches past the facing rank";
    }
    // Each rank is a leaderless squad of the CombatAIs its fighters carry.
    for (CombatSquad* squad : {blueSquad, redSquad})
    {
        EXPECT_EQ(squad->Leader(), nullptr);
        ASSERT_EQ(squad->OnlySoldiersCount(), 3);
        const std::vector<Character*>& rank = squad == blueSquad ? blues : reds;
        for (int i = 0; i < 3; ++i)
        {
            CombatAI* soldier = squad->Soldiers()[static_cast<std::size_t>(i)].Get();
            ASSERT_NE(soldier, nullptr);
            EXPECT_EQ(soldier->FightingCharacter(), rank[static_cast<std::size_t>(i)]);
            EXPECT_EQ(soldier->Squad(), squad);
        }
    }
    ExpectQuiet("the start");
}

TEST_F(CombatSandboxTest, TheSwordsFellEveryRedAndTheBarrelWhileEveryBlueStands)
{
    std::vector<Hit> hits;
    std::vector<engine::EventToken> tokens;
    const std::vector<Character*> everyone = Everyone();
    for (Character* fighter : everyone)
    {
        Quorvane::Combat::CloseAttackPerformer* performer = fighter->Combat()->GetCloseAttackPerformer();
        ASSERT_NE(performer, nullptr);
        tokens.push_back(performer->AttackedTarget.Subscribe(
            [&hits, fighter](ICombatTarget& target, const AttackData&) {
                hits.push_back({fighter->GetGameObject().Name(), fighter->Team(), target.Team()});
            }));
    }
    std::vector<std::string> redDeaths;
    int redSquadDied = 0;
    int blueEvents = 0;
    const engine::EventToken redDied = redSquad->MemberDied().Subscribe(
        [&redDeaths](CharacterCombat& member) { redDeaths.push_back(member.Character()->GetGameObject().Name()); });
    const engine::EventToken redGone =
        redSquad->WholeSquadDied().Subscribe([&redSquadDied](CombatSquad&) { ++redSquadDied; });
    const engine::EventToken blueDied =
        blueSquad->MemberDied().Subscribe([&blueEvents](CharacterCombat&) { ++blueEvents; });
    const engine::EventToken blueGone =
        blueSquad->WholeSquadDied().Subscribe([&blueEvents](CombatSquad&) { ++blueEvents; });

    std::vector<bool> drawn(blues.size(), false);
    int livingBlues = Living(blues);
    int livingReds = Living(reds);
    bool barrelStanding = barrel->GetGameObject().ActiveSelf();
    ASSERT_EQ(livingBlues, 3);
    ASSERT_EQ(livingReds, 3);
    ASSERT_TRUE(barrelStanding);
    const int frames = static_cast<int>(kFightSeconds * 60.0);
    for (int frame = 0; frame < frames; ++frame)
    {
        t.Step();
        const int blueNow = Living(blues);
        const int redNow = Living(reds);
        const bool barrelNow = barrel->GetGameObject().ActiveSelf();
        ASSERT_LE(blueNow, livingBlues) << "frame " << frame;
        ASSERT_LE(redNow, livingReds) << "frame " << frame;
        ASSERT_FALSE(barrelNow && !barrelStanding) << "frame " << frame;
        livingBlues = blueNow;
        livingReds = redNow;
        barrelStanding = barrelNow;
        for (std::size_t i = 0; i < blues.size(); ++i)
        {
            CharacterCombat& combat = *blues[i]->Combat();
            if (blues[i]->GetHandHoldPoint(HandType::Right)->IsStored(*combat.HandWeapon()))
                drawn[i] = true;
        }
    }

    EXPECT_EQ(Living(reds), 0);
    EXPECT_FALSE(barrel->Health().IsAlive());
    EXPECT_FALSE(barrel->GetGameObject().ActiveSelf()) << "a target at 0 health leaves the fight";
    EXPECT_EQ(Living(blues), 3);
    for (const Character* blue : blues)
        EXPECT_GT(blue->Health().Health(), 0) << blue->GetGameObject().Name();

    // One MemberDied per red, then one WholeSquadDied; the blue squad raises nothing.
    std::vector<std::string> sorted = redDeaths;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"RedFighter1", "RedFighter2", "RedFighter3"}));
    EXPECT_EQ(redSquadDied, 1);
    EXPECT_EQ(redSquad->TotalMembersCount(), 0);
    EXPECT_EQ(blueEvents, 0);
    EXPECT_EQ(blueSquad->TotalMembersCount(), 3);

    // Both ranks landed hits, and every hit paired enemies.
    int blueHits = 0;
    int redHits = 0;
    for (const Hit& hit : hits)
    {
        SCOPED_TRACE(hit.attacker);
        ASSERT_NE(hit.attackerTeam, nullptr);
        ASSERT_NE(hit.targetTeam, nullptr);
        EXPECT_NE(hit.attackerTeam, hit.targetTeam) << "hit a teammate";
        EXPECT_TRUE(hit.attackerTeam->IsEnemy(hit.targetTeam));
        (hit.attackerTeam->Path() == "characters/teams/Player" ? blueHits : redHits) += 1;
    }
    EXPECT_GT(blueHits, 0);
    EXPECT_GT(redHits, 0);

    // Each swordsman drew his sword for the fight and has sheathed it since, with no enemy left near.
    for (std::size_t i = 0; i < blues.size(); ++i)
    {
        SCOPED_TRACE(blues[i]->GetGameObject().Name());
        CharacterCombat& combat = *blues[i]->Combat();
        EXPECT_TRUE(drawn[i]) << "never drew";
        EXPECT_FALSE(combat.HasEnemiesNearBy());
        EXPECT_TRUE(combat.SwordHoldPoint()->IsStored(*combat.HandWeapon()));
        EXPECT_FALSE(combat.SwordHoldPoint()->IsMoving(*combat.HandWeapon()));
    }
    for (std::size_t i = 0; i < everyone.size(); ++i)
        everyone[i]->Combat()->GetCloseAttackPerformer()->AttackedTarget.Unsubscribe(tokens[i]);
    redSquad->MemberDied().Unsubscribe(redDied);
    redSquad->WholeSquadDied().Unsubscribe(redGone);
    blueSquad->MemberDied().Unsubscribe(blueDied);
    blueSquad->WholeSquadDied().Unsubscribe(blueGone);
    ExpectQuiet("the fight");
}

// The weapon pools are keyed by unique name, and a weapon's animator override is named after it: two weapons of one
// name would stop the pools' creation or share an override's name.
TEST_F(CombatSandboxTest, EveryWeaponOfTheGameHasAUniqueName)
{
    std::map<std::string, std::vector<std::string>> byName;
    for (const std::string& file : engine::AssetDatabase::Current().ListFiles("assets"))
    {
        const std::string path = file.substr(7, file.size() - 7 - 5); // "assets/a/B.json" -> "a/B"
        auto* weapon = dynamic_cast<Quorvane::Combat::Weapons::WeaponStaticData*>(
            &engine::AssetDatabase::Current().LoadAsset(path));
        if (!weapon)
            continue;
        EXPECT_FALSE(weapon->UniqueName().empty()) << path;
        byName[weapon->UniqueName()].push_back(path);
    }
    EXPECT_GE(byName.size(), 3u) << "at least the sword, bare hands and the leg kick";
    for (const auto& [name, paths] : byName)
        EXPECT_EQ(paths.size(), 1u) << name << " is the name of " << ::testing::PrintToString(paths);

    // Every pooled template carries weapon data, and the sword is among them.
    auto container = engine::AssetDatabase::Current().Load<Quorvane::Combat::Weapons::AllGameWeaponsContainer>(
        "combat/weapons/AllGameWeapons");
    std::vector<std::string> pooled;
    for (const auto& weapon : container->AllWeaponPrefabs())
    {
        ASSERT_NE(weapon.Get(), nullptr);
        ASSERT_NE(weapon->WeaponData(), nullptr) << weapon->GetGameObject().Name();
        pooled.push_back(weapon->WeaponData()->UniqueName());
    }
    EXPECT_EQ(pooled, std::vector<std::string>{"sword"});
    ExpectQuiet("the weapons");
}

// The sandbox's start refuses a scene that lacks one of the parts it wires: the scene from content with one
// designer reference taken out, or set to what cannot serve, stops the load with an error naming the field.
class CombatSandboxWiringTest : public QuorvaneTests::ContentFixture, public ::testing::WithParamInterface<Miswired>
{
protected:
    static nlohmann::json SceneWith(const Miswired& miswired)
    {
        return QuorvaneTests::SceneWithMiswired("CombatSandbox.json", miswired);
    }
};

TEST_P(CombatSandboxWiringTest, AMiswiredStartStopsNamingTheField)
{
    const Miswired& miswired = GetParam();
    const nlohmann::json scene = SceneWith(miswired);
    EXPECT_THROW(t.LoadSceneFromJson(scene.dump(), "CombatSandbox", "scenes/CombatSandbox.json"),
                 engine::ConfigurationError);
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, miswired.message)) << t.DumpLogs();
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CombatSandboxWiringTest,
    ::testing::Values(
        Miswired{"DefaultSceneLevelBinder", "_charactersCreator", nullptr,
                 "DefaultSceneLevelBinder 'LevelServices' has no _charactersCreator"},
        Miswired{"DefaultSceneLevelBinder", "_particlesPlayer", nullptr,
                 "DefaultSceneLevelBinder 'LevelServices' has no _particlesPlayer"},
        Miswired{"CombatServicesBinder", "_gameHandWeapons", nullptr,
                 "CombatServicesBinder 'LevelServices' has no _gameHandWeapons"},
        Miswired{"DefaultSceneBootstrap", "_charactersCreator", nullptr,
                 "DefaultSceneBootstrap 'Level' has no _charactersCreator"},
        Miswired{"DefaultSceneBootstrap", "_levelCharacters", nullptr,
                 "DefaultSceneBootstrap 'Level' has no _levelCharacters"},
        Miswired{"DefaultSceneBootstrap", "_particlesPlayer", nullptr,
                 "DefaultSceneBootstrap 'Level' has no _particlesPlayer"},
        Miswired{"CombatSceneBootstrap", "_gameHandWeapons", nullptr,
                 "CombatSceneBootstrap 'Level' has no _gameHandWeapons"},
        Miswired{"CombatSandboxBootstrap", "_combatSceneBootstrap", nullptr,
                 "CombatSandboxBootstrap 'Combat' has no _combatSceneBootstrap"},
        Miswired{"CombatSandboxBootstrap", "_swordData", nullptr, "CombatSandboxBootstrap 'Combat' has no _swordData"},
        // Bare hands have no pooled template: there is no sword to hand out.
        Miswired{"CombatSandboxBootstrap", "_swordData", nlohmann::json{{"asset", "combat/weapons/BareHands"}},
                 "CombatSandboxBootstrap 'Combat' has no sword in the scene's hand weapons for the weapon 'bare_hands'",
                 "_unpooled"},
        Miswired{"CombatSandboxBootstrap", "_swordsmen", nlohmann::json::array({nullptr}),
                 "CombatSandboxBootstrap 'Combat' has no _swordsmen[0]", "_empty"}),
    QuorvaneTests::MiswiredName);

} // namespace
