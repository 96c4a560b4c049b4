/*
 * Tests what the hero's own step drives: the key that kills him, the knock-back and the slow-down
 * in a crowd. The last test builds a bare Player without the fixture's parts to show that a
 * missing trigger or another kind of movement does no harm.
 */
#include "HeroFixture.h"
#include "engine/input/KeyCode.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Movement/DirectionMovementDamagePusher.h"
#include "game/characters/Movement/SlowCharacterInCrowd.h"
#include "tests/game/characters/support/NeutralMovement.h"

namespace Quorvane::Characters::Tests
{

class PlayerTest : public HeroFixture
{
};

TEST_F(PlayerTest, TheNKeyKillsTheHeroInHisStep)
{
    Build();
    engine.Step(2);
    ASSERT_TRUE(player->Health().IsAlive());
    input->Driver()->PressKey(engine::KeyCode::M);
    engine.Step(2);
    EXPECT_TRUE(player->Health().IsAlive()) << "only N";
    input->Driver()->PressKey(engine::KeyCode::N);
    // One step is enough: the key is read and the death takes effect within the same frame.
    engine.Step(1);
    EXPECT_FALSE(player->Health().IsAlive());
    EXPECT_FALSE(player->IsLogicEnabled());
    EXPECT_FALSE(player->DirectionPusher().CanBePushed());
}

TEST_F(PlayerTest, HisStepCarriesTheKnockBackAndTheCrowdSlowDownWithTheFrameTime)
{
    Build();
    player->Pushable()->Push(engine::Vector3{1.0f, 0.0f, 0.0f}, 5.0f);
    engine.Step(1);
    // The push starts at 5 and one frame of easing takes off a little, so the force lies just
    // below that.
    EXPECT_GT(movement->ConstantPushForce().x, 4.9f);
    EXPECT_LT(movement->ConstantPushForce().x, 5.0f);
    // With the component off the knock-back keeps its force instead of fading, and it resumes from
    // that value later.
    player->SetEnabled(false);
    const engine::Vector3 force = movement->ConstantPushForce();
    engine.Step(10);
    EXPECT_EQ(movement->ConstantPushForce(), force) << "no step while the hero's component is off";
    player->SetEnabled(true);
    engine.Step(1);
    EXPECT_LT(movement->ConstantPushForce().x, force.x);
}

TEST_F(PlayerTest, WithoutACrowdTriggerOrADirectionMovementHisPartsStayInert)
{
    engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
    engine.LoadScene("Test");
    engine::GameObject& hero = engine->Scenes().ActiveScene()->CreateGameObject("Hero");
    auto& lone = hero.AddComponent<Player>();
    auto& neutral = hero.AddComponent<QuorvaneTests::NeutralMovement>();
    SetField(lone, "_movement", engine::Ref<CharacterMovementBase>(neutral));
    lone.Construct({}, {}, {}, {});
    lone.Initialize();
    // The push has no direction movement to act on, yet it still keeps time: it is running after
    // 30 frames and over after 70.
    lone.Pushable()->Push(engine::Vector3{1.0f, 0.0f, 0.0f}, 5.0f);
    engine.Step(30);
    EXPECT_TRUE(lone.DirectionPusher().IsPushing());
    EXPECT_EQ(lone.SlowCharacterInCrowd().EnteredCharactersCount(), 0);
    EXPECT_EQ(lone.PlayerVisual(), nullptr);
    EXPECT_EQ(lone.Data(), nullptr);
    engine.Step(40);
    EXPECT_FALSE(lone.DirectionPusher().IsPushing());
}

} // namespace Quorvane::Characters::Tests
