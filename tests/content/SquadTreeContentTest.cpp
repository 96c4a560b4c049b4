// The soldiers' upgrade tree as content sets it, through the roster service of the project-services prefab: it
// builds (names once, every type with an icon), hiring costs 3 Wood, every node a soldier can stand on has a look
// and a weapon the squad's weapon pools hold, and the soldier template can fight and follow in a squad.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/characters/Visuals/CharacterWorkerVisual.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/combat/Weapons/AllGameWeaponsContainer.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{

using Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData;
using Quorvane::Combat::PlayerSquad::PlayerSquadGlobalProgressData;

class SquadTreeContentTest : public QuorvaneTests::ContentFixture
{
protected:
    SquadTreeContentTest()
    {
        t->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        t.LoadScene("Test");
    }
};

TEST_F(SquadTreeContentTest, TheRosterServicesTreeBuildsAndEverySoldierItMakesCanBeDressedArmedAndLed)
{
    engine::GameObject& services = engine::AssetDatabase::Current().LoadPrefab("Boot/ProjectServices");
    auto* roster = services.GetComponent<GlobalPlayerSquadData>();
    ASSERT_NE(roster, nullptr);
    ASSERT_NE(roster->InitialHireResource(), nullptr);
    EXPECT_EQ(roster->InitialHireResource()->ShortNameForSaving(),
              engine::AssetDatabase::Current()
                  .Load<Quorvane::WorldResources::WorldResourceType>("economy/Wood")
                  ->ShortNameForSaving());
    EXPECT_EQ(roster->InitialHireResourceCount(), 3);
    PlayerSquadGlobalProgressData* tree = roster->SquadProgressionData();
    ASSERT_NE(tree, nullptr);
    ASSERT_NO_THROW(tree->BuildMaps());
    ASSERT_NE(tree->StartMeleeSoldier(), nullptr);
    EXPECT_EQ(tree->StartMeleeSoldier()->UniqueName(), "melee_recruit");
    EXPECT_TRUE(tree->StartMeleeSoldier()->HasProgressionVariants()) << "a hire needs a first variant";

    std::set<std::string> pooled;
    auto weapons = engine::AssetDatabase::Current().Load<Quorvane::Combat::Weapons::AllGameWeaponsContainer>(
        "combat/squad/SquadWeapons");
    for (const auto& prefab : weapons->AllWeaponPrefabs())
        pooled.insert(prefab->WeaponData()->UniqueName());
    for (const auto& node : tree->AllNodes())
    {
        SCOPED_TRACE(node->UniqueName());
        EXPECT_NE(node->CharacterData()->MovementData(), nullptr);
        EXPECT_NE(node->CharacterData()->MultipliersData(), nullptr);
        EXPECT_GT(node->MaxHealth(), 0);
        if (node->WeaponData())
        {
            EXPECT_TRUE(pooled.contains(node->WeaponData()->UniqueName())) << "the squad's pools hold its weapon";
        }
        // Leaving a root is a hire, paid at the roster's price; every later level has its own.
        if (node->HasProgressionVariants() && node.Get() != tree->StartMeleeSoldier() &&
            node.Get() != tree->StartWizardBlack())
        {
            EXPECT_FALSE(node->ResourcesToUpgrade().empty()) << "an upgrade has a price";
        }
    }

    const Quorvane::Characters::Character* soldier = tree->DefaultSquadMemberPrefab();
    ASSERT_NE(soldier, nullptr);
    EXPECT_NE(dynamic_cast<Quorvane::AI::Combat::CombatAI*>(soldier->GetCharacterAI()), nullptr);
    EXPECT_NE(soldier->Combat(), nullptr);
    EXPECT_NE(dynamic_cast<Quorvane::Characters::Visual::CharacterWorkerVisual*>(soldier->Visual()), nullptr);
}

} // namespace
