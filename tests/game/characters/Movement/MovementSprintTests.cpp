/*
 * Walks the hero frame by frame to check when a sprint starts, what ends it and how its speed
 * factor eases in and out. Every test first calls BuildSprinting, which shortens the wait to one
 * second and hooks up two counters; most then walk until the sprint runs and change the input, the
 * switch or the movement data. The counters show that a start or an end is announced once per
 * sprint, not once per frame.
 */
#include "HeroFixture.h"
#include "engine/math/Quat.h"

#include <cmath>
#include <functional>

namespace Quorvane::Characters::Tests
{

namespace
{
// Unit length counts as full input; the ShortInput case scales it to 0.8 to fall below what a
// sprint needs.
const engine::Vector3 Forward{0.0f, 0.0f, 1.0f};
} // namespace

// The hero with `_timeToStartSprint` 1 s, counting the movement's sprint notifications.
class MovementSprintTest : public HeroFixture
{
protected:
    void BuildSprinting()
    {
        // Build has to come first, since the lines below already use the movement.
        Build();
        SetField(movement->Sprint(), "_timeToStartSprint", 1.0f);
        movement->SprintingStarted.Add(Helpers::NonAllocEvent<CharacterMovementBase&>::ActionType::Of(onStarted));
        movement->SprintingEnded.Add(Helpers::NonAllocEvent<CharacterMovementBase&>::ActionType::Of(onEnded));
    }

    // Walks forward until the sprint starts; the frames it took.
    int WalkUntilSprinting()
    {
        int frames = 0;
        // The cap keeps a sprint that never starts from hanging the test; the 300 frames returned
        // then fail the caller's checks.
        while (!movement->IsSprinting() && frames < 300)
        {
            Frame(Forward);
            ++frames;
        }
        return frames;
    }

    int started = 0;
    int ended = 0;
    // Members, not locals of BuildSprinting, so the callbacks live as long as the fixture.
    std::function<void(CharacterMovementBase&)> onStarted = [this](CharacterMovementBase&) { ++started; };
    std::function<void(CharacterMovementBase&)> onEnded = [this](CharacterMovementBase&) { ++ended; };
};

TEST_F(MovementSprintTest, StartsAfterTheTimeToStartOfSteadyFullSpeedAndEasesUpToTheSprintSpeed)
{
    BuildSprinting();
    const int frames = WalkUntilSprinting();
    // Frame 1 is undone, frame 2 is the first at full speed; steady movement counts from frame 3 on.
    EXPECT_GE(frames, 2 + 59);
    // The one second of waiting is 60 frames; one frame either way allows for rounding when the
    // frame times are summed.
    EXPECT_LE(frames, 2 + 61);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 0);
    // Long enough for the factor to finish easing up. It ends at sprint speed over normal speed, 9
    // / 6 = 1.5, which turns the walking speed of 6 into 9.
    Frames(Forward, 40);
    EXPECT_TRUE(movement->IsSprinting());
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(movement->MovementSpeedMultiplier().TotalMultiplier(), 1.5f, 1e-5f) << "9 / 6";
    EXPECT_NEAR(movement->LastFrameSpeed(), 9.0f, 1e-4f);
}

TEST_F(MovementSprintTest, WithoutTheSwitchTheHeroNeverSprints)
{
    BuildSprinting();
    movement->SetCanSpring(false);
    EXPECT_FALSE(movement->CanSpring());
    // Three times the wait, so a sprint that ignored the switch would have begun by now.
    Frames(Forward, 180);
    EXPECT_FALSE(movement->IsSprinting());
    EXPECT_EQ(started, 0);
}

struct SprintEndCase
{
    const char* name;
    // Applied once the sprint runs at full sprint speed; returns the direction to send from then on.
    std::function<engine::Vector3(MovementSprintTest&)> change;
    bool ends;
};

class SprintEndTest : public MovementSprintTest, public ::testing::WithParamInterface<SprintEndCase>
{
public:
    // The case lambdas receive the base fixture and cast it down to reach the movement through
    // this accessor. The cast holds because the cases run only as SprintEndTest.
    CharacterDirectionMovement& Movement() { return *movement; }
};

