/*
 * Puts whole fighters through their combat states and checks which state they land in, which clips
 * they ask for and where their weapon hangs. The tests feed a fighter by hand with detector
 * contacts, the walking flag, movement events, clip ends and frames. Some state changes happen
 * inside the call that causes them and others need time to pass, so where the frames are stepped
 * between two checks is part of what a test states. Weapon data lives in the fixture's list, and a
 * weapon held from the start is made before its fighter, because it is put in the hand before the
 * character is initialised.
 */
#include "game/combat/Weapons/WeaponInstrument.h"
#include "tests/game/combat/Combat/FighterFixture.h"

#include <algorithm>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::Weapons::WeaponInstrument;

// Adds a weapon maker and a journal of state events to the shared fixture. The journal is one list
// for all watched states, so it shows the order in which different states end and start, not just
// that they did.
class FighterLifeTest : public FighterFixture
{
protected:
    // A weapon object over its own data (1.5 s between swings, no custom clips).
    WeaponInstrument& MakeWeapon(const std::string& name, float delayBetweenAttacks = 1.5f)
    {
        // The fixture's list owns the data and the weapon gets a plain pointer to it. Holding
        // unique_ptrs keeps that pointer good when a later call makes the list grow.
        WeaponStaticData& data = *weapons.emplace_back(std::make_unique<WeaponStaticData>());
        data.SetUniqueName(name);
        // Without custom clips the fighter plays the common ones, so the tests can end an attack
        // by names such as "Attack" and "Attack_Combo_0" whatever the weapon is called.
        data.SetHasCustomAnimations(false);
        data.SetDelayBetweenAttacks(delayBetweenAttacks);
        auto& weapon = Scene().CreateGameObject(name).AddComponent<WeaponInstrument>();
        weapon.SetWeaponData(&data);
        return weapon;
    }

    // Writes "Started:<state>" and "Ended:<state>" for the named states.
    void Watch(CombatBaseState& state, const char* name)
    {
        // The handler keeps the bare `name` pointer and not a copy, so callers must pass text that
        // outlives the subscription, as string literals do.
        state.StateStarted.Subscribe([this, name](CombatBaseState&)
                                     { journal.push_back(std::string("Started:") + name); });
        state.StateEnded.Subscribe([this, name](CombatBaseState&) { journal.push_back(std::string("Ended:") + name); });
    }

    std::vector<std::string> journal;
};

TEST_F(FighterLifeTest, SetStateDoesNothingWhileDisabledAndReentersTheCurrentState)
{
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    CharacterCombat& combat = *fighter.combat;
    EXPECT_EQ(fighter.State(), &combat.IdleState()) << "Initialize ends in idle";
    Watch(combat.IdleState(), "Idle");
    // Asking for the current state is not skipped: idle ends and starts again, which gives one
    // "Ended" and one "Started" entry.
    combat.SetState(combat.IdleState());
    EXPECT_EQ(journal, (std::vector<std::string>{"Ended:Idle", "Started:Idle"}));

    // While the logic is off a SetState call is dropped, not stored: after EnableLogic the attack
    // has to be asked for again.
    combat.DisableLogic();
    combat.SetState(*combat.RegularAttackState());
    EXPECT_EQ(fighter.State(), &combat.IdleState());
    combat.EnableLogic();
    combat.SetState(*combat.RegularAttackState());
    EXPECT_EQ(fighter.State(), combat.RegularAttackState());
}

// Bare-handed, showing the weapon goes straight on to idle from inside its own entry; the outer change still
// announces the state it entered, after the inner one.
TEST_F(FighterLifeTest, ANestedChangeFromAStatesEntryEndsInTheInnerState)
{
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    CharacterCombat& combat = *fighter.combat;
    Watch(combat.IdleState(), "Idle");
    Watch(combat.ShowWeaponState(), "Show");
    combat.ShowWeapon();
    // Idle ends, then the entry of Show asks for idle, so Show ends and idle starts before the
    // outer change gets to announce Show. The last entry therefore names Show while the current
    // state is idle: a listener can't take the latest StateStarted for the current state.
    EXPECT_EQ(journal, (std::vector<std::string>{"Ended:Idle", "Ended:Show", "Started:Idle", "Started:Show"}));
    EXPECT_EQ(fighter.State(), &combat.IdleState());
}

