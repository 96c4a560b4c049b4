/*
 * Checks that a gate's collider shuts the way while a boss lives, opens at his death and stays
 * open after a revive. The fixture builds the boss and the gate in a fresh scene and wires the
 * block's private fields by name; the block does its work once a test steps the engine. A test can
 * therefore still change the wiring before its first step.
 */
#include "engine/core/ConfigurationError.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/BossBlockPlayerCollider.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>

namespace QuorvaneTests::BossBlock
{
namespace
{

using Quorvane::Characters::BossBlockPlayerCollider;
using Quorvane::Characters::Character;

class BossBlockPlayerColliderTest : public ::testing::Test
{
protected:
    BossBlockPlayerColliderTest()
    {
        // The flag is global, so it is cleared before the scene is built. The destructor body sets
        // it again before the engine member is destroyed, so teardown runs with the flag set.
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        engine::Scene& scene = *engine->Scenes().ActiveScene();
        boss = &scene.CreateGameObject("Boss").AddComponent<Character>();
        boss->Construct({}, {}, {}, {});
        boss->Initialize();
        engine::GameObject& gate = scene.CreateGameObject("Gate");
        wall = &gate.AddComponent<engine::BoxCollider>();
        // Starts switched off, so finding it enabled after one step proves that the block switched
        // it on.
        wall->SetEnabled(false);
        block = &gate.AddComponent<BossBlockPlayerCollider>();
        // The fields hold typed references: the box collider is passed as its base type, Collider.
        SetField(*block, "_character", engine::Ref<Character>(*boss));
        SetField(*block, "_collider", engine::Ref<engine::Collider>(*wall));
    }
    ~BossBlockPlayerColliderTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::testing::TestEngine engine;
    Character* boss = nullptr;
    engine::BoxCollider* wall = nullptr;
    BossBlockPlayerCollider* block = nullptr;
};

} // namespace

TEST_F(BossBlockPlayerColliderTest, TheColliderBlocksFromTheStartUntilTheBossDiesAndStaysOpenAfterARevive)
{
    engine.Step(1);
    EXPECT_TRUE(wall->Enabled());
    // The hit of 50 leaves him alive, which separates being hurt from dying; Kill then opens the
    // way with no step in between.
    boss->Health().ApplyDamage(50, engine::Vector3{0.0f}, Quorvane::Combat::Weapons::AttackData::Default());
    EXPECT_TRUE(wall->Enabled()) << "a hit that does not kill keeps the way shut";
    boss->Health().Kill();
    EXPECT_FALSE(wall->Enabled());
    boss->Revive();
    // The step gives the block a frame in which it could shut the way again after the revive.
    engine.Step(1);
    EXPECT_FALSE(wall->Enabled());
}

TEST_F(BossBlockPlayerColliderTest, ABlockWithoutItsBossIsAConfigurationError)
{
    // Replaces the fixture's wiring with an empty reference before the first step, which is where
    // the check throws.
    SetField(*block, "_character", engine::Ref<Character>());
    EXPECT_THROW(engine.Step(1), engine::ConfigurationError);
    // The message names the object, Gate, as well as the field, so a designer can find the faulty
    // one in a scene.
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "BossBlockPlayerCollider 'Gate' has no _character"));
}

} // namespace QuorvaneTests::BossBlock
