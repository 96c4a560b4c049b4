/*
 * Checks a tween that moves, turns and scales a Transform in local space, from its start through
 * an optional delay to the end callback. The fixture points one tween at one game object and
 * counts the end callbacks, so a test sets the channels it needs, calls StartAnimation and then
 * reads the Transform. Time is fed by hand: Update takes seconds, while UpdateTransformation takes
 * the progress itself and skips the clock. No engine frame is stepped here, so the expected values
 * follow from the numbers in each test.
 */
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"

#include "AnimationsFixture.h"
#include "engine/math/Quat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace Quorvane::Core::Animations
{
namespace
{

// Returns its input between 0 and 1, so at progress 0.5 a channel stands exactly halfway and the
// expected pose can be worked out by hand.
const engine::AnimationCurve Linear = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

class UberTransformLocalAnimationTest : public AnimationsFixture
{
protected:
    UberTransformLocalAnimationTest() : _target(Create("Target"))
    {
        // The tests below rely on both settings: the target is what they read back, and the
        // callback is the one source of _endCalls.
        _tween.SetTransformTarget(&_target.GetTransform());
        _tween.SetOnAnimationEndedAction(
            [this](Helpers::UberTransformLocalAnimation& ended)
            {
                // The callback hands over the tween that ended; the address check would catch a
                // copy being passed instead.
                EXPECT_EQ(&ended, &_tween);
                ++_endCalls;
            });
    }

    engine::Transform& Target() { return _target.GetTransform(); }

    // Declared before _tween, so the reference is bound before the constructor body hands its
    // Transform to the tween.
    engine::GameObject& _target;
    Helpers::UberTransformLocalAnimation _tween;
    int _endCalls = 0;
};

TEST_F(UberTransformLocalAnimationTest, NeverStartedCountsAsCompleted)
{
    // Before any start the progress reads 1, not 0, so code that waits for completion is not held
    // up by a tween nobody started. Initialized is what tells this state from a real end.
    EXPECT_TRUE(_tween.IsCompleted());
    EXPECT_EQ(_tween.PassedT(), 1.0f);
    EXPECT_FALSE(_tween.Initialized());
}

TEST_F(UberTransformLocalAnimationTest, AdvancesByTheDrawnDurationAndEndsOnceUntilUpdatedAgain)
{
    _tween.StartAnimation();
    EXPECT_TRUE(_tween.Initialized());
    // No range is set in this test, so 0.5 s is the default duration. Other tests count on it too:
    // an Update of 0.25 is half the way.
    EXPECT_FLOAT_EQ(_tween.AnimationTime(), 0.5f);
    EXPECT_FALSE(_tween.IsCompleted());

    _tween.Update(0.25f);
    EXPECT_FLOAT_EQ(_tween.PassedT(), 0.5f);
    EXPECT_EQ(_endCalls, 0);
    // 0.25 + 0.25 reaches the 0.5 s duration, so progress is 1 and the callback comes within this
    // same Update.
    _tween.Update(0.25f);
    EXPECT_FLOAT_EQ(_tween.PassedT(), 1.0f);
    EXPECT_EQ(_endCalls, 1);
    // Owners stop updating at the end callback; one that does not gets it again.
    _tween.Update(0.25f);
    EXPECT_EQ(_endCalls, 2);
    // 0.75 s have passed of 0.5 s, yet progress is held at 1 instead of growing to 1.5.
    EXPECT_FLOAT_EQ(_tween.PassedT(), 1.0f);
}

TEST_F(UberTransformLocalAnimationTest, DrawsItsDurationInTheRangeAtEachStart)
{
    _tween.SetAnimationTimeRange({1.0f, 2.0f});
    // The duration is drawn anew at each start, so one draw could land in the range by luck;
    // twenty restarts make a wrong range likely to show. Both ends are allowed.
    for (int i = 0; i < 20; ++i)
    {
        _tween.StartAnimation();
        EXPECT_GE(_tween.AnimationTime(), 1.0f);
        EXPECT_LE(_tween.AnimationTime(), 2.0f);
    }
}

TEST_F(UberTransformLocalAnimationTest, ScaleAloneGoesFromTheDefaultStartToTheDefaultTarget)
{
    // Position and rotation get values far from zero and identity, so a stray write by a channel
    // that is off would be seen at the end.
    Target().SetLocalPosition({5.0f, 6.0f, 7.0f});
    const engine::Quaternion turned = engine::Quat::Euler(0.0f, 30.0f, 0.0f);
    Target().SetLocalRotation(turned);
    _tween.SetUpdateScale(true);

    _tween.StartAnimation();
    // StartAnimation itself writes the start pose: the scale is already 0.001 before the first
    // Update. Without that, the object would show its old scale until the tween first advanced.
    ExpectVectorNear(Target().LocalScale(), engine::Vector3{0.001f});
    _tween.Update(0.25f);
    _tween.Update(0.25f);
    ExpectVectorNear(Target().LocalScale(), engine::Vector3{1.0f});
    // Channels that are off are never written.
    ExpectVectorNear(Target().LocalPosition(), {5.0f, 6.0f, 7.0f});
    ExpectRotationNear(Target().LocalRotation(), turned);
}

TEST_F(UberTransformLocalAnimationTest, ShapesXAndZByOneCurveAndYByTheOtherWithOvershoot)
{
    _tween.SetUpdatePosition(true);
    _tween.SetStartLocalPosition({0.0f, 0.0f, 0.0f});
    _tween.SetTargetLocalPosition({2.0f, 2.0f, 2.0f});
    _tween.SetPositionCurveXZ(Linear);
    // This curve gives 1.0 at progress 0.5, so y is 0 + (2 - 0) * 1.0 = 2, while x and z use 0.5
    // and reach 1. At progress 1 y would be 4, past its target, because curve values are not cut
    // at 1.
    _tween.SetPositionCurveY(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    _tween.StartAnimation();
    _tween.UpdateTransformation(0.5f);
    ExpectVectorNear(Target().LocalPosition(), {1.0f, 2.0f, 1.0f});
}

TEST_F(UberTransformLocalAnimationTest, EulerModeTurnsThroughTheFullDifferenceOfTheAngles)
{
    _tween.SetUpdateRotation(true);
    _tween.SetRotationCurve(Linear);
    // The start rotation is left at its default. Euler mode blends the angles as numbers, so
    // halfway to 360 is 180 degrees, a half turn that a blend of quaternions could not show.
    _tween.SetTargetRotation({0.0f, 360.0f, 0.0f});

    _tween.SetUseEulerAngles(true);
    _tween.StartAnimation();
    _tween.UpdateTransformation(0.5f);
    ExpectRotationNear(Target().LocalRotation(), engine::Quat::Euler(0.0f, 180.0f, 0.0f));

    // Between rotations, 0 and 360 degrees are the same pose: nothing turns.
    _tween.SetUseEulerAngles(false);
    _tween.StartAnimation();
    _tween.UpdateTransformation(0.5f);
    ExpectRotationNear(Target().LocalRotation(), engine::Quat::Identity);
}

TEST_F(UberTransformLocalAnimationTest, RotationInterpolationFollowsTheCurveUnclamped)
{
    _tween.SetUpdateRotation(true);
    // The curve ends at 1.5, so full progress asks for a blend half as far again beyond the
    // target.
    _tween.SetRotationCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.5f));
    _tween.SetTargetRotation({0.0f, 90.0f, 0.0f});
    _tween.StartAnimation();
    _tween.UpdateTransformation(1.0f);
    // Past the target: a normalised blend at 1.5 between 0 and 90 degrees.
    const float angle = engine::Quat::Angle(engine::Quat::Identity, Target().LocalRotation());
    // A clamped blend would stop at 90 degrees, and a spherical one would reach 135. Blending the
    // quaternions linearly and normalising gives about 124, so the two bounds shut out both.
    EXPECT_GT(angle, 95.0f);
    EXPECT_LT(angle, 135.0f);
}

TEST_F(UberTransformLocalAnimationTest, FinishAppliesTheExactEndPoseAtOnce)
{
    _tween.SetUpdatePosition(true);
    _tween.SetTargetLocalPosition({1.0f, 2.0f, 3.0f});
    _tween.SetUpdateRotation(true);
    _tween.SetTargetRotation({0.0f, 90.0f, 0.0f});
    _tween.StartAnimation();
    // No Update has run since the start, so the end pose can only come from Finish, which also
    // fires the end callback.
    _tween.Finish();
    EXPECT_EQ(_endCalls, 1);
    EXPECT_TRUE(_tween.IsCompleted());
    ExpectVectorNear(Target().LocalPosition(), {1.0f, 2.0f, 3.0f});
    ExpectRotationNear(Target().LocalRotation(), engine::Quat::Euler(0.0f, 90.0f, 0.0f));
}

TEST_F(UberTransformLocalAnimationTest, AZeroDurationEndsInTheFirstRunningFrameWithoutNaN)
{
    // With a duration of 0 and a step of 0, plain division of passed time by duration would be 0 /
    // 0, which is NaN and would spread into the position. The tween has to count as complete
    // instead.
    _tween.SetAnimationTimeRange({0.0f, 0.0f});
    _tween.SetUpdatePosition(true);
    _tween.SetTargetLocalPosition({1.0f, 0.0f, 0.0f});
    _tween.StartAnimation();
    _tween.Update(0.0f);
    EXPECT_EQ(_endCalls, 1);
    EXPECT_FALSE(std::isnan(Target().LocalPosition().x));
    ExpectVectorNear(Target().LocalPosition(), {1.0f, 0.0f, 0.0f});
}

TEST_F(UberTransformLocalAnimationTest, ANewEndActionReplacesTheOldAndClearingRemovesIt)
{
    int replaced = 0;
    _tween.SetOnAnimationEndedAction([&](Helpers::UberTransformLocalAnimation&) { ++replaced; });
    _tween.StartAnimation();
    _tween.Finish();
    // The fixture's own action was overwritten, not chained, so its counter stays at 0.
    EXPECT_EQ(_endCalls, 0);
    EXPECT_EQ(replaced, 1);
    _tween.ClearEvents();
    // Finish must also work with no action set; the count stays at 1 because nothing is left to
    // call.
    _tween.Finish();
    EXPECT_EQ(replaced, 1);
}

TEST_F(UberTransformLocalAnimationTest, CopiesEverythingButTheActivationFlags)
{
    // Keeps the address of the last tween that ended, which tells the copy from the original when
    // both share one action.
    Helpers::UberTransformLocalAnimation* lastEnded = nullptr;
    _tween.SetOnAnimationEndedAction([&](Helpers::UberTransformLocalAnimation& ended) { lastEnded = &ended; });
    _tween.SetActivateIfDisabled(true);
    _tween.SetDisableOnAnimationEnd(true);
    _tween.SetAnimationTimeRange({0.2f, 0.2f});
    _tween.SetDelay(0.1f);
    _tween.SetUpdatePosition(true);
    _tween.SetTargetLocalPosition({4.0f, 0.0f, 0.0f});
    _tween.SetPositionCurveXZ(Linear);
    _tween.SetUpdateRotation(true);
    _tween.SetUseEulerAngles(true);
    _tween.SetTargetRotation({0.0f, 45.0f, 0.0f});
    _tween.SetUpdateScale(true);
    _tween.SetStartScale(engine::Vector3{2.0f});
    // The original is started before it is copied, so the checks on Initialized and IsCompleted
    // show that the running state stays behind.
    _tween.StartAnimation();

    Helpers::UberTransformLocalAnimation copy = _tween.CreateCopy();
    EXPECT_EQ(copy.TransformTarget(), &Target());
    EXPECT_FALSE(copy.ActivateIfDisabled());
    EXPECT_FALSE(copy.DisableOnAnimationEnd());
    EXPECT_EQ(copy.AnimationTimeRange(), engine::Vector2(0.2f, 0.2f));
    EXPECT_EQ(copy.Delay(), 0.1f);
    EXPECT_TRUE(copy.UpdatePosition());
    EXPECT_EQ(copy.TargetLocalPosition(), engine::Vector3(4.0f, 0.0f, 0.0f));
    // Curves are compared by a sample: the linear one gives back 0.25 for 0.25.
    EXPECT_EQ(copy.PositionCurveXZ().Evaluate(0.25f), 0.25f);
    EXPECT_TRUE(copy.UpdateRotation());
    EXPECT_TRUE(copy.UseEulerAngles());
    EXPECT_EQ(copy.TargetRotation(), engine::Vector3(0.0f, 45.0f, 0.0f));
    EXPECT_TRUE(copy.UpdateScale());
    EXPECT_EQ(copy.StartScale(), engine::Vector3(2.0f));
    // A fresh tween: not started, and ending it calls the same end action.
    EXPECT_FALSE(copy.Initialized());
    EXPECT_TRUE(copy.IsCompleted());
    copy.Finish();
    EXPECT_EQ(lastEnded, &copy);
}

// One row of the activation table: the two switches, the state of the object before the start, and
// the state expected at three moments of the run.
struct ActivationCase
{
    std::string name;
    bool activateIfDisabled;
    bool disableOnAnimationEnd;
    bool activeAtStart;
    // Read at 0.25 s, halfway through the 0.5 s delay; in each row it equals activeAtStart, since
    // the switches do not act while the delay runs.
    bool activeDuringDelay;
    bool activeWhenRunning;
    bool activeAtEnd;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ActivationCase; without it a failing case is printed as raw bytes.
void PrintTo(const ActivationCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the fixture with the parameter interface, so TEST_P can use _tween and _target as well as
// GetParam.
class UberTransformLocalAnimationActivation : public UberTransformLocalAnimationTest,
                                              public ::testing::WithParamInterface<ActivationCase>
{
};

TEST_P(UberTransformLocalAnimationActivation, SwitchesTheObjectAsAsked)
{
    const ActivationCase& c = GetParam();
    _tween.SetActivateIfDisabled(c.activateIfDisabled);
    _tween.SetDisableOnAnimationEnd(c.disableOnAnimationEnd);
    _tween.SetDelay(0.5f);
    _target.SetActive(c.activeAtStart);

    _tween.StartAnimation();
    _tween.Update(0.25f);
    EXPECT_EQ(_target.ActiveSelf(), c.activeDuringDelay);
    // The delay ends in this frame, and the whole step counts.
    _tween.Update(0.25f);
    EXPECT_EQ(_target.ActiveSelf(), c.activeWhenRunning);
    // The step that used up the delay is not lost: its 0.25 s of the default 0.5 s already give
    // progress 0.5, so one more step of 0.25 ends the tween.
    EXPECT_FLOAT_EQ(_tween.PassedT(), 0.5f);
    _tween.Update(0.25f);
    // Holds in every row, also in "Neither", where the object stays inactive: the tween runs and
    // ends whatever the active state is.
    EXPECT_EQ(_endCalls, 1);
    EXPECT_EQ(_target.ActiveSelf(), c.activeAtEnd);
}

// The row names become parts of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, UberTransformLocalAnimationActivation,
                         ::testing::Values(ActivationCase{"ActivateOnly", true, false, false, false, true, true},
                                           ActivationCase{"ActivateAndDisable", true, true, false, false, true, false},
                                           ActivationCase{"DisableOnly", false, true, true, true, true, false},
                                           ActivationCase{"Neither", false, false, false, false, false, false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Quorvane::Core::Animations
