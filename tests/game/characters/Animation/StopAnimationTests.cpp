/*
 * Checks how far a hero's spine leans when he stops after a walk, and how it comes upright again.
 * The fixture builds a hero whose spine bone is driven by a SpineRotation, then raises the
 * movement's deceleration and acceleration events by hand and steps engine time. The tilt is read
 * both from the StopAnimation and from the bone itself. Its size comes from the walk before the
 * stop, so a test sets the speed, starts the walk, steps time and only then decelerates.
 */
#include "BonesFixture.h"
#include "game/characters/Animation/SpineRotation.h"
#include "game/characters/Animation/StopAnimation.h"

#include <cmath>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::SpineRotation;
using Quorvane::Characters::StopAnimation;
using State = StopAnimation::AnimationState;

// The hero with a spine lean whose stop tilt is 20 degrees about x at most; he walks on the flat, so the tilt
// is all the spine shows.
class StopTiltTest : public BonesFixture
{
protected:
    void Build(float returnToNormalTime = 0.5f, bool withMovementData = true)
    {
        hero = MakeCharacter("Hero");
        spineLean = &AddOn<SpineRotation>(hero);
        spine = &PosedBone(*hero.model, "Spine");
        Quorvane::Characters::BoneRotation spineBone;
        SetField(spineBone, "_boneToRotate", engine::Ref<engine::Transform>(spine));
        SetField(*spineLean, "_spineBoneRotation", spineBone);
        // The tuning is filled into a local StopAnimation and handed over whole; after that the
        // tests read the lean's own one through Stop().
        StopAnimation stop;
        SetField(stop, "_maxStopAnimationRotation", engine::Vector3{20.0f, 0.0f, 0.0f});
        SetField(stop, "_returnToNormalTime", returnToNormalTime);
        SetField(*spineLean, "_stopAnimation", stop);
        // An empty reference replaces the movement data, so there is no full speed to measure the
        // walk against.
        if (!withMovementData)
            SetField(*movement, "_movementData", engine::Ref<MovementData>());
        // Starting comes last: it initialises the lean, which must find the bone, the tuning and
        // the movement data already in place.
        Start(hero);
    }
    void Decelerate() { movement->DecelerationStarted.Raise(*movement); }
    void Accelerate() { movement->AccelerationStarted.Raise(*movement); }
    // Stops and walks again at once: the walk time counts from here.
    void StartWalking()
    {
        // An acceleration counts only while stopping, so a fresh hero has to decelerate first.
        // Accelerate() alone would be ignored and would not restart the walk time.
        Decelerate();
        Accelerate();
    }
    const StopAnimation& Stop() const { return spineLean->GetStopAnimation(); }
    // The angle to identity carries no sign, so this gives the size of the tilt in degrees but not
    // its direction.
    float Tilt() const { return engine::Quat::Angle(Stop().CurrentRotation(), engine::Quat::Identity); }

    Made hero;
    SpineRotation* spineLean = nullptr;
    engine::Transform* spine = nullptr;
};

// One walk and the tilt it must end in. The walk's length and the speed both limit the result,
// each of them capped.
struct StopCase
{
    const char* name;
    double walkSeconds;
    float speed;
    float accelerationMultiplier;
    float expectedTilt; // degrees
};

class StopTiltSize : public StopTiltTest, public ::testing::WithParamInterface<StopCase>
{
};

TEST_P(StopTiltSize, TheTiltGrowsWithHowLongAndHowFastTheHeroWalkedBeforeStopping)
{
    const StopCase& c = GetParam();
    Build();
    movement->WalkAtFullSpeed(c.speed);
    movement->accelerationMultiplier = c.accelerationMultiplier;
    StartWalking();
    engine.StepSeconds(c.walkSeconds);
    Decelerate();
    EXPECT_EQ(Stop().State(), State::Stopping);
    // The stop curve lasts one second; the extra 0.05 s makes sure it has ended whatever the frame
    // rounding.
    engine.StepSeconds(1.05);
    EXPECT_NEAR(Tilt(), c.expectedTilt, 0.05f);
    EXPECT_NEAR(AngleFromPose(*spine), c.expectedTilt, 0.05f) << "on the spine, on top of its pose";
}