TEST_P(SprintEndTest, EveryStopConditionEndsTheSprintAndSteadyInputKeepsIt)
{
    const SprintEndCase& c = GetParam();
    BuildSprinting();
    WalkUntilSprinting();
    Frames(Forward, 30);
    ASSERT_TRUE(movement->IsSprinting());
    const engine::Vector3 direction = c.change(static_cast<SprintEndTest&>(*this));
    // A few frames let the change take effect. The end must then have been announced exactly once,
    // or not at all for the cases that keep the sprint.
    Frames(direction, 3);
    EXPECT_EQ(movement->IsSprinting(), !c.ends);
    EXPECT_EQ(ended, c.ends ? 1 : 0);
    if (!c.ends)
        return;
    // The sprint's 0.5 s of deceleration, before a steady second could start it again.
    Frames(direction, 40);
    EXPECT_FLOAT_EQ(movement->Sprint().CurrentMultiplier(), 1.0f) << "the factor eases back to 1";
}

// Turns Forward about the vertical axis and keeps its length, so the input differs in direction
// alone. The cases of 20 and 35 degrees lie on either side of the largest turn a sprint survives.
engine::Vector3 Turned(float degrees)
{
    return engine::Quat::Euler(0.0f, degrees, 0.0f) * Forward;
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, SprintEndTest,
    ::testing::Values(SprintEndCase{"SteadyInput", [](MovementSprintTest&) { return Forward; }, false},
                      SprintEndCase{"TurnOf20Degrees", [](MovementSprintTest&) { return Turned(20.0f); }, false},
                      SprintEndCase{"TurnOf35Degrees", [](MovementSprintTest&) { return Turned(35.0f); }, true},
                      SprintEndCase{"Release", [](MovementSprintTest&) { return engine::Vector3{0.0f}; }, true},
                      SprintEndCase{"ShortInput", [](MovementSprintTest&) { return Forward * 0.8f; }, true},
                      SprintEndCase{"SwitchOff",
                                    [](MovementSprintTest& t)
                                    {
                                        static_cast<SprintEndTest&>(t).Movement().SetCanSpring(false);
                                        return Forward;
                                    },
                                    true},
                      SprintEndCase{
                          "SlowedDown",
                          [](MovementSprintTest& t)
                          {
                              // The multiplier is registered under this address. Being static, it
                              // stays valid after the lambda returns, while the hero keeps on
                              // walking.
                              static int owner = 0;
                              static_cast<SprintEndTest&>(t).Movement().MovementSpeedMultiplier().AddMultiplier(&owner,
                                                                                                                0.5f);
                              return Forward;
                          },
                          true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementSprintTest, NewMovementDataDuringASprintEasesToTheNewRatioAndBackToOneAfterwards)
{
    BuildSprinting();
    WalkUntilSprinting();
    Frames(Forward, 40);
    MovementData slower;
    SetField(slower, "_forwardMoveSpeed", 4.5f);
    movement->SetMovementData(&slower);
    // The sprint speed stays at 9 while the normal speed drops to 4.5, so the factor has to ease
    // from 1.5 to 2 for the hero to keep his pace.
    Frames(Forward, 40);
    EXPECT_TRUE(movement->IsSprinting());
    EXPECT_NEAR(movement->MovementSpeedMultiplier().TotalMultiplier(), 2.0f, 1e-5f) << "9 / 4.5";
    EXPECT_NEAR(movement->LastFrameSpeed(), 9.0f, 1e-4f);
    // Without input the sprint ends, and 60 frames outlast its ramp down, so the total is back at
    // exactly 1.
    Frames(engine::Vector3{0.0f}, 60);
    EXPECT_FALSE(movement->IsSprinting());
    EXPECT_FLOAT_EQ(movement->MovementSpeedMultiplier().TotalMultiplier(), 1.0f);
}

TEST_F(MovementSprintTest, SprintRampsOfNoTimeStayFiniteOnAFrameOfZeroTime)
{
    SetField(*sprintData, "_accelerationTime", 0.0f);
    SetField(*sprintData, "_decelerationTime", 0.0f);
    BuildSprinting();
    WalkUntilSprinting();
    // Three frames without time send input, none, and input again, so ramps of zero length meet
    // steps of zero time. A NaN from 0 / 0 would stay in the factors and reach the hero's position
    // once time runs again, hence the last check on his feet.
    engine.SetFrameTime(0.0f);
    Frame(Forward);
    Frame(engine::Vector3{0.0f});
    Frame(Forward);
    EXPECT_TRUE(std::isfinite(movement->Sprint().CurrentMultiplier()));
    EXPECT_TRUE(std::isfinite(movement->MovementSpeedMultiplier().TotalMultiplier()));
    engine.SetFrameTime(Dt);
    Frames(Forward, 3);
    EXPECT_TRUE(std::isfinite(Feet().z));
}

} // namespace Quorvane::Characters::Tests
