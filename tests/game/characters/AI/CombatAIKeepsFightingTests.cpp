// A fighter keeps at his target until the fight ends: held short of his spot he still follows a target that walks
// off, he lets a target go that stepped out of the fight bounds and takes it again once it is back, and a spot far
// from the target (a scared fighter's) stays inside the bounds. Each of these once left a boss fight standing still.

#include "tests/game/characters/AI/CombatAIFixture.h"

#include <glm/geometric.hpp>

namespace QuorvaneTests
{
namespace
{

class CombatAIKeepsFightingTest : public CombatAIFixture
{
};

TEST_F(CombatAIKeepsFightingTest, AChaserHeldShortOfHisSpotStillFollowsATargetThatWalkedOff)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    const AiFighter target = MakeFighter("T", *red, 3.0f, 0.0f, false);
    me.ai->SearchForEnemyState().ChaseNewTarget(target.Target());
    // The first check after the chase began has passed; the fighter never gets to stand at his spot.
    Seconds(0.6f);
    const int orders = me.movement->moveOrders;
    target.character->GetTransform().SetPosition(engine::Vector3{3.0f, 0.0f, 6.0f});
    Seconds(1.0f);
    EXPECT_GT(me.movement->moveOrders, orders);
    EXPECT_LE(glm::distance(me.movement->goal, target.character->Position()), 2.0f + 1e-4f);
}

TEST_F(CombatAIKeepsFightingTest, AFighterLetsATargetOutsideTheBoundsGoAndTakesItAgainOnceItIsBack)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    SetBounds(me, {&MakeBounds(0.0f, 0.0f, 4.0f)});
    const AiFighter target = MakeFighter("T", *red, 1.5f, 0.0f, false);
    Enter(me, target);
    me.ai->SearchForEnemyState().ChaseNewTarget(target.Target());
    ASSERT_TRUE(me.ai->SearchForEnemyState().IsMainFighter());
    target.character->GetTransform().SetPosition(engine::Vector3{6.0f, 0.0f, 0.0f});
    Seconds(0.6f);
    EXPECT_FALSE(me.ai->InChaseMode());
    EXPECT_EQ(me.ChaseTarget(), nullptr);
    EXPECT_EQ(me.AttackerIndexOn(target), -1) << "a resting fighter keeps no place among its attackers";
    Seconds(2.0f);
    EXPECT_EQ(me.ChaseTarget(), nullptr) << "not while it stands outside";
    target.character->GetTransform().SetPosition(engine::Vector3{1.5f, 0.0f, 0.0f});
    Seconds(1.5f);
    EXPECT_EQ(me.ChaseTarget(), &target.Target());
    EXPECT_TRUE(me.ai->InChaseMode());
    EXPECT_EQ(me.AttackerIndexOn(target), 0);
}

TEST_F(CombatAIKeepsFightingTest, AFarSpotAroundATargetInsideTheBoundsIsInsideThemToo)
{
    const AiFighter me = MakeFighter("Me", *blue, 0.0f, 0.0f);
    SetBounds(me, {&MakeBounds(0.0f, 0.0f, 3.0f)});
    const AiFighter target = MakeFighter("T", *red, 2.0f, 0.0f, false);
    me.ai->SearchForEnemyState().ChaseNewTarget(target.Target());
    me.ai->ChaseState().SetChaseTarget(target.character->GetTransform(), 6.0f);
    for (int draw = 0; draw < 20; ++draw)
    {
        me.ai->SetBrainState(me.ai->ChaseState());
        EXPECT_TRUE(me.ai->PositionInFightBounds(me.movement->goal))
            << "(" << me.movement->goal.x << ", " << me.movement->goal.z << ")";
    }
}

} // namespace
} // namespace QuorvaneTests
