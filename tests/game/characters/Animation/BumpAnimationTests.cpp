/*
 * Bumps a worker through its character and checks how far, which way and for how long
 * BumpAnimation tilts the spine. Bump hands an origin and a velocity to the character, the
 * component turns them into a target rotation, and stepping the engine plays that tilt on the
 * spine bone. The table cases read the target straight after the bump, without a frame. The timing
 * cases step frames of 0.05 s, so ten of them make up the 0.5 s of a tilt.
 */
#include "BonesFixture.h"
#include "game/characters/Animation/BumpAnimation.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::BumpAnimation;

// A worker facing +z at the origin whose spine tilts away from bumps.
class BumpTest : public BonesFixture
{
protected:
    void SetUp() override
    {
        worker = MakeCharacter("Worker");
        bump = &AddOn<BumpAnimation>(worker);
        // The pose is 30 degrees off identity, so a bone that came back to identity instead of its
        // pose would be noticed.
        spine = &PosedBone(*worker.model, "Spine", engine::Vector3{0.0f, 1.0f, 0.0f},
                           engine::Quat::Euler(0.0f, 30.0f, 0.0f));
        SetField(*bump, "_boneToRotate", engine::Ref<engine::Transform>(spine));
        Start(worker);
    }
    void Bump(engine::Vector3 origin, engine::Vector3 velocity) { worker.character->Bump(origin, velocity, nullptr); }
    float TargetTilt() const { return engine::Quat::Angle(bump->TargetRotation(), engine::Quat::Identity); }

    Made worker;
    BumpAnimation* bump = nullptr;
    engine::Transform* spine = nullptr;
};

struct BumpCase
{
    const char* name;
    engine::Vector3 origin;
    engine::Vector3 velocity;
    engine::Vector3 ownVelocity;
    bool accepted;
    engine::Vector3 expectedTarget; // Euler degrees
};

class BumpTilt : public BumpTest, public ::testing::WithParamInterface<BumpCase>
{
};

