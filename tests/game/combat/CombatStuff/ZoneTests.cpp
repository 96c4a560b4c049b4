// Damage zones: the first hit, then at most one tick a frame at least an interval apart, the stop at the work time
// and the release after the fade; every combat target in range but the caller's listed ones, read at every tick;
// the first 32 colliders; each hit damages, then bumps away from the zone. Indication zones: the fill over the charge
// time, a hide before full, Initialize hiding without a release, later hides releasing, and a charge time of 0 or less
// full at once.

#include "CombatStuffFixture.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/characters/Characters/Contracts/IBumpable.h"
#include "game/combat/Combat/Contracts/CombatAttackers.h"

#include <cmath>

namespace QuorvaneTests
{
namespace
{

using engine::Vector3;

class ZoneTest : public CombatStuffFixture
{
protected:
    CombatStuffCreatorPooled& Creator()
    {
        if (!_creator)
            _creator = &MakeUsualCreator();
        return *_creator;
    }
    DamageZone* PoolZone()
    {
        for (engine::GameObject* item : Items(Creator()))
            if (auto* zone = item->GetComponent<DamageZone>())
                return zone;
        return nullptr;
    }

private:
    CombatStuffCreatorPooled* _creator = nullptr;
};

TEST_F(ZoneTest, ADamageZoneHitsAtStartThenTicksAtMostOnceAFrameUntilItsWorkTimeThenFadesBackToItsPool)
{
    struct Case
    {
        float frame;
        int ticks;           // of 5 each, after the first hit of 7, over the 1 s of work
        int framesToRelease; // from the start: the work, then the fade of 0.5 s
    };
    // 1/32 s frames tick every 4 frames, the last in the frame the work ends; 1/4 s frames, twice the interval,
    // tick once a frame, the left-over time dropped.
    for (const Case c : {Case{1.0f / 32.0f, 8, 48}, Case{0.25f, 4, 6}})
    {
        engine.SetFrameTime(c.frame);
        DefaultCombatTarget& target = MakeTarget("Target", Vector3{0.5f, 1.0f, 0.0f}, red.get());
        Creator().CreateDamageZone(DamageZoneType::PoisonGreenZone, Vector3{0.0f, 1.0f, 0.0f}, 1.5f, 1.0f, nullptr);
        DamageZone* zone = PoolZone();
        ASSERT_NE(zone, nullptr);
        EXPECT_TRUE(zone->GetGameObject().ActiveSelf());
        EXPECT_EQ(zone->GetTransform().LocalScale(), Vector3{1.5f}) << "radius ÷ default radius";
        EXPECT_EQ(HealthOf(target), 93) << "the first hit at once";

        int frames = 0;
        int lastHealth = HealthOf(target);
        while (zone->GetGameObject().ActiveSelf() && frames < 200)
        {
            engine.Step(1);
            ++frames;
            EXPECT_GE(lastHealth - HealthOf(target), 0);
            EXPECT_LE(lastHealth - HealthOf(target), 5) << "at most one tick in frame " << frames;
            lastHealth = HealthOf(target);
        }
        EXPECT_EQ(HealthOf(target), 93 - 5 * c.ticks) << c.frame;
        EXPECT_EQ(frames, c.framesToRelease) << c.frame;
        EXPECT_FALSE(zone->IsDamaging());
        // Back in its pool: the next zone is the same object.
        Creator().CreateDamageZone(DamageZoneType::PoisonGreenZone, Vector3{20.0f, 1.0f, 0.0f}, 1.0f, 0.5f, nullptr);
        EXPECT_EQ(PoolZone(), zone);
        engine.StepSeconds(2.0);
        target.GetGameObject().SetActive(false);
    }
}

TEST_F(ZoneTest, ADamageZoneHitsFriendAndFoeButTheCallersListReadAtEveryTick)
{
    DefaultCombatTarget& thrower = MakeTarget("Thrower", Vector3{0.0f, 1.0f, 0.3f}, red.get());
    DefaultCombatTarget& ally = MakeTarget("Ally", Vector3{0.3f, 1.0f, 0.0f}, red.get());
    DefaultCombatTarget& foe = MakeTarget("Foe", Vector3{-0.3f, 1.0f, 0.0f}, blue.get(), true);
    DefaultCombatTarget& outside = MakeTarget("Outside", Vector3{4.0f, 1.0f, 0.0f}, blue.get());
    auto& spared = Scene().CreateGameObject("Boss").AddComponent<SparedTargets>();
    spared.targets.emplace_back(&thrower);

    Creator().CreateDamageZone(DamageZoneType::PoisonGreenZone, Vector3{0.0f, 1.0f, 0.0f}, 1.0f, 1.0f,
                               engine::Ref<Quorvane::Combat::ICombatTargetsList>(spared));
    EXPECT_EQ(HealthOf(thrower), 100);
    EXPECT_EQ(HealthOf(ally), 93);
    EXPECT_EQ(HealthOf(foe), 93) << "two colliders, one hit";
    EXPECT_EQ(HealthOf(outside), 100);

    // The list as it stands at each tick: emptied, the thrower is hit at the next one.
    engine.Step(4);
    EXPECT_EQ(HealthOf(thrower), 100);
    EXPECT_EQ(HealthOf(ally), 88);
    spared.targets.clear();
    engine.Step(4);
    EXPECT_EQ(HealthOf(thrower), 95);

    // A list whose owner is gone spares nobody.
    spared.targets.emplace_back(&thrower);
    engine.Step(4);
    EXPECT_EQ(HealthOf(thrower), 95);
    engine::Object::Destroy(spared.GetGameObject());
    engine.Step(4);
    EXPECT_EQ(HealthOf(thrower), 90);
    EXPECT_EQ(HealthOf(outside), 100);
}

// A target that writes down its bumps.
class BumpedTarget final : public engine::Component, public ICombatTarget, public Quorvane::Characters::IBumpable
{
public:
    struct Bump
    {
        Vector3 origin;
        Vector3 velocity;
        Quorvane::Characters::IPositionProvider* sender;
    };
    std::vector<Bump> bumps;
    Quorvane::Characters::CharacterHealth health;

