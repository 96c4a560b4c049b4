#include "engine/testing/AllocationCounter.h"
#include "tests/game/combat/Combat/FighterFixture.h"

namespace QuorvaneTests
{
namespace
{

// A blue fighter in a swing and red targets in front of it, within its bare hands' reach (2 + radius 0.5).
class HitWindowTest : public FighterFixture
{
protected:
    HitWindowTest()
    {
        attacker = MakeFighter("Blue", *blue, 0.0f, 0.0f);
        near = MakeFighter("RedNear", *red, 0.0f, 1.5f);
        late = MakeFighter("RedLate", *red, 1.0f, 1.0f);
        Enter(attacker, near);
        attacker.combat->SetState(*attacker.combat->RegularAttackState());
        hits.clear();
        attacker.combat->GetCloseAttackPerformer()->AttackedTarget.Subscribe(
            [this](Quorvane::Combat::ICombatTarget& target, const Quorvane::Combat::Weapons::AttackData&)
            { hits.push_back(dynamic_cast<Character&>(target).Name()); });
    }

    Fighter attacker;
    Fighter near;
    Fighter late;
    std::vector<std::string> hits;
};

TEST_F(HitWindowTest, AWindowOpenForNoMoreThanTheCheckIntervalHitsNothing)
{
    attacker.OpenHitWindow();
    Frames(2); // 0.04 s
    attacker.CloseHitWindow();
    Frames(5);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(near.Health(), 100);
}

TEST_F(HitWindowTest, EachTargetIsHitOncePerWindowAndALateEntrantAtTheNextCheck)
{
    attacker.OpenHitWindow();
    Frames(3); // 0.06 s: the first check
    EXPECT_EQ(hits, (std::vector<std::string>{"RedNear"}));
    Enter(attacker, late);
    Frames(2); // 0.04 s since the check
    EXPECT_EQ(hits.size(), 1u);
    Frames(1);
    EXPECT_EQ(hits, (std::vector<std::string>{"RedNear", "RedLate"}));
    Frames(20);
    EXPECT_EQ(hits.size(), 2u) << "a target stays hit once for the whole window";
    EXPECT_EQ(near.Health(), 90);
    EXPECT_EQ(late.Health(), 90);

    // A new window may hit them again.
    attacker.CloseHitWindow();
    attacker.OpenHitWindow();
    Frames(3);
    EXPECT_EQ(near.Health(), 80);
    EXPECT_EQ(late.Health(), 80);
}

TEST_F(HitWindowTest, AStateChangeClosesTheWindow)
{
    attacker.OpenHitWindow();
    EXPECT_TRUE(attacker.combat->GetCloseAttackPerformer()->IsAttacking());
    attacker.combat->SetState(attacker.combat->IdleState());
    EXPECT_FALSE(attacker.combat->GetCloseAttackPerformer()->IsAttacking());
    Frames(5);
    EXPECT_TRUE(hits.empty());
}

TEST_F(HitWindowTest, OutsideAnAttackStateTheClipEventOpensNothing)
{
    attacker.combat->SetState(attacker.combat->IdleState());
    attacker.OpenHitWindow();
    EXPECT_FALSE(attacker.combat->GetCloseAttackPerformer()->IsAttacking());
}

// Immortal fighters (damage factor 0) keep swinging at each other; once warmed up, their frames allocate nothing.
TEST_F(HitWindowTest, ASteadyFightBetweenImmortalFightersAllocatesNothing)
{
    for (Fighter* fighter : {&attacker, &near, &late})
        fighter->character->Health().DamageMultiplier().AddMultiplier(this, 0.0f);
    Enter(near, attacker);
    Enter(late, attacker);
    Enter(attacker, late);
    const int attackEnds[] = {Hash("Attack"), Hash("LegAttack")};
    auto swing = [&]
    {
        for (int frame = 0; frame < 100; ++frame)
        {
            engine.Step();
            for (Fighter* fighter : {&attacker, &near, &late})
            {
                // The clips' events, as an attack clip raises them: the hit window and the clip's end.
                if (frame % 10 == 2)
                    fighter->OpenHitWindow();
                if (frame % 10 == 6)
                    fighter->CloseHitWindow();
                if (frame % 10 == 8)
                    for (int hash : attackEnds)
                        fighter->EndAnimation(hash);
            }
        }
    };
    swing();
    swing();
    hits.reserve(hits.size() + 1000);
    EXPECT_EQ(engine::testing::AllocationsDuring(swing), 0u);
    EXPECT_GT(hits.size(), 0u) << "the swings still ran the hit path";
    EXPECT_EQ(near.Health(), 100);
}

} // namespace
} // namespace QuorvaneTests