TEST_P(BumpTilt, ABumpTiltsByItsSpeedBeyondTheCharactersOwnTowardItsOrigin)
{
    const BumpCase& c = GetParam();
    // The own velocity has to be in place before the bump, which reads it at once: head-on at 5
    // while walking at 3 gives 8, and at 4 degrees per unit a tilt of 32.
    movement->positionDelta = c.ownVelocity;
    Bump(c.origin, c.velocity);
    // Acceptance goes by the bump's own speed, the tilt by the relative one: a bump of 4 during a
    // walk of 4 is accepted with a target of no tilt.
    EXPECT_EQ(bump->Enabled(), c.accepted);
    EXPECT_NEAR(engine::Quat::Angle(bump->TargetRotation(), engine::Quat::Euler(c.expectedTarget)), 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Bumps, BumpTilt,
    ::testing::Values(
        BumpCase{"SlowerThanOneIsIgnored", {2.0f, 0.0f, 0.0f}, {-0.9f, 0.0f, 0.0f}, {}, false, {}},
        BumpCase{"OneIsEnough", {2.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {}, true, {0.0f, 4.0f, 0.0f}},
        BumpCase{"FromTheSide", {2.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}, {}, true, {0.0f, 20.0f, 0.0f}},
        BumpCase{"FromTheOtherSide", {-2.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, {}, true, {0.0f, -20.0f, 0.0f}},
        BumpCase{"FromTheFront", {0.0f, 0.0f, 3.0f}, {0.0f, 0.0f, -5.0f}, {}, true, {0.0f, 0.0f, 20.0f}},
        BumpCase{"HeadOnWhileWalking",
                 {0.0f, 0.0f, 3.0f},
                 {0.0f, 0.0f, -5.0f},
                 {0.0f, 0.0f, 3.0f},
                 true,
                 {0.0f, 0.0f, 32.0f}},
        BumpCase{"AtItsOwnVelocityNoTilt", {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 4.0f}, true, {}},
        BumpCase{"StrongBumpsTiltBeyondTheMaximum",
                 {2.0f, 0.0f, 0.0f},
                 {-20.0f, 0.0f, 0.0f},
                 {},
                 true,
                 {0.0f, 80.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BumpTest, WithNoBumpVelocityThePowerIsTheCharactersOwnSpeed)
{
    // The bump velocity comes first, the character's own second. Power is a tenth of the speed, so
    // 5 gives 0.5.
    EXPECT_FLOAT_EQ(bump->CalculateBumpPower(engine::Vector3{0.0f}, engine::Vector3{0.0f, 0.0f, 5.0f}), 0.5f);
    // Two zero vectors have no direction; the result must still be 0, and a NaN would fail this
    // comparison.
    EXPECT_FLOAT_EQ(bump->CalculateBumpPower(engine::Vector3{0.0f}, engine::Vector3{0.0f}), 0.0f);
    // Across the character's own motion its speed does not count.
    EXPECT_NEAR(bump->CalculateBumpPower(engine::Vector3{3.0f, 0.0f, 0.0f}, engine::Vector3{0.0f, 0.0f, 5.0f}), 0.3f,
                1e-5f);
}

TEST_F(BumpTest, TheTiltPlaysForHalfASecondThenTheBoneIsBackInItsPose)
{
    EXPECT_FALSE(bump->Enabled()) << "idle after Initialize";
    bump->OnLogicEnabled();
    EXPECT_FALSE(bump->Enabled()) << "the logic switches do nothing";
    Bump(engine::Vector3{2.0f, 0.0f, 0.0f}, engine::Vector3{-5.0f, 0.0f, 0.0f});
    engine.Step(5);
    const float halfWay = AngleFromPose(*spine);
    EXPECT_NEAR(halfWay, 10.0f, 0.5f) << "half way along the ease-in-out";
    engine.Step(5);
    // One frame beyond the ten, so that the end is passed however the sum of the frame times
    // rounds.
    engine.Step(1);
    EXPECT_FALSE(bump->Enabled()) << "off after 0.5 s";
    engine.Step();
    EXPECT_NEAR(AngleFromPose(*spine), 0.0f, 0.001f) << "the animated pose alone";
}

TEST_F(BumpTest, AWeakerBumpDoesNotInterruptAStrongerOneAndAfterTheTiltAnyBumpOfOneCounts)
{
    Bump(engine::Vector3{2.0f, 0.0f, 0.0f}, engine::Vector3{-5.0f, 0.0f, 0.0f});
    engine.Step(3);
    Bump(engine::Vector3{0.0f, 0.0f, 2.0f}, engine::Vector3{0.0f, 0.0f, -3.0f});
    EXPECT_NEAR(TargetTilt(), 20.0f, 0.05f) << "the weaker one is ignored";
    EXPECT_NEAR(engine::Quat::Angle(bump->TargetRotation(), engine::Quat::Euler(0.0f, 20.0f, 0.0f)), 0.0f, 0.05f);
    // 6 beats the running 5 and replaces the target with 6 x 4 = 24 degrees, now toward the front.
    Bump(engine::Vector3{0.0f, 0.0f, 2.0f}, engine::Vector3{0.0f, 0.0f, -6.0f});
    EXPECT_NEAR(engine::Quat::Angle(bump->TargetRotation(), engine::Quat::Euler(0.0f, 0.0f, 24.0f)), 0.0f, 0.05f)
        << "a stronger one takes over";
    engine.Step(12);
    ASSERT_FALSE(bump->Enabled());
    // 1 is far below the 6 just played, so the strength of a finished tilt must not be held
    // against it.
    Bump(engine::Vector3{2.0f, 0.0f, 0.0f}, engine::Vector3{-1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(bump->Enabled()) << "a bump of 1 after the tilt";
}

} // namespace
} // namespace QuorvaneTests
