/*
 * Checks the clock that drives curved animations by starting it, feeding it hand-picked time steps
 * and reading its raw, clamped and curved progress. No engine runs, so time moves only through
 * UpdateAnimation. The cases settle how the delay hands over to the animation, when the clock
 * counts as completed, and which ways of setting the duration enforce a minimum.
 */
#include "game/core/Animations/CurvedAnimationT.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace Quorvane::Core::Animations
{
namespace
{

// With this curve the curved progress equals the raw progress between 0 and 1, so the expected
// numbers can be read straight from the time steps.
const engine::AnimationCurve Linear = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

TEST(CurvedAnimationT, DefaultsAreNoDelayOneSecondAndTheEaseInOutCurve)
{
    Helpers::CurvedAnimationT clock;
    EXPECT_EQ(clock.Delay(), 0.0f);
    EXPECT_EQ(clock.AnimationTime(), 1.0f);
    clock.StartAnimation();
    // With no delay and a duration of one second, a step of 0.25 is also a raw progress of 0.25.
    // The curve then gives 0.1875 - 0.03125 = 0.15625, where a linear one would give 0.25.
    clock.UpdateAnimation(0.25f);
    // 3t^2 - 2t^3 at 0.25.
    EXPECT_FLOAT_EQ(clock.PassedTCurved(), 0.15625f);
}

// Holds a function that builds the clock instead of a finished clock, so the construction under
// test happens inside the test body.
struct DurationCase
{
    std::string name;
    std::function<Helpers::CurvedAnimationT()> make;
    float expected;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const DurationCase& c, std::ostream* os)
{
    *os << c.name;
}

class CurvedAnimationTDuration : public ::testing::TestWithParam<DurationCase>
{
};

// The constructor and SetAnimationData raise zero or negative durations to 0.01, while
// SetAnimationTime stores what it is given, even zero.
TEST_P(CurvedAnimationTDuration, KeepsTheMinimumOnlyWhereItShould)
{
    EXPECT_FLOAT_EQ(GetParam().make().AnimationTime(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurvedAnimationTDuration,
    ::testing::Values(
        DurationCase{"ConstructorWithZero", [] { return Helpers::CurvedAnimationT(0.0f, 0.0f, Linear); }, 0.01f},
        DurationCase{"SetDataWithNegative",
                     []
                     {
                         Helpers::CurvedAnimationT c;
                         c.SetAnimationData(0.0f, -1.0f, Linear);
                         return c;
                     },
                     0.01f},
        DurationCase{"ConstructorWithTwo", [] { return Helpers::CurvedAnimationT(0.0f, 2.0f, Linear); }, 2.0f},
        DurationCase{"PropertyStoresZero",
                     []
                     {
                         Helpers::CurvedAnimationT c;
                         c.SetAnimationTime(0.0f);
                         return c;
                     },
                     0.0f}),
    [](const auto& info) { return info.param.name; });

TEST(CurvedAnimationT, CountsTheWholeStepOfTheFrameInWhichTheDelayEnds)
{
    Helpers::CurvedAnimationT clock(1.0f, 1.0f, Linear);
    clock.StartAnimation();
    clock.UpdateAnimation(0.6f);
    EXPECT_FLOAT_EQ(clock.PassedTRaw(), 0.0f);
    // The delay clock goes from 0.6 to 1.2 and passes the delay of 1. The animation then receives
    // the full 0.6 of this step, not just the 0.2 beyond the delay.
    clock.UpdateAnimation(0.6f);
    EXPECT_FLOAT_EQ(clock.PassedTRaw(), 0.6f);
    EXPECT_FLOAT_EQ(clock.DelayPassedTime(), 1.2f);
}

TEST(CurvedAnimationT, TheDelayEndsInTheFrameThatReachesItExactly)
{
    // 0.25 and 0.5 are exact in binary, so two steps hit the delay with no rounding and the test
    // really covers the case of equality.
    Helpers::CurvedAnimationT clock(0.5f, 1.0f, Linear);
    clock.StartAnimation();
    clock.UpdateAnimation(0.25f);
    EXPECT_EQ(clock.PassedTRaw(), 0.0f);
    clock.UpdateAnimation(0.25f);
    EXPECT_FLOAT_EQ(clock.PassedTRaw(), 0.25f);
}

TEST(CurvedAnimationT, CompletesOnlyStrictlyPastItsDuration)
{
    Helpers::CurvedAnimationT clock(0.0f, 1.0f, Linear);
    clock.StartAnimation();
    clock.UpdateAnimation(0.5f);
    // The two halves add up to exactly 1.0, which is full progress but not yet completion. Any
    // further step, however small, completes the clock.
    clock.UpdateAnimation(0.5f);
    EXPECT_FLOAT_EQ(clock.PassedTRaw(), 1.0f);
    EXPECT_FALSE(clock.IsCompleted());
    clock.UpdateAnimation(0.001f);
    EXPECT_TRUE(clock.IsCompleted());
    EXPECT_GT(clock.PassedTRaw(), 1.0f);
    EXPECT_FLOAT_EQ(clock.PassedTRawClamped(), 1.0f);
    EXPECT_FLOAT_EQ(clock.PassedTCurved(), 1.0f);
}

TEST(CurvedAnimationT, StartingAgainResetsBothClocks)
{
    Helpers::CurvedAnimationT clock(0.5f, 1.0f, Linear);
    clock.StartAnimation();
    // One step of 2.0 ends the delay of 0.5 and counts in full, so the raw progress of 2 is past
    // the duration.
    clock.UpdateAnimation(2.0f);
    ASSERT_TRUE(clock.IsCompleted());
    clock.StartAnimation();
    EXPECT_FALSE(clock.IsCompleted());
    EXPECT_EQ(clock.PassedTRaw(), 0.0f);
    EXPECT_EQ(clock.DelayPassedTime(), 0.0f);
    // 0.4 is short of the delay of 0.5. Progress stays at zero only if the restart cleared the
    // delay clock as well.
    clock.UpdateAnimation(0.4f);
    EXPECT_EQ(clock.PassedTRaw(), 0.0f);
}

TEST(CurvedAnimationT, SettingThePassedDelaySkipsWhatIsLeftOfIt)
{
    Helpers::CurvedAnimationT clock(2.0f, 1.0f, Linear);
    clock.StartAnimation();
    // With the passed delay set to the whole 2.0, the first step already counts as animation time.
    clock.SetDelayPassedTime(clock.Delay());
    clock.UpdateAnimation(0.25f);
    EXPECT_FLOAT_EQ(clock.PassedTRaw(), 0.25f);
    EXPECT_FLOAT_EQ(clock.PassedTCurved(), 0.25f);
}

} // namespace
} // namespace Quorvane::Core::Animations
