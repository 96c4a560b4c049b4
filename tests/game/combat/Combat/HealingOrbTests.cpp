/*
 * Flies a healing orb at a wounded fighter frame by frame and checks how long the flight lasts,
 * where it ends and what the target gets. A test calls Send, steps the engine and then reads the
 * target's health, the released counter and the recorded particles. The outcome depends on the
 * target at arrival: a living one gets health and effect, a dead one the effect alone, a destroyed
 * one neither, and the orb is released once in all three cases.
 */
#include "engine/math/Vec.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/HealingOrb.h"
#include "tests/game/combat/Combat/CombatStuffFixture.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Combat::Health::HealingOrb;
using Quorvane::Combat::Weapons::AttackData;
using Quorvane::VFX::ParticlesType;

// One wounded blue fighter (50 of 100) and an orb with the default tuning: 5 m/s, at least 0.5 s, 20 health.
class HealingOrbTest : public CombatStuffFixture
{
protected:
    HealingOrbTest()
    {
        BindServices();
        target = MakeFighter("Blue", *blue, 0.0f, 10.0f);
        target.character->Health().ApplyDamage(50, engine::Vector3{0.0f}, AttackData::Default());
        orb = &Scene().CreateGameObject("Orb").AddComponent<HealingOrb>();
        orb->Construct(*particles);
        orb->Initialize();
        orb->Released().Subscribe([this](HealingOrb&) { ++released; });
    }
    void Send(const engine::Vector3& start) { orb->ChaseAndHeal(start, target.character->Health()); }
    // Counts the recorded HealBig effects, not health gained, so an arrival at a dead target still
    // counts as one.
    int Heals() const
    {
        int count = 0;
        for (const RecordingParticles::Played& played : particles->played)
            count += played.type == ParticlesType::HealBig ? 1 : 0;
        return count;
    }

    Fighter target;
    HealingOrb* orb = nullptr;
    int released = 0;
};

TEST_F(HealingOrbTest, AnOrbStartedOnItsTargetStillFliesHalfASecond)
{
    Send(target.character->Position());
    EXPECT_FLOAT_EQ(orb->MoveTime(), 0.5f);
    // 24 frames of 0.02 s make 0.48 s, just short of the 0.5 s flight. The two frames that follow
    // make 0.52 s, past the end whatever the rounding.
    Frames(24);
    EXPECT_EQ(target.Health(), 50);
    EXPECT_TRUE(orb->IsFlying());
    Frames(2);
    EXPECT_EQ(target.Health(), 70);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(Heals(), 1);
    EXPECT_FALSE(orb->IsFlying());
    Frames(10);
    EXPECT_EQ(released, 1) << "released once";
}

TEST_F(HealingOrbTest, AnOrbReAimsEveryFrameAndArrivesWhenItsTimeIsUpWhereverTheTargetIs)
{
    Send(engine::Vector3{0.0f});
    EXPECT_FLOAT_EQ(orb->MoveTime(), 2.0f);
    int frames = 0;
    engine::Vector3 targetAt{0.0f};
    // The cap of 110 ends the loop if the heal never comes; the upper bound on frames below then
    // fails instead of the test hanging.
    while (target.Health() == 50 && frames < 110)
    {
        // The target is moved before the step, so the orb can aim at this position in the same
        // frame. By frame 99 it stands at (3.96, 0, 8.02), about 4 m from where it began, so an
        // orb that kept its first aim would fail the position checks.
        targetAt =
            engine::Vector3{0.04f * static_cast<float>(frames), 0.0f, 10.0f - 0.02f * static_cast<float>(frames)};
        target.character->GetTransform().SetPosition(targetAt);
        engine.Step();
        ++frames;
    }
    // 2 s of 0.02 s frames, give or take the sum's rounding.
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 101);
    EXPECT_EQ(target.Health(), 70);
    const engine::Vector3 at = orb->GetTransform().Position();
    EXPECT_NEAR(at.x, targetAt.x, 1e-3f);
    EXPECT_NEAR(at.z, targetAt.z, 1e-3f);
}

TEST_F(HealingOrbTest, ADeadTargetIsNotHealedButGetsTheEffect)
{
    Send(engine::Vector3{0.0f});
    Frames(20);
    target.character->Health().Kill();
    Frames(90);
    EXPECT_EQ(target.Health(), 0);
    EXPECT_EQ(Heals(), 1);
    EXPECT_EQ(released, 1);
}

TEST_F(HealingOrbTest, AnOrbWhoseTargetIsGoneFliesToItsLastAimAndGoesBackWithoutHealOrEffect)
{
    Send(engine::Vector3{0.0f});
    Frames(20);
    target.character->GetTransform().SetPosition(engine::Vector3{2.0f, 0.0f, 8.0f});
    // This step lets the orb aim at (2, 0, 8) once before the target is destroyed. Without it the
    // last aim would still be the starting place, (0, 0, 10).
    engine.Step();
    engine::Object::Destroy(target.character->GetGameObject());
    Frames(90);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(Heals(), 0);
    const engine::Vector3 at = orb->GetTransform().Position();
    EXPECT_NEAR(at.x, 2.0f, 1e-3f);
    EXPECT_NEAR(at.z, 8.0f, 1e-3f);
}

struct SpeedCase
{
    const char* name;
    float moveSpeed;
    float expectedTime;
};

class HealingOrbSpeedTest : public HealingOrbTest, public ::testing::WithParamInterface<SpeedCase>
{
};

TEST_P(HealingOrbSpeedTest, TheFlightLastsTheDistanceOverTheSpeedAndNeverLessThanTheShortest)
{
    SetField(*orb, "_moveSpeed", GetParam().moveSpeed);
    Send(engine::Vector3{0.0f});
    EXPECT_FLOAT_EQ(orb->MoveTime(), GetParam().expectedTime);
    // The cast truncates, so 2 s gives 100 or, with rounding, 99 frames; the two extra ones cover
    // that loss and the sum's own rounding.
    Frames(static_cast<int>(GetParam().expectedTime / Frame) + 2);
    EXPECT_EQ(target.Health(), 70) << "the orb arrives";
}

// The distance is 10 m: 10 / 5 = 2 s, while 10 / 100 = 0.1 s is raised to 0.5 s. Zero and negative
// speeds must end at 0.5 s too, not in an endless or negative time.
INSTANTIATE_TEST_SUITE_P(Speeds, HealingOrbSpeedTest,
                         ::testing::Values(SpeedCase{"Default", 5.0f, 2.0f}, SpeedCase{"Fast", 100.0f, 0.5f},
                                           SpeedCase{"Zero", 0.0f, 0.5f}, SpeedCase{"Negative", -3.0f, 0.5f}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

TEST_F(HealingOrbTest, FlyingFramesAllocateNothing)
{
    Send(engine::Vector3{0.0f});
    // The first flying frame stays outside the count, so one-time work there does not matter. In
    // all 81 frames run, 1.62 s of the 2 s, so arrival is not measured either.
    engine.Step();
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { Frames(80); }), 0u);
    EXPECT_TRUE(orb->IsFlying());
}

} // namespace
} // namespace QuorvaneTests