TEST_F(FighterLifeTest, AKickIsCancelledByWalking)
{
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    fighter.combat->SetState(*fighter.combat->LegAttackState());
    // Two frames standing still show that the kick does not end by itself, so the change to idle
    // one frame later is due to the walking flag. No movement event is raised; the flag is enough.
    Frames(2);
    EXPECT_EQ(fighter.State(), fighter.combat->LegAttackState());
    fighter.movement->moving = true;
    Frames(1);
    EXPECT_EQ(fighter.State(), &fighter.combat->IdleState());
}

// A kick cut short by walking is no finished attack: the fighter goes back to idle with his weapon still drawn,
// enemy near or not; only a kick that plays out puts the weapon away. So does a kick cut short from outside
// (ChangeStateIfMoving).
TEST_F(FighterLifeTest, AKickCancelledByWalkingKeepsTheWeaponDrawn)
{
    WeaponInstrument& sword = MakeWeapon("sword");
    // The sword goes into the hand before Initialize runs, so the fighter starts out armed, with
    // no ChangeWeapon call.
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f,
                                  [&](CharacterCombat& combat)
                                  { SetField(combat, "_handWeapon", engine::Ref<WeaponInstrument>(sword)); });
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 1.5f);
    CharacterCombat& combat = *fighter.combat;
    Enter(fighter, enemy);
    combat.SetState(*combat.LegAttackState());
    fighter.movement->moving = true;
    Frames(1);
    EXPECT_EQ(fighter.State(), &combat.IdleState()) << "an enemy is near";

    fighter.movement->moving = false;
    combat.SetState(*combat.LegAttackState());
    // The enemy leaves during the kick. This does not break the kick off, but from here on no
    // enemy is near, which is the case where a finished attack would lead to hiding the weapon.
    Exit(fighter, enemy);
    EXPECT_EQ(fighter.State(), combat.LegAttackState()) << "the last enemy leaving lets the kick play out";
    fighter.movement->moving = true;
    Frames(1);
    EXPECT_EQ(fighter.State(), &combat.IdleState()) << "no enemy near: still idle, not hiding the weapon";
    // Another 0.6 s (30 frames of 0.02 s) would show a change to the hide state that came late
    // instead of at once.
    Frames(30);
    EXPECT_NE(fighter.State(), &combat.HideWeaponState());

    fighter.movement->moving = false;
    combat.SetState(*combat.LegAttackState());
    // The movement reports standing and no frame is stepped here, so the return to idle comes from
    // this call itself and not from the walking check made during a frame.
    combat.ChangeStateIfMoving();
    EXPECT_EQ(fighter.State(), &combat.IdleState());
}

TEST_F(FighterLifeTest, AWeaponChangeRestartsTheHandAndComboTimersButKeepsTheLegTimer)
{
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    CharacterCombat& combat = *fighter.combat;
    // Bare hands wait 1 s between attacks and the leg timer has been running since the fighter was
    // made, so 25 frames of 0.02 s leave 1 - 0.5 = 0.5 s.
    Frames(25); // 0.5 s
    const float legLeft = combat.LegAttackTimeLeft();
    EXPECT_NEAR(legLeft, 0.5f, 0.001f);
    WeaponInstrument& sword = MakeWeapon("sword", 1.5f);
    combat.ChangeWeapon(&sword);
    EXPECT_EQ(combat.HandWeapon(), &sword);
    EXPECT_TRUE(combat.HasHandWeapon());
    EXPECT_EQ(combat.WeaponData(), sword.WeaponData());
    // The hand timer restarts at the full delay of the new weapon, 1.5 s, and not at what was left
    // of the old one.
    EXPECT_FLOAT_EQ(combat.HandWeaponAttackTimeLeft(), 1.5f);
    EXPECT_FLOAT_EQ(combat.ComboAttackTimeLeft(), sword.WeaponData()->DelayBetweenComboAttacks());
    // No frame is stepped between the two readings, so the leg timer must show the very value read
    // before the change.
    EXPECT_FLOAT_EQ(combat.LegAttackTimeLeft(), legLeft);
    EXPECT_TRUE(sword.IsInitialized());
    EXPECT_EQ(sword.GetTransform().Parent(), &combat.SwordHoldPoint()->GetTransform()) << "a new weapon hangs sheathed";
    EXPECT_EQ(fighter.State(), &combat.IdleState()) << "the state stays";
}

