/*
 * Checks which attack a fighter starts against an enemy: the kick before the weapon's combo, the
 * combo before the regular attack, or none at all. A table sets what the fighter may do and what
 * its weapon offers, then reads the state and animation that follow. The other tests cover the
 * refusals: an attack already running, an enemy behind, and an add-on that turns down the enemy
 * its own searcher named. Fighters are configured in the callback given to MakeFighter, then
 * entered, and only then do frames run.
 */
#include "game/combat/Combat/AdditionalCombatBehavior.h"
#include "game/combat/Combat/EnemySearchers/AdditionalEnemySearcher.h"
#include "tests/game/combat/Combat/FighterFixture.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::AdditionalCombatBehavior;
using Quorvane::Combat::ICombatTarget;

enum class Chosen
{
    Leg,
    Combo,
    Regular,
    Nothing
};

// One row of the table. Permission and means are kept apart for the combo: `canUseCombo` is the
// fighter's setting, `weaponHasCombo` decides whether the weapon has combo data at all.
struct ChoiceCase
{
    // Becomes part of the test's name, so it has to be unique within the table and made of letters
    // and digits.
    const char* name;
    bool canFightWithLeg;
    bool canUseCombo;
    bool weaponHasCombo;
    bool moving;
    bool canFightInMovement;
    Chosen expected;
};

class AttackChoiceTest : public FighterFixture, public ::testing::WithParamInterface<ChoiceCase>
{
};

// An enemy stands in the cone; the timers (1 s each) run out and the fighter picks its attack.
TEST_P(AttackChoiceTest, PicksTheFirstAttackThatMayStart)
{
    const ChoiceCase& c = GetParam();
    // The vector holds the weapon through a unique_ptr, so this reference stays good when the
    // vector grows.
    WeaponStaticData& hands = *weapons.emplace_back(std::make_unique<WeaponStaticData>());
    hands.SetHasCustomAnimations(false);
    // The kick's timer runs out first (0.3 s), then the combo's (0.5 s), then the regular attack's (1 s).
    parts.legWeapon->SetDelayBetweenAttacks(0.3f);
    hands.SetDelayBetweenComboAttacks(0.5f);
    // Two default entries are enough for a combo to exist; without them the list stays empty and
    // the combo has nothing to play.
    if (c.weaponHasCombo)
        hands.MutableComboAttackData().resize(2);
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f,
                                  [&](CharacterCombat& combat)
                                  {
                                      SetField(combat, "_bareHandsWeapon", engine::Ref<WeaponStaticData>(hands));
                                      combat.SetCanFightWithLeg(c.canFightWithLeg);
                                      combat.SetCanUseComboAttack(c.canUseCombo);
                                      combat.SetCanFightInMovement(c.canFightInMovement);
                                  });
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 1.5f);
    fighter.movement->moving = c.moving;
    Enter(fighter, enemy);

    // Used only by the Nothing case. In the others a fighter that never attacked fails on the
    // state it is in.
    const bool attacked = FramesUntilAttack(fighter);
    CharacterCombat& combat = *fighter.combat;
    switch (c.expected)
    {
    case Chosen::Leg:
        EXPECT_EQ(fighter.State(), combat.LegAttackState());
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(fighter.animator->fullBody.empty());
        EXPECT_EQ(fighter.animator->fullBody.back(), Hash("LegAttack"));
        break;
    case Chosen::Combo:
        EXPECT_EQ(fighter.State(), combat.ComboAttackState(0));
        EXPECT_EQ(fighter.animator->LastUpper(), Hash("Attack_Combo_0"));
        break;
    case Chosen::Regular:
        EXPECT_EQ(fighter.State(), combat.RegularAttackState());
        EXPECT_EQ(fighter.animator->LastUpper(), Hash("Attack"));
        break;
    case Chosen::Nothing: EXPECT_FALSE(attacked); break;
    }
}

// Each row takes something away from the first. While moving the kick drops out even when allowed,
// and with fighting in movement forbidden nothing starts, though every attack is permitted. In the
// last row the combo is allowed but has no data, so the choice falls through to the regular attack
// instead of stopping.
INSTANTIATE_TEST_SUITE_P(
    Table, AttackChoiceTest,
    ::testing::Values(ChoiceCase{"StandingKicks", true, true, true, false, true, Chosen::Leg},
                      ChoiceCase{"WithoutTheLegTheCombo", false, true, true, false, true, Chosen::Combo},
                      ChoiceCase{"WithoutComboTheRegular", false, false, true, false, true, Chosen::Regular},
                      ChoiceCase{"MovingNeverKicks", true, false, false, true, true, Chosen::Regular},
                      ChoiceCase{"MovingMayBeForbidden", true, true, true, true, false, Chosen::Nothing},
                      ChoiceCase{"ComboOnWithoutComboDataSwings", false, true, false, false, true, Chosen::Regular}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(AttackChoiceTest, ABestEnemyDuringAnAttackIsIgnored)
{
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 1.5f);
    Enter(fighter, enemy);
    AttackState* regular = fighter.combat->RegularAttackState();
    // Set by hand, so the attack runs from the first frame without waiting for a timer.
    fighter.combat->SetState(*regular);
    Frames(100); // 2 s: every timer has run out and the searcher has reported the enemy many times
    EXPECT_EQ(fighter.State(), regular);
}

// The enemy is as far away as in the table's cases, 1.5, but behind, so only the direction can be
// what keeps the fighter from attacking.
TEST_F(AttackChoiceTest, AnEnemyOutsideTheConeStartsNothing)
{
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f);
    Fighter behind = MakeFighter("Red", *red, 0.0f, -1.5f);
    Enter(fighter, behind);
    EXPECT_FALSE(FramesUntilAttack(fighter));
}

