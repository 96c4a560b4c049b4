// Frames with projectiles, damage zones and indication zones always in play allocate nothing once the pools are
// warm: arrows hitting targets, fireballs landing, puddles ticking and markers filling and fading, each relaunched
// or shown again as it comes back.

#include "CombatStuffFixture.h"
#include "engine/testing/AllocationCounter.h"

#include <array>

namespace QuorvaneTests
{
namespace
{

using engine::Vector3;

// Keeps a fixed set of flights, one puddle and one marker in play, and renews each when it ends.
// Its own bookkeeping sits in fixed members, so that it adds no allocations to the frames being
// measured.
class CombatStuffSteadyFrames : public CombatStuffFixture
{
protected:
    // Six arrows and six fireballs, more than the one and two made up front, so the pools have to
    // grow during the warm-up.
    static constexpr int Flights = 12;

    void LaunchAll(CombatStuffCreatorPooled& creator)
    {
        for (int i = 0; i < Flights; ++i)
            if (!flying[static_cast<std::size_t>(i)])
            {
                // Four lanes, one per red target. Even slots are arrows, so arrows fly in lanes 0
                // and 2 and fireballs in lanes 1 and 3.
                const float z = static_cast<float>(i % 4);
                const bool arrow = i % 2 == 0;
                // Set before the launch, so that a landing reported at any later moment frees the
                // slot and is not overwritten.
                flying[static_cast<std::size_t>(i)] = true;
                Projectile* projectile = creator.LaunchProjectile(
                    arrow ? ProjectileType::ArrowDefault : ProjectileType::Fireball, Vector3{-4.0f, 1.0f, z},
                    engine::Quat::Identity, Vector3{4.0f, 1.0f, z}, engine::Quat::Euler(0.0f, 90.0f, 0.0f),
                    [this, i](const Vector3&) { flying[static_cast<std::size_t>(i)] = false; });
                // Needed at every launch, because launching clears the ignore entries.
                if (arrow)
                    projectile->AddIgnoreTeam(blue.get());
            }
    }

    void Frame(CombatStuffCreatorPooled& creator)
    {
        LaunchAll(creator);
        if (!puddle || !puddle->GetGameObject().ActiveSelf())
        {
            creator.CreateDamageZone(DamageZoneType::PoisonGreenZone, Vector3{0.0f, 1.0f, 0.0f}, 2.0f, 0.5f,
                                     engine::Ref<Quorvane::Combat::ICombatTargetsList>(*spared));
            // Finds the new puddle as the child that is damaging. The children are walked directly
            // because Items() builds a vector, which would count as an allocation.
            const engine::Transform& pools = creator.GetTransform();
            for (int i = 0; i < pools.ChildCount(); ++i)
                if (auto* zone = pools.GetChild(i)->GetGameObject().GetComponent<DamageZone>();
                    zone && zone->IsDamaging())
                    puddle = zone;
        }
        // Shows a marker when none is active, and hides it once it is full. The IsHidden check
        // keeps Hide from being called again while it fades.
        if (!marker || !marker->GetGameObject().ActiveSelf())
            marker = creator.ShowIndicationZone(IndicationZoneType::Circle, Vector3{0.0f}, engine::Quat::Identity,
                                                0.25f, 1.5f);
        else if (marker->Fill() >= 1.0f && !marker->GetDisplayer()->IsHidden())
            marker->Hide();
        engine.Step(1);
        // Healing after each step keeps the targets from running out of health over the 360
        // frames.
        for (DefaultCombatTarget* target : targets)
            target->Health().ApplyHealing(1000);
    }

    std::array<bool, Flights> flying{};
    DamageZone* puddle = nullptr;
    IndicationZone* marker = nullptr;
    // Must be set before the first Frame call, which dereferences it.
    SparedTargets* spared = nullptr;
    std::vector<DefaultCombatTarget*> targets;
};

TEST_F(CombatStuffSteadyFrames, FramesWithEverythingInPlayAllocateNothing)
{
    CombatStuffCreatorPooled& creator = MakeUsualCreator();
    for (int i = 0; i < 4; ++i)
        targets.push_back(
            &MakeTarget("Red" + std::to_string(i), Vector3{0.0f, 1.0f, static_cast<float>(i)}, red.get()));
    // Stands within the puddle's radius of 2 but is on the spared list. It has to be added last,
    // since the list takes targets.back().
    targets.push_back(&MakeTarget("Blue", Vector3{1.0f, 1.0f, 0.0f}, blue.get()));
    spared = &Scene().CreateGameObject("Thrower").AddComponent<SparedTargets>();
    spared->targets.emplace_back(targets.back());

    // Warm: every pool has made what the play needs.
    for (int i = 0; i < 120; ++i)
        Frame(creator);
    int hits = 0;
    // Subscribed after the warm-up but before the measurement, so that the subscription's own
    // memory is not counted.
    for (DefaultCombatTarget* target : targets)
        target->Health().Damaged().Subscribe([&](Quorvane::Combat::Health::IDamageable&, int) { ++hits; });
    // 240 frames cover five puddle lives of 48 frames, so releases and reuse are measured too, not
    // just steady flight.
    const std::size_t allocations = engine::testing::AllocationsDuring(
        [&]
        {
            for (int i = 0; i < 240; ++i)
                Frame(creator);
        });
    EXPECT_EQ(allocations, 0u);
    // Zero allocations would also hold for idle frames; more than one hit per frame on average
    // shows that the scene was busy.
    EXPECT_GT(hits, 240) << "arrows and the puddle kept hitting";
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0) << engine.DumpLogs();
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Warning), 0) << engine.DumpLogs();
}

} // namespace
} // namespace QuorvaneTests