TEST_F(FighterLifeTest, ChangingTheWeaponReleasesTheHeldOneToItsPool)
{
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    WeaponInstrument& first = MakeWeapon("first");
    WeaponInstrument& second = MakeWeapon("second");
    int released = 0;
    // Subscribed to the first weapon alone, so the count stays at 1 if the old weapon is released
    // once and the new one not at all.
    first.Released().Subscribe([&released](WeaponInstrument&) { ++released; });
    fighter.combat->ChangeWeapon(&first);
    fighter.combat->ChangeWeapon(&second);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());
    // Null is a valid argument and means no weapon. WeaponData then falls back to the bare hands
    // data, so it still points to something.
    fighter.combat->ChangeWeapon(nullptr);
    EXPECT_FALSE(fighter.combat->HasHandWeapon());
    EXPECT_EQ(fighter.combat->WeaponData(), parts.bareHands.get()) << "none leaves the fighter bare-handed";
}

TEST_F(FighterLifeTest, TheLastEnemyLeavingMidAttackLetsTheAttackPlayOutThenHidesTheWeapon)
{
    WeaponInstrument& sword = MakeWeapon("sword");
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f,
                                  [&](CharacterCombat& combat)
                                  { SetField(combat, "_handWeapon", engine::Ref<WeaponInstrument>(sword)); });
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 1.5f);
    int lastExited = 0;
    fighter.combat->LastEnemyExited.Subscribe([&lastExited](CharacterCombat&) { ++lastExited; });
    Enter(fighter, enemy);
    EXPECT_EQ(fighter.State(), &fighter.combat->ShowWeaponState());
    AttackState* regular = fighter.combat->RegularAttackState();
    // Goes straight from drawing the weapon to the attack, without waiting for the end of the
    // "ShowWeapon" clip.
    fighter.combat->SetState(*regular);
    Exit(fighter, enemy);
    // The event is raised as soon as the enemy leaves; only the change of state waits for the
    // attack to end.
    EXPECT_EQ(lastExited, 1);
    EXPECT_EQ(fighter.State(), regular) << "the attack plays out";
    // This weapon's data sets no additional delay after the clip, so the end of the clip changes
    // the state within the call. With no enemy near, that leads to hiding the weapon and not to
    // idle.
    fighter.EndAnimation(Hash("Attack"));
    EXPECT_EQ(fighter.State(), &fighter.combat->HideWeaponState());
}

TEST_F(FighterLifeTest, DeathLeavesTheFighterDisabledInIdle)
{
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 1.5f);
    Enter(fighter, enemy);
    fighter.combat->SetState(*fighter.combat->RegularAttackState());
    // Marks how many clips were asked for before death, so that an earlier "Idle" can't satisfy
    // the check below.
    const std::size_t from = fighter.animator->upperBody.size();
    // 500 is well above the 100 health a fighter starts with, so a single blow kills.
    fighter.character->Health().ApplyDamage(500, engine::Vector3{0.0f},
                                            Quorvane::Combat::Weapons::AttackData::Default());
    EXPECT_EQ(fighter.State(), &fighter.combat->IdleState());
    EXPECT_FALSE(fighter.combat->Enabled());
    const std::vector<int> played(fighter.animator->upperBody.begin() + static_cast<std::ptrdiff_t>(from),
                                  fighter.animator->upperBody.end());
    // Looks through all clips played since the mark, not just the last one, so the test does not
    // depend on what else death plays on the upper body.
    EXPECT_NE(std::find(played.begin(), played.end(), Hash("Idle")), played.end());
    fighter.combat->SetState(*fighter.combat->RegularAttackState());
    EXPECT_EQ(fighter.State(), &fighter.combat->IdleState()) << "a dead fighter's states stay put";
}

