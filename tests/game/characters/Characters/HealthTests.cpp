/*
 * Checks character health, its damage multiplier and its auto regeneration by comparing health
 * values and raised events with fixed numbers. Where a hit is applied, a stub target is first
 * built around the health and handed to Initialize, and the amounts rely on a full health of 100
 * without any setup. Where event order matters, a recorder subscribed before the hit turns each
 * event into a string, so one vector comparison covers order, amounts and absent events.
 * Regeneration time advances only through hand-made Update calls.
 */
#include "game/characters/Characters/AutoRegeneration.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Movement/Contracts/DynamicMultiplier.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/Contracts/CombatAttackers.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quorvane::Characters::Tests
{

namespace
{
// Minimal owner for a CharacterHealth. It holds the health by reference, so the health must be
// declared before it and outlive it, as the tests do.
class Target final : public Combat::ICombatTarget
{
public:
    explicit Target(CharacterHealth& health) : health(health) {}
    engine::Vector3 Position() const override { return {1, 2, 3}; }
    float Radius() const override { return 0.5f; }
    Combat::CombatTeam* Team() const override { return nullptr; }
    Combat::Health::IDamageable& Damageable() override { return health; }
    // Both logic events return the same object, so a subscriber to one could not tell it from the
    // other.
    Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return logicSwitch; }
    Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return logicSwitch; }
    void EnableLogic() override {}
    void DisableLogic() override {}
    Combat::CombatAttackers& Attackers() override { return attackers; }
    // A reference has to be returned and the stub has no transform, so a call here ends the whole
    // test process.
    engine::Transform& Transform() const override { std::abort(); }
    CharacterHealth& health;
    Triggers::LogicSwitchEvent logicSwitch;
    Combat::CombatAttackers attackers;
};

// Writes the events of one health into a single log. The subscription order below differs from the
// order the tests expect, so the log shows the order of raising. Its handlers capture this, so a
// recorder must stay at its address while events can still be raised.
struct Recorder
{
    explicit Recorder(CharacterHealth& health)
    {
        health.DamagedDirectional().Subscribe(
            [this](Combat::Health::IDamageable&, int d, const engine::Vector3&, const Combat::Weapons::AttackData&)
            { log.push_back("DamagedDirectional:" + std::to_string(d)); });
        health.DamagedByWeapon().Subscribe(
            [this](Combat::Health::IDamageable&, int d, const Combat::Weapons::AttackData&)
            { log.push_back("DamagedByWeapon:" + std::to_string(d)); });
        health.Damaged().Subscribe([this](Combat::Health::IDamageable&, int d)
                                   { log.push_back("Damaged:" + std::to_string(d)); });
        health.Healed().Subscribe([this](Combat::Health::IDamageable&, int h)
                                  { log.push_back("Healed:" + std::to_string(h)); });
        health.Died().Subscribe([this](Combat::Health::IDamageable&) { log.push_back("Died"); });
        health.DiedDirectional().Subscribe(
            [this](Combat::Health::IDamageable&, const engine::Vector3&, const Combat::Weapons::AttackData&)
            { log.push_back("DiedDirectional"); });
    }
    std::vector<std::string> log;
};
} // namespace

TEST(DynamicMultiplierTest, OwnersReplaceTheirFactorAndEveryChangeIsRaised)
{
    DynamicMultiplier multiplier;
    std::vector<float> raised;
    multiplier.SpeedMultiplierChanged.Subscribe([&](float total) { raised.push_back(total); });
    int a = 0, b = 0;
    multiplier.AddMultiplier(&a, 0.5f);
    multiplier.AddMultiplier(&b, 4.0f);
    // The address is the owner's identity. Adding for a again swaps 0.5 for 0.25, so the total
    // goes from 0.5 * 4 = 2 to 0.25 * 4 = 1 and the count stays 2.
    multiplier.AddMultiplier(&a, 0.25f);
    EXPECT_EQ(multiplier.MultipliersCount(), 2);
    EXPECT_FLOAT_EQ(multiplier.TotalMultiplier(), 1.0f);
    multiplier.RemoveMultiplier(&b);
    multiplier.RemoveMultiplier(&b);
    EXPECT_FLOAT_EQ(multiplier.TotalMultiplier(), 0.25f);
    EXPECT_EQ(raised, (std::vector<float>{0.5f, 2.0f, 1.0f, 0.25f})) << "a remove of an absent owner raises nothing";
}

struct DamageCase
{
    int damage;
    float multiplier;
    // Expected health loss, which is also the amount that the three damage events must carry.
    int removed;
};

class DamageRoundingTest : public ::testing::TestWithParam<DamageCase>
{
};