// The expected values fit 20 degrees * min(seconds, 1) * min(speed / 4, 1) * multiplier. Half a
// second at speed 4 gives 20 * 0.5 = 10, 0.05 s gives 1, and speed 8 is capped at 20.
INSTANTIATE_TEST_SUITE_P(Walks, StopTiltSize,
                         ::testing::Values(StopCase{"ASecondAtFullSpeedGivesTheFullTilt", 1.0, 4.0f, 1.0f, 20.0f},
                                           StopCase{"ALongerWalkGivesNoMore", 3.0, 4.0f, 1.0f, 20.0f},
                                           StopCase{"HalfASecond", 0.5, 4.0f, 1.0f, 10.0f},
                                           StopCase{"RightAfterStarting", 0.05, 4.0f, 1.0f, 1.0f},
                                           StopCase{"AtHalfSpeed", 1.0, 2.0f, 1.0f, 10.0f},
                                           StopCase{"FasterThanFullSpeedGivesNoMore", 1.0, 8.0f, 1.0f, 20.0f},
                                           StopCase{"HalfWayUpTheRamp", 1.0, 4.0f, 0.5f, 10.0f},
                                           StopCase{"StandingStill", 1.0, 0.0f, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StopTiltTest, TheTiltFollowsTheStopCurveAndEasesBackWhenHeWalksAgain)
{
    Build();
    movement->WalkAtFullSpeed();
    StartWalking();
    engine.StepSeconds(1.0);
    Decelerate();
    engine.StepSeconds(0.5);
    // The curve is steepest in the middle, where a frame more or less moves the tilt furthest,
    // hence the wider tolerance.
    EXPECT_NEAR(Tilt(), 10.0f, 0.6f) << "half way along the ease-in-out";
    engine.StepSeconds(0.55);
    EXPECT_NEAR(Tilt(), 20.0f, 0.05f);
    engine.StepSeconds(2.0);
    EXPECT_NEAR(Tilt(), 20.0f, 0.05f) << "held while he stands";

    Accelerate();
    // The state is Idle at once while the tilt still needs 0.5 s to ease back, so Idle does not
    // mean upright.
    EXPECT_EQ(Stop().State(), State::Idle);
    engine.StepSeconds(0.25);
    EXPECT_GT(Tilt(), 1.0f);
    EXPECT_LT(Tilt(), 19.0f);
    engine.StepSeconds(0.3);
    EXPECT_NEAR(Tilt(), 0.0f, 0.05f) << "upright after the half second back";
    EXPECT_NEAR(AngleFromPose(*spine), 0.0f, 0.05f);
}

TEST_F(StopTiltTest, ASecondDecelerationWhileStoppingIsIgnored)
{
    Build();
    movement->WalkAtFullSpeed();
    StartWalking();
    engine.StepSeconds(1.0);
    Decelerate();
    engine.StepSeconds(0.5);
    // With the speed at zero a second stop would aim at 0 degrees, so a final tilt of 20 proves
    // that the first stop ran on undisturbed.
    movement->WalkAtFullSpeed(0.0f);
    Decelerate(); // would aim at no tilt from here, and start the curve anew
    engine.StepSeconds(0.55);
    EXPECT_EQ(Stop().State(), State::Stopping);
    EXPECT_NEAR(Tilt(), 20.0f, 0.05f);
}

TEST_F(StopTiltTest, AnAccelerationWhileIdleIsIgnored)
{
    Build();
    movement->WalkAtFullSpeed();
    StartWalking();
    engine.StepSeconds(0.5);
    // Were the count restarted here, only 0.5 s would be walked before the stop and the tilt would
    // end at 10 instead of 20.
    Accelerate(); // would count the walk anew from here
    engine.StepSeconds(0.5);
    Decelerate();
    engine.StepSeconds(1.05);
    EXPECT_NEAR(Tilt(), 20.0f, 0.05f);
}

// A return of no duration is upright at once: a paused frame (0 s) must not make 0 / 0 of it, nor a movement
// without speed data of its speed share.
TEST_F(StopTiltTest, AReturnOfNoDurationOnAPausedFrameIsUprightAtOnce)
{
    Build(0.0f);
    movement->WalkAtFullSpeed();
    StartWalking();
    engine.StepSeconds(1.0);
    Decelerate();
    engine.StepSeconds(1.05);
    ASSERT_NEAR(Tilt(), 20.0f, 0.05f);
    // Time is frozen only after the full tilt is reached, since the stop curve itself needs
    // running time.
    engine.SetFrameTime(0.0f);
    Accelerate();
    engine.Step(3);
    EXPECT_FALSE(std::isnan(Stop().CurrentRotation().w));
    EXPECT_NEAR(Tilt(), 0.0f, 0.05f);
    EXPECT_FALSE(std::isnan(spine->LocalRotation().w));
}

TEST_F(StopTiltTest, AMovementWithoutSpeedDataGivesNoTilt)
{
    Build(1.0f, false);
    movement->WalkAtFullSpeed();
    StartWalking();
    engine.StepSeconds(1.0);
    Decelerate();
    engine.StepSeconds(1.05);
    EXPECT_FALSE(std::isnan(Stop().CurrentRotation().w));
    EXPECT_NEAR(Tilt(), 0.0f, 0.01f);
}

TEST_F(StopTiltTest, ASecondInitialisationListensOnceAndACopyKeepsOnlyTheTuning)
{
    Build();
    // The hero was already initialised in Build. A second subscription would handle each stop
    // twice.
    spineLean->Initialize();
    EXPECT_EQ(movement->DecelerationStarted.Count(), 1);
    EXPECT_EQ(movement->AccelerationStarted.Count(), 1);

    StopAnimation copy = Stop();
    EXPECT_EQ(copy.State(), State::Idle);
    copy.ClearEvents(); // knows no movement: the original's listening stays
    EXPECT_EQ(movement->DecelerationStarted.Count(), 1);

    engine::Object::Destroy(*spineLean);
    // The counts are read one step after Destroy, so the listening need not end within the call
    // itself.
    engine.Step();
    EXPECT_EQ(movement->DecelerationStarted.Count(), 0) << "the spine lean stops listening when destroyed";
    EXPECT_EQ(movement->AccelerationStarted.Count(), 0);
}

} // namespace
} // namespace QuorvaneTests