// Combos built for a longer list: after a change to a weapon with one combo step, the chain ends after that step
// and a step the weapon lacks opens no hit window.
TEST_F(FighterLifeTest, AShorterComboListEndsTheChainAndOpensNoWindowForMissingSteps)
{
    WeaponInstrument& triple = MakeWeapon("triple");
    // The list must have its three steps before the fighter is made: the combo states are built
    // from it during initialisation and are not rebuilt when the weapon changes.
    triple.WeaponData()->MutableComboAttackData().resize(3);
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f,
                                  [&](CharacterCombat& combat)
                                  { SetField(combat, "_handWeapon", engine::Ref<WeaponInstrument>(triple)); });
    ASSERT_EQ(fighter.combat->ComboAttackStatesCount(), 3);
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 1.5f);
    Enter(fighter, enemy);
    WeaponInstrument& single = MakeWeapon("single");
    single.WeaponData()->MutableComboAttackData().resize(1);
    fighter.combat->ChangeWeapon(&single);
    EXPECT_EQ(fighter.combat->ComboAttackStatesCount(), 3) << "the combo states stay";

    // Three combo states exist but the new weapon has one step, so after step 0 the chain must
    // stop by the weapon's list and not by the number of states. An enemy is near, so it stops in
    // idle.
    fighter.combat->SetState(*fighter.combat->ComboAttackState(0));
    fighter.EndAnimation(Hash("Attack_Combo_0"));
    EXPECT_EQ(fighter.State(), &fighter.combat->IdleState());

    // Index 2 is valid among the three states but past the end of the weapon's list, which holds
    // index 0 alone. The state can still be entered; opening its hit window must do nothing.
    fighter.combat->SetState(*fighter.combat->ComboAttackState(2));
    fighter.OpenHitWindow();
    EXPECT_FALSE(fighter.combat->GetCloseAttackPerformer()->IsAttacking());
    // 0.1 s is more than the 0.05 s of the hit check, so a window opened by mistake would have had
    // time to hurt the enemy, who stands within reach.
    Frames(5);
    EXPECT_EQ(enemy.Health(), 100);
}

} // namespace
} // namespace QuorvaneTests

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::Weapons::WeaponInstrument;

class ChargeAndSwitchTest : public FighterFixture
{
};

// Running with a weapon drawn while an enemy is near charges the weapon; once charged, the next choice is the
// charged run attack, and the charge is spent.
TEST_F(ChargeAndSwitchTest, RunningChargesTheWeaponAndTheChargeStartsTheRunAttack)
{
    WeaponStaticData& data = *weapons.emplace_back(std::make_unique<WeaponStaticData>());
    data.SetHasCustomAnimations(false);
    // 0.2 s is ten frames, so one frame after the run begins the weapon is still charging, and the
    // charge is full long before the 5 s limit of FramesUntilAttack.
    data.SetChargeTime(0.2f);
    auto& sword = Scene().CreateGameObject("Sword").AddComponent<WeaponInstrument>();
    sword.SetWeaponData(&data);
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f,
                                  [&](CharacterCombat& combat)
                                  {
                                      SetField(combat, "_handWeapon", engine::Ref<WeaponInstrument>(sword));
                                      // Rules out the kick, so that it can't be chosen in place of
                                      // the charged run attack.
                                      combat.SetCanFightWithLeg(false);
                                  });
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 1.5f);
    Enter(fighter, enemy);
    fighter.EndAnimation(Hash("ShowWeapon"));
    ASSERT_EQ(fighter.State(), &fighter.combat->IdleState());
    // The flag and the event are separate inputs: HandMovement does not raise the event when the
    // flag changes, so a test that wants both has to give both.
    fighter.movement->moving = true;
    fighter.movement->AccelerationStarted.Raise(*fighter.movement);
    Frames(1);
    EXPECT_EQ(fighter.State(), &fighter.combat->ChargeWeaponState());
    ASSERT_TRUE(FramesUntilAttack(fighter));
    EXPECT_EQ(fighter.State(), fighter.combat->ChargeAttackState());
    EXPECT_EQ(fighter.animator->LastUpper(), Hash("RunAttack"));
    EXPECT_FALSE(fighter.combat->ChargeWeaponState().IsCharged());
}