    CombatTeam* Team() const override { return nullptr; }
    float Radius() const override { return 0.5f; }
    Quorvane::Triggers::LogicSwitchEvent& LogicBecameEnabled() override { return _enabled; }
    Quorvane::Triggers::LogicSwitchEvent& LogicBecameDisabled() override { return _disabled; }
    void EnableLogic() override {}
    void DisableLogic() override {}
    Vector3 Position() const override { return GetTransform().Position(); }
    Quorvane::Combat::Health::IDamageable& Damageable() override { return health; }
    Quorvane::Combat::CombatAttackers& Attackers() override { return _attackers; }
    engine::Transform& Transform() const override { return GetTransform(); }
    void Bump(const Vector3& origin, const Vector3& velocity, Quorvane::Characters::IPositionProvider* sender) override
    {
        bumps.push_back({origin, velocity, sender});
    }

private:
    Quorvane::Triggers::LogicSwitchEvent _enabled;
    Quorvane::Triggers::LogicSwitchEvent _disabled;
    Quorvane::Combat::CombatAttackers _attackers;
};

TEST_F(ZoneTest, EachTickDamagesThenBumpsAwayFromTheZoneWithTheZoneAsSender)
{
    engine::GameObject& object = Scene().CreateGameObject("Bumped");
    object.SetLayer(CharacterLayer);
    object.GetTransform().SetPosition(Vector3{0.8f, 1.0f, 0.0f});
    object.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    auto& target = object.AddComponent<BumpedTarget>();
    target.health.Initialize(target);
    // The one free puddle of the pool is the one the creator hands out next.
    SetField(*PoolZone(), "_initialHitAttackData", AttackData(7, 4.0f, 0.0f, false, 0.0f));
    Creator().CreateDamageZone(DamageZoneType::PoisonGreenZone, Vector3{0.0f, 1.0f, 0.0f}, 1.0f, 1.0f, nullptr);
    ASSERT_EQ(target.bumps.size(), 1u);
    EXPECT_EQ(target.health.Health(), 93);
    EXPECT_EQ(target.bumps[0].sender, static_cast<Quorvane::Characters::IPositionProvider*>(PoolZone()));
    EXPECT_GT(target.bumps[0].velocity.x, 0.0f) << "away from the zone";
    EXPECT_FLOAT_EQ(target.bumps[0].velocity.y, 0.0f) << "along the ground";
}

TEST_F(ZoneTest, AnAreaHitConsidersTheFirst32Colliders)
{
    std::vector<DefaultCombatTarget*> crowd;
    for (int i = 0; i < 33; ++i)
        crowd.push_back(
            &MakeTarget("Crowd" + std::to_string(i), Vector3{0.01f * static_cast<float>(i), 1.0f, 0.0f}, blue.get()));
    DamageZone::DetectAndApplyDamage(Vector3{0.0f, 1.0f, 0.0f}, AttackData(10, 0.0f, 0.0f, false, 0.0f), 1.0f, nullptr,
                                     nullptr);
    int hit = 0;
    for (DefaultCombatTarget* target : crowd)
        hit += HealthOf(*target) == 90 ? 1 : 0;
    EXPECT_EQ(hit, DamageZone::MaxHitColliders);
}

TEST_F(ZoneTest, AnIndicationZoneFillsOverItsChargeTimeAndAHideBeforeFullReleasesItPartlyFilled)
{
    IndicationZone* zone = Creator().ShowIndicationZone(IndicationZoneType::Circle, Vector3{1.0f, 0.0f, 2.0f},
                                                        engine::Quat::Euler(0.0f, 90.0f, 0.0f), 2.0f, 3.0f);
    ASSERT_NE(zone, nullptr);
    engine::Transform& inner = *zone->GetTransform().GetChild(0);
    EXPECT_TRUE(zone->GetGameObject().ActiveSelf());
    EXPECT_EQ(zone->Position(), (Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(zone->GetTransform().LocalScale(), Vector3{3.0f});
    EXPECT_FLOAT_EQ(zone->ChargeTime(), 2.0f);
    EXPECT_EQ(inner.LocalScale(), (Vector3{0.0f, 1.0f, 0.0f})) << "empty at the show, y not grown";

    engine.Step(16);
    EXPECT_FLOAT_EQ(zone->Fill(), 0.25f);
    EXPECT_EQ(inner.LocalScale(), (Vector3{0.5f, 1.0f, 0.5f}));

    int released = 0;
    zone->Released().Subscribe([&](IndicationZone&) { ++released; });
    zone->Hide();
    engine.Step(8);
    EXPECT_EQ(released, 0) << "fading out";
    engine.StepSeconds(0.5);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(zone->GetGameObject().ActiveSelf());
    EXPECT_LT(zone->Fill(), 1.0f);

    // Back in its pool; shown again it starts empty and, once the charge is over, stays full until hidden.
    IndicationZone* again =
        Creator().ShowIndicationZone(IndicationZoneType::Circle, Vector3{0.0f}, engine::Quat::Identity, 0.5f, 1.0f);
    EXPECT_EQ(again, zone);
    EXPECT_FLOAT_EQ(again->Fill(), 0.0f);
    engine.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(again->Fill(), 1.0f);
    EXPECT_EQ(inner.LocalScale(), (Vector3{2.0f, 1.0f, 2.0f}));
    again->HideImmediate();
    EXPECT_EQ(released, 2);
}

TEST_F(ZoneTest, APlacedZoneIsNotReleasedByInitializeButByEveryLaterHideAndShowsAgain)
{
    engine::GameObject& boss = Scene().CreateGameObject("Boss");
    IndicationZone& zone = MakeIndicationZone("BossZone", &boss.GetTransform());
    int released = 0;
    zone.Released().Subscribe([&](IndicationZone&) { ++released; });
    zone.Initialize();
    EXPECT_EQ(released, 0);
    EXPECT_FALSE(zone.GetGameObject().ActiveSelf()) << "hidden at once";

    for (int round = 1; round <= 3; ++round)
    {
        zone.SetChargeTime(0.5f);
        zone.Show();
        EXPECT_TRUE(zone.GetGameObject().ActiveSelf()) << "its displayer switches its own object on";
        engine.Step(4);
        if (round == 2)
            zone.HideImmediate();
        else
        {
            zone.Hide();
            engine.StepSeconds(1.0);
        }
        EXPECT_EQ(released, round);
        EXPECT_FALSE(zone.GetGameObject().ActiveSelf());
    }
    zone.Initialize();
    zone.Show();
    zone.HideImmediate();
    EXPECT_EQ(released, 4) << "a second Initialize subscribes nothing twice";
}

TEST_F(ZoneTest, AChargeTimeOfZeroOrLessFillsAtOnceEvenInAPausedFrame)
{
    for (float chargeTime : {0.0f, -1.0f})
    {
        IndicationZone* zone = Creator().ShowIndicationZone(IndicationZoneType::Cone70Deg, Vector3{0.0f},
                                                            engine::Quat::Identity, chargeTime, 2.0f);
        ASSERT_NE(zone, nullptr);
        engine::Transform& inner = *zone->GetTransform().GetChild(0);
        EXPECT_EQ(inner.LocalScale(), (Vector3{2.0f, 1.0f, 2.0f})) << chargeTime;
        engine::Time::SetTimeScale(0.0f);
        engine.Step(2);
        engine::Time::SetTimeScale(1.0f);
        const Vector3 scale = inner.LocalScale();
        EXPECT_FALSE(std::isnan(scale.x)) << chargeTime;
        EXPECT_EQ(scale, (Vector3{2.0f, 1.0f, 2.0f})) << chargeTime;
        zone->HideImmediate();
    }
}

} // namespace
} // namespace QuorvaneTests
