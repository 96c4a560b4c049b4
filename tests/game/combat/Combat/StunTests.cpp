/*
 * Starts stuns directly and through weapon hits, then checks the time left, the full flag, the
 * speed multipliers, the state and the animations. A partial stun freezes the current attack and
 * lets it go on afterwards; a full one drops to idle at once and plays Stunned, then Idle. The
 * fixture journals the start and end signals of one fighter. Timed tests use stuns of 0.1 s, five
 * frames of 0.02 s, so three frames land inside and six are past the end.
 */
#include "tests/game/combat/Combat/FighterFixture.h"

namespace QuorvaneTests
{
namespace
{

struct Stun
{
    float time;
    bool full;
};

struct StunCase
{
    const char* name;
    std::vector<Stun> stuns;
    bool expectedFull;
    float expectedTimeLeft;
};

// TEST_P and TEST_F tests share this fixture. GetParam may be called only from the TEST_P one,
// since a TEST_F test has no parameter set.
class StunTest : public FighterFixture, public ::testing::WithParamInterface<StunCase>
{
protected:
    StunTest()
    {
        fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
        fighter.combat->StunStarted.Subscribe([this](CharacterCombat&, bool full, float)
                                              { journal.push_back(full ? "StunStarted(full)" : "StunStarted"); });
        fighter.combat->StunEnded.Subscribe([this](CharacterCombat&) { journal.push_back("StunEnded"); });
    }

    // Take the size of upperBody as the starting index before the action under test; the plays
    // recorded earlier are then left out of the count.
    int IdlesPlayedSince(std::size_t from) const
    {
        int count = 0;
        for (std::size_t i = from; i < fighter.animator->upperBody.size(); ++i)
            count += fighter.animator->upperBody[i] == Hash("Idle") ? 1 : 0;
        return count;
    }

    Fighter fighter;
    std::vector<std::string> journal;
};

TEST_P(StunTest, ALaterStunReplacesTheTimeAndNeverDowngradesAFullOne)
{
    // No frame runs between the stuns, so the time left is exactly what the last accepted one set.
    for (const Stun& stun : GetParam().stuns)
        fighter.combat->StartStun(stun.time, stun.full);
    EXPECT_TRUE(fighter.combat->IsStunned());
    EXPECT_EQ(fighter.combat->IsFullyStunned(), GetParam().expectedFull);
    EXPECT_FLOAT_EQ(fighter.combat->StunTimeLeft(), GetParam().expectedTimeLeft);
}

// The last accepted time wins even when shorter (2 s, then 1 s, leaves 1 s), while the full flag
// can only be gained: full for 1 s, then partial for 3 s, is full for 3 s. A time of zero or less
// is ignored whole, so in the last case neither the time nor the flag changes.
INSTANTIATE_TEST_SUITE_P(
    Table, StunTest,
    ::testing::Values(StunCase{"AShorterFullStunReplaces", {{2.0f, true}, {1.0f, true}}, true, 1.0f},
                      StunCase{"APartialOneKeepsTheFullFlag", {{1.0f, true}, {3.0f, false}}, true, 3.0f},
                      StunCase{"AFullOneUpgrades", {{1.0f, false}, {2.0f, true}}, true, 2.0f},
                      StunCase{"NoTimeIsNoStun", {{1.0f, false}, {0.0f, true}, {-1.0f, true}}, false, 1.0f}),
    [](const ::testing::TestParamInfo<StunCase>& info) { return std::string(info.param.name); });

TEST_F(StunTest, AFrozenAttackResumesAndTheStopFactorGoes)
{
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 1.5f);
    Enter(fighter, enemy);
    AttackState* regular = fighter.combat->RegularAttackState();
    fighter.combat->SetState(*regular);
    fighter.combat->StartStun(0.1f, false);
    // The stun holds the fighter with a factor of 0 on both multipliers. That factor has to be
    // taken off at the end, or the product would stay 0 and the fighter could neither move nor
    // turn; hence the checks for 1 below.
    EXPECT_EQ(fighter.movement->MovementSpeedMultiplier().TotalMultiplier(), 0.0f);
    EXPECT_EQ(fighter.movement->RotationSpeedMultiplier().TotalMultiplier(), 0.0f);
    const float handTimer = fighter.combat->HandWeaponAttackTimeLeft();
    Frames(3);
    EXPECT_TRUE(fighter.combat->IsStunned());
    // Exact equality is meant: a frozen timer is not touched at all, even by rounding.
    EXPECT_EQ(fighter.combat->HandWeaponAttackTimeLeft(), handTimer) << "no timer but the stun's runs";
    Frames(3);
    EXPECT_FALSE(fighter.combat->IsStunned());
    EXPECT_EQ(fighter.State(), regular) << "a partial stun keeps the attack";
    EXPECT_EQ(fighter.movement->MovementSpeedMultiplier().TotalMultiplier(), 1.0f);
    EXPECT_EQ(fighter.movement->RotationSpeedMultiplier().TotalMultiplier(), 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"StunStarted", "StunEnded"}));
}