TEST_F(ChargeAndSwitchTest, StoppingGoesBackFromChargingToIdle)
{
    auto& sword = Scene().CreateGameObject("Sword").AddComponent<WeaponInstrument>();
    // A weapon object over the bare hands data: the fighter counts as armed and can charge, while
    // the numbers stay those of bare hands.
    sword.SetWeaponData(parts.bareHands.get());
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f,
                                  [&](CharacterCombat& combat)
                                  { SetField(combat, "_handWeapon", engine::Ref<WeaponInstrument>(sword)); });
    // At 4 units the enemy is inside the detector, because the test enters him by hand, but beyond
    // the bare hands range of 2, so no attack gets in the way.
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 4.0f);
    Enter(fighter, enemy);
    fighter.combat->SetState(fighter.combat->IdleState());
    fighter.movement->AccelerationStarted.Raise(*fighter.movement);
    Frames(1);
    ASSERT_EQ(fighter.State(), &fighter.combat->ChargeWeaponState());
    // Slowing down ends the charging within the event itself, with no frame in between.
    fighter.movement->DecelerationStarted.Raise(*fighter.movement);
    EXPECT_EQ(fighter.State(), &fighter.combat->IdleState());
}

TEST_F(ChargeAndSwitchTest, SwitchingTheLogicOffLetsEveryEnemyLeave)
{
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 1.5f);
    int lastExited = 0;
    fighter.combat->LastEnemyExited.Subscribe([&lastExited](CharacterCombat&) { ++lastExited; });
    Enter(fighter, enemy);
    // No Exit is reported here: switching off drops the known enemies itself and raises
    // LastEnemyExited once. It also deactivates the detector's object, which EnableLogic activates
    // again.
    fighter.combat->DisableLogic();
    EXPECT_FALSE(fighter.combat->HasEnemiesNearBy());
    EXPECT_EQ(lastExited, 1);
    EXPECT_FALSE(fighter.detector->GetGameObject().ActiveSelf());
    fighter.combat->EnableLogic();
    EXPECT_TRUE(fighter.detector->GetGameObject().ActiveSelf());
}

// One row of the table: the field to empty and the text the error must contain.
struct MissingCase
{
    const char* field;
    const char* message;
};

class MissingFieldTest : public FighterFixture, public ::testing::WithParamInterface<MissingCase>
{
};

TEST_P(MissingFieldTest, InitializeNamesTheMissingField)
{
    const MissingCase& c = GetParam();
    try
    {
        // The lambda runs after the fighter has been given all its parts and before Initialize, so
        // exactly one field is empty when the character is initialised.
        MakeFighter("Blue", *blue, 0.0f, 0.0f,
                    [&](CharacterCombat& combat)
                    {
                        // The empty reference must have the field's own type, and the detector
                        // belongs to the enemy searcher, not to the combat. The last branch serves
                        // both weapon data fields; a new row with a field of another type needs a
                        // branch of its own.
                        if (std::string(c.field) == "_combatTargetDetector")
                            SetField(combat.EnemiesSearcher(), c.field, engine::Ref<CombatTargetTrigger>());
                        else if (std::string(c.field) == "_swordHoldPoint")
                            SetField(combat, c.field, engine::Ref<Quorvane::Characters::HoldPoint>());
                        else
                            SetField(combat, c.field, engine::Ref<WeaponStaticData>());
                    });
        FAIL() << "no error";
    }
    catch (const std::exception& error)
    {
        // Looks for the field's name anywhere in the message, so the wording around it may change
        // freely.
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
}

// The name generator drops the leading underscore, so the "_legWeapon" row runs as "legWeapon".
INSTANTIATE_TEST_SUITE_P(Table, MissingFieldTest,
                         ::testing::Values(MissingCase{"_legWeapon", "_legWeapon"},
                                           MissingCase{"_swordHoldPoint", "_swordHoldPoint"},
                                           MissingCase{"_combatTargetDetector", "_combatTargetDetector"},
                                           MissingCase{"_bareHandsWeapon", "_bareHandsWeapon"}),
                         [](const ::testing::TestParamInfo<MissingCase>& info)
                         { return std::string(info.param.field).substr(1); });

} // namespace
} // namespace QuorvaneTests

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::Weapons::WeaponInstrument;