// Halves go to the even neighbour: 5 * 0.5 = 2.5 removes 2, while 7 * 0.5 = 3.5 removes 4. A hit
// scaled to 0, or a negative one, leaves health at 100 but still raises all three events with
// amount 0.
TEST_P(DamageRoundingTest, DamageIsScaledAndRoundedToEven)
{
    const DamageCase c = GetParam();
    CharacterHealth health;
    Target owner(health);
    health.Initialize(owner);
    int owner_ = 0;
    health.DamageMultiplier().AddMultiplier(&owner_, c.multiplier);
    Recorder recorder(health);
    health.ApplyDamage(c.damage, {}, Combat::Weapons::AttackData::Default());
    EXPECT_EQ(health.Health(), 100 - c.removed);
    const std::string amount = std::to_string(c.removed);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"DamagedDirectional:" + amount, "DamagedByWeapon:" + amount,
                                                      "Damaged:" + amount}));
}

// A negative damage once healed past the full health without Healed; it counts as none.
INSTANTIATE_TEST_SUITE_P(Table, DamageRoundingTest,
                         ::testing::Values(DamageCase{5, 0.5f, 2}, DamageCase{7, 0.5f, 4}, DamageCase{3, 1.0f, 3},
                                           DamageCase{10, 0.0f, 0}, DamageCase{-5, 1.0f, 0}, DamageCase{-20, 0.5f, 0}));

TEST(CharacterHealthTest, AFatalHitRaisesTheDamageEventsThenTheDeathsAndLaterHitsNothing)
{
    CharacterHealth health;
    Target owner(health);
    health.Initialize(owner);
    Recorder recorder(health);
    // Takes exactly the full health. The later hit of 5 and the healing of 10 must add nothing to
    // the log, because only Revive brings a dead character back.
    health.ApplyDamage(100, {}, Combat::Weapons::AttackData::Default());
    health.ApplyDamage(5, {}, Combat::Weapons::AttackData::Default());
    health.ApplyHealing(10);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"DamagedDirectional:100", "DamagedByWeapon:100", "Damaged:100",
                                                      "Died", "DiedDirectional"}));
    EXPECT_FALSE(health.IsAlive());
    health.Revive();
    EXPECT_EQ(health.Health(), 100);
    // The revive event carries 99 although health reads 100 afterwards, so a listener should read
    // Health() instead of adding up amounts.
    EXPECT_EQ(recorder.log.back(), "Healed:99");
    health.ApplyHealing(5);
    EXPECT_EQ(recorder.log.back(), "Healed:0") << "healing a full health raises 0";
}

TEST(CharacterHealthTest, KillGoesThroughTheMultiplier)
{
    CharacterHealth health;
    Target owner(health);
    health.Initialize(owner);
    int rule = 0;
    health.DamageMultiplier().AddMultiplier(&rule, 0.0f);
    // Kill is scaled like a hit, so a factor of 0 leaves the character at its full 100.
    health.Kill();
    EXPECT_EQ(health.Health(), 100);
}

// Over a full health of 0 the ratio was NaN.
TEST(CharacterHealthTest, NormalizedHealthOverAZeroStartIsZero)
{
    CharacterHealth health;
    health.SetStartHealthAmount(0);
    // NaN compares unequal to everything, itself included, so this check would fail on it.
    EXPECT_EQ(health.HealthNormalized(), 0.0f);
    CharacterHealth full;
    Target owner(full);
    full.Initialize(owner);
    full.ApplyDamage(25, {}, Combat::Weapons::AttackData::Default());
    EXPECT_FLOAT_EQ(full.HealthNormalized(), 0.75f);
}

TEST(AutoRegenerationTest, HitsEveryTwoSecondsNeverRegenerateAndALoneOneHealsInTicksToFull)
{
    CharacterHealth health;
    Target owner(health);
    health.Initialize(owner);
    AutoRegeneration regeneration;
    regeneration.Construct(health);
    regeneration.Initialize();
    // Leaves 100 - 12 = 88, the value that must hold through the loop below.
    health.ApplyDamage(12, {}, Combat::Weapons::AttackData::Default());
    for (int hit = 0; hit < 5; ++hit)
    {
        for (int frame = 0; frame < 20; ++frame)
            regeneration.Update(0.1f);
        // Twenty frames of 0.1 make about two seconds between hits. A hit of 0 removes no health,
        // yet it still holds regeneration back.
        health.ApplyDamage(0, {}, Combat::Weapons::AttackData::Default());
    }
    EXPECT_EQ(health.Health(), 88);
    std::vector<int> healths;
    // Reads the health inside the handler, so the list also shows that Healed is raised after the
    // value has changed.
    health.Healed().Subscribe([&](Combat::Health::IDamageable&, int) { healths.push_back(health.Health()); });
    for (int frame = 0; frame < 60; ++frame)
        regeneration.Update(0.1f);
    // Ticks add 5 until the last is cut to the missing 2: 88, 93, 98, 100. Six seconds are
    // simulated and no further Healed may follow once health is full.
    EXPECT_EQ(healths, (std::vector<int>{93, 98, 100}));
    EXPECT_EQ(regeneration.State(), RegenerationState::None);
}

} // namespace Quorvane::Characters::Tests