// An add-on whose own searcher names every near enemy; its attack never starts.
class Searcher;
// It counts its calls, so a test can tell an add-on that was asked and refused from one that was
// never asked.
class NamingBehavior final : public AdditionalCombatBehavior
{
public:
    NamingBehavior();
    // Defined below Searcher: destroying the unique_ptr needs the complete type, which is only
    // declared at this point.
    ~NamingBehavior() override;
    bool servicesPresent = true;
    int initialized = 0;
    int offered = 0;
    bool HasAllServicesForWork() const override { return servicesPresent; }
    std::span<CombatBaseState* const> AllCombatStates() const override { return {}; }
    Quorvane::Combat::EnemySearchers::AdditionalEnemySearcher* CustomEnemySearcher() override;
    void Initialize() override { ++initialized; }
    void CustomUpdate(float) override {}

protected:
    bool TryStartAttack(ICombatTarget&) override
    {
        ++offered;
        return false;
    }

private:
    std::unique_ptr<Searcher> _searcher;
};

// Holds a plain reference back to the behavior that owns it, so it can't outlive what it refers
// to.
class Searcher final : public Quorvane::Combat::EnemySearchers::AdditionalEnemySearcher
{
public:
    explicit Searcher(NamingBehavior& behavior) : _behavior(behavior) {}
    AdditionalCombatBehavior& CombatBehavior() override { return _behavior; }
    // Takes the first target with no check of distance or direction. An empty list gives a null
    // result and false.
    bool TryFindBestEnemy(const std::vector<engine::Ref<ICombatTarget>>& allTargets, ICombatTarget*& result) override
    {
        result = allTargets.empty() ? nullptr : allTargets.front().Get();
        return result != nullptr;
    }

private:
    NamingBehavior& _behavior;
};

// Passing `*this` this early is fine because Searcher's constructor only stores the reference.
NamingBehavior::NamingBehavior() : _searcher(std::make_unique<Searcher>(*this)) {}
NamingBehavior::~NamingBehavior() = default;
Quorvane::Combat::EnemySearchers::AdditionalEnemySearcher* NamingBehavior::CustomEnemySearcher()
{
    return _searcher.get();
}

// The searcher naming an enemy settles the matter: its add-on is asked, and a refusal does not
// hand the enemy on to the kick, combo or regular attack.
TEST_F(AttackChoiceTest, AnAddOnNamedByItsSearcherEndsTheChoiceWhateverItAnswers)
{
    NamingBehavior* behavior = nullptr;
    NamingBehavior* absent = nullptr;
    Fighter fighter = MakeFighter("Blue", *blue, 0.0f, 0.0f,
                                  [&](CharacterCombat& combat)
                                  {
                                      behavior = &combat.GetGameObject().AddComponent<NamingBehavior>();
                                      absent = &combat.GetGameObject().AddComponent<NamingBehavior>();
                                      absent->servicesPresent = false;
                                      // The add-on without services comes first in the list, so
                                      // leaving it out must not stop the second from being
                                      // reached.
                                      SetField(combat, "_combatBehaviors",
                                               std::vector<engine::Ref<AdditionalCombatBehavior>>{
                                                   engine::Ref<AdditionalCombatBehavior>(*absent),
                                                   engine::Ref<AdditionalCombatBehavior>(*behavior)});
                                  });
    Fighter enemy = MakeFighter("Red", *red, 0.0f, 1.5f);
    Enter(fighter, enemy);
    EXPECT_FALSE(FramesUntilAttack(fighter)) << "no default attack follows the add-on's refusal";
    // Without this check the test would also pass if the add-on had never been asked.
    EXPECT_GT(behavior->offered, 0);
    EXPECT_EQ(behavior->initialized, 1);
    EXPECT_EQ(absent->initialized, 0) << "an add-on without its services is left out";
    EXPECT_EQ(absent->offered, 0);
}

} // namespace
} // namespace QuorvaneTests