// Gives each test an armed fighter and an enemy 1.5 units in front of him, not yet entered into
// the detector, so a test decides when the weapon is drawn.
class WeaponStatesTest : public FighterFixture
{
protected:
    WeaponStatesTest()
    {
        data = weapons.emplace_back(std::make_unique<WeaponStaticData>()).get();
        data->SetHasCustomAnimations(false);
        // Makes an attack last 0.1 s beyond the end of its clip.
        data->MutableRegularAttackData().SetAdditionalDelayAnimationOnEnd(0.1f);
        // The sword must exist before MakeFighter is called, because the lambda dereferences it
        // there.
        sword = &Scene().CreateGameObject("Sword").AddComponent<WeaponInstrument>();
        sword->SetWeaponData(data);
        fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f,
                              [this](CharacterCombat& combat)
                              { SetField(combat, "_handWeapon", engine::Ref<WeaponInstrument>(*sword)); });
        enemy = MakeFighter("Red", *red, 0.0f, 1.5f);
    }

    engine::Transform* SwordParent() const { return sword->GetTransform().Parent(); }
    engine::Transform& SheathTransform() const { return fighter.combat->SwordHoldPoint()->GetTransform(); }

    WeaponStaticData* data = nullptr;
    WeaponInstrument* sword = nullptr;
    Fighter fighter;
    Fighter enemy;
};

TEST_F(WeaponStatesTest, TheWeaponIsDrawnAfterTheTakeDelayAndSheathedAfterTheHideDelay)
{
    EXPECT_EQ(SwordParent(), &SheathTransform()) << "a weapon starts sheathed";
    Enter(fighter, enemy);
    EXPECT_EQ(fighter.State(), &fighter.combat->ShowWeaponState());
    EXPECT_EQ(fighter.animator->LastUpper(), Hash("ShowWeapon"));
    // 14 frames are 0.28 s, just short of the 0.3 s delay, and two more make 0.32 s. The checks
    // stay off the fifteenth frame, which falls right on the limit, where rounding could decide.
    Frames(14); // 0.28 s
    EXPECT_EQ(SwordParent(), &SheathTransform());
    Frames(2);
    EXPECT_NE(SwordParent(), &SheathTransform()) << "drawn once 0.3 s have passed";
    fighter.EndAnimation(Hash("ShowWeapon"));
    EXPECT_EQ(fighter.State(), &fighter.combat->IdleState());

    Exit(fighter, enemy);
    EXPECT_EQ(fighter.State(), &fighter.combat->HideWeaponState());
    EXPECT_EQ(fighter.animator->LastUpper(), Hash("HideWeapon"));
    // No frame has been stepped since hiding began, so the sword can't have been sheathed by a
    // delay running out; it is put back as the state is left.
    fighter.EndAnimation(Hash("HideWeapon"));
    EXPECT_EQ(fighter.State(), &fighter.combat->IdleState());
    EXPECT_EQ(SwordParent(), &SheathTransform()) << "leaving the hide state sheathes the weapon";
}

TEST_F(WeaponStatesTest, AnAttackEndsAfterItsAdditionalDelayAndReturnsToIdleWithEnemiesNear)
{
    Enter(fighter, enemy);
    AttackState* regular = fighter.combat->RegularAttackState();
    fighter.combat->SetState(*regular);
    // The end of the clip only starts the wait: 4 frames (0.08 s) are still within the 0.1 s, 6
    // frames (0.12 s) are past it.
    fighter.EndAnimation(Hash("Attack"));
    EXPECT_EQ(fighter.State(), regular) << "0.1 s still to wait";
    Frames(4);
    EXPECT_EQ(fighter.State(), regular);
    Frames(2);
    // The enemy has not left the detector, so the attack ends in idle with the weapon ready and
    // not in the hide state.
    EXPECT_EQ(fighter.State(), &fighter.combat->IdleState());
}

} // namespace
} // namespace QuorvaneTests