TEST_F(StunTest, AFullStunDropsTheAttackAndPlaysStunnedThenIdle)
{
    fighter.combat->SetState(*fighter.combat->RegularAttackState());
    fighter.combat->StartStun(0.1f, true);
    // The state changes inside StartStun; no frame has run yet.
    EXPECT_EQ(fighter.State(), &fighter.combat->IdleState());
    EXPECT_EQ(fighter.animator->LastUpper(), Hash("Stunned"));
    Frames(6);
    EXPECT_FALSE(fighter.combat->IsStunned());
    EXPECT_EQ(fighter.animator->LastUpper(), Hash("Idle"));
}

// A full stun that ended leaves nothing behind: a later partial stun stays partial and ends without "Idle" over
// the frozen attack.
TEST_F(StunTest, APartialStunAfterAnEndedFullOneStaysPartial)
{
    fighter.combat->StartStun(0.1f, true);
    Frames(6);
    EXPECT_FALSE(fighter.combat->IsFullyStunned());
    AttackState* regular = fighter.combat->RegularAttackState();
    fighter.combat->SetState(*regular);
    // Read after the first stun has ended, so the Idle which that full stun played is not counted
    // against the partial one.
    const std::size_t from = fighter.animator->upperBody.size();
    fighter.combat->StartStun(0.1f, false);
    EXPECT_FALSE(fighter.combat->IsFullyStunned());
    Frames(6);
    EXPECT_FALSE(fighter.combat->IsStunned());
    EXPECT_EQ(IdlesPlayedSince(from), 0);
    EXPECT_EQ(fighter.State(), regular);
}

TEST_F(StunTest, AWeaponHitStunsOnlyAStunnableFighterForTheScaledTime)
{
    Fighter stunnable = MakeFighter("Stunnable", *red, 0.0f, 1.5f,
                                    [](CharacterCombat& combat)
                                    {
                                        SetField(combat, "_canBeStunned", true);
                                        SetField(combat, "_stunTimeMultiplier", 2.0f);
                                    });
    Fighter sturdy = MakeFighter("Sturdy", *red, 0.0f, 1.0f);
    Quorvane::Combat::Weapons::AttackData hit(10, 5.0f, 5.0f, false, 0.75f);
    for (Fighter* target : {&stunnable, &sturdy})
        target->character->Health().ApplyDamage(hit.Damage(), engine::Vector3{0.0f}, hit);
    EXPECT_TRUE(stunnable.combat->IsStunned());
    // The hit's 0.75 s times the fighter's multiplier of 2 gives 1.5 s. No frame has run, so
    // nothing has been taken off yet.
    EXPECT_FLOAT_EQ(stunnable.combat->StunTimeLeft(), 1.5f);
    EXPECT_FALSE(sturdy.combat->IsStunned());
}

} // namespace
} // namespace QuorvaneTests
