/*
 * Drives one MovementAcceleration by hand and compares its speed multiplier with values worked out
 * from the ramp times. The fixture hands it two data sets, a normal one and a sprint one with a
 * longer deceleration, and time advances through the argument of UpdateAcceleration, not through
 * engine frames. The first test sends a single instance through a chain of ramps, so each
 * expectation starts from the multiplier the step before it left behind. The parameterised suite
 * prepares a ramp with no length and then updates it with zero time.
 */
#include "engine/testing/TestEngine.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/characters/Movement/MovementAcceleration.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>

namespace Quorvane::Characters::Tests
{

using QuorvaneTests::SetField;

// Normal data: 0.3 s up, 0.5 s down; sprint data: 0.8 s down.
class MovementAccelerationTest : public ::testing::Test
{
protected:
    MovementAccelerationTest()
    {
        // Both data sets otherwise keep their defaults, so a ramp down that takes 0.8 s can only
        // have read the sprint data.
        SetField(*sprint, "_decelerationTime", 0.8f);
        acceleration.SetMovementData(normal.get(), sprint.get());
    }

    engine::testing::TestEngine engine;
    // The fixture owns both data objects and passes on raw pointers. They are declared before the
    // acceleration, so they are destroyed after it.
    std::unique_ptr<MovementData> normal = std::make_unique<MovementData>();
    std::unique_ptr<MovementData> sprint = std::make_unique<MovementData>();
    MovementAcceleration acceleration;
};

TEST_F(MovementAccelerationTest, RampsUpOverTheTimeLeftAndDownOverTheFullTimeOfTheDataInUse)
{
    EXPECT_TRUE(acceleration.IsZero());
    EXPECT_TRUE(acceleration.TryStartAcceleration());
    EXPECT_FALSE(acceleration.TryStartAcceleration()) << "already ramping up";
    // Half of the 0.3 s from standstill to full speed, hence 0.5.
    acceleration.UpdateAcceleration(0.15f);
    EXPECT_NEAR(acceleration.SpeedMultiplier(), 0.5f, 1e-5f);
    // The flag picks the data for the ramp down: false takes the normal set, true the sprint set.
    EXPECT_TRUE(acceleration.TryStartDeceleration(false));
    // A ramp down takes its full time from wherever it starts. Half of the 0.5 s removes half of
    // the 0.5 that is left, which gives 0.25.
    acceleration.UpdateAcceleration(0.25f);
    EXPECT_NEAR(acceleration.SpeedMultiplier(), 0.25f, 1e-5f) << "down from 0.5 over the full 0.5 s";
    EXPECT_TRUE(acceleration.TryStartAcceleration());
    // A ramp up takes only the share of the time that is still missing: 0.75 x 0.3 s = 0.225 s.
    // The 0.075 s is a third of that, so the multiplier gains a third of 0.75 and reaches 0.5.
    acceleration.UpdateAcceleration(0.075f);
    EXPECT_NEAR(acceleration.SpeedMultiplier(), 0.5f, 1e-5f) << "up from 0.25 over 0.75 x 0.3 s";
    // Far more time than the ramp has left; the multiplier must stop at full speed, not run past
    // it.
    acceleration.UpdateAcceleration(10.0f);
    EXPECT_TRUE(acceleration.IsFullSpeed());
    EXPECT_TRUE(acceleration.TryStartDeceleration(true));
    EXPECT_FALSE(acceleration.TryStartDeceleration(true));
    acceleration.UpdateAcceleration(0.4f);
    EXPECT_NEAR(acceleration.SpeedMultiplier(), 0.5f, 1e-5f) << "the sprint data's 0.8 s";
    // The second argument is the time for a whole unit of change, so from 0.5 to 1 the ramp takes
    // 1 s. Asking again for the target already being approached returns false and must not restart
    // the ramp.
    EXPECT_TRUE(acceleration.SetTargetMultiplier(1.0f, 2.0f));
    EXPECT_FALSE(acceleration.SetTargetMultiplier(1.0f, 2.0f));
    acceleration.UpdateAcceleration(0.5f);
    EXPECT_NEAR(acceleration.SpeedMultiplier(), 0.75f, 1e-5f) << "up from 0.5 over 0.5 x 2 s";
    acceleration.UpdateAcceleration(0.5f);
    EXPECT_TRUE(acceleration.IsFullSpeed());
}

// Ramps of no duration on a frame of zero time (a paused game) reach their target at once instead of 0 / 0.
struct ZeroRampCase
{
    const char* name;
    // Brings the acceleration to the brink of the ramp under test. It also gets the normal data,
    // so that a case can set one of its times to zero.
    void (*prepare)(MovementAcceleration&, MovementData& normal);
    float expected;
};

class ZeroDurationRampTest : public MovementAccelerationTest, public ::testing::WithParamInterface<ZeroRampCase>
{
};

TEST_P(ZeroDurationRampTest, ReachesItsTargetAtOnceOnAFrameOfZeroTime)
{
    const ZeroRampCase& c = GetParam();
    c.prepare(acceleration, *normal);
    acceleration.UpdateAcceleration(0.0f);
    EXPECT_FLOAT_EQ(acceleration.SpeedMultiplier(), c.expected);
    // The second frame of zero time shows that the value also holds once the ramp is over.
    acceleration.UpdateAcceleration(0.0f);
    EXPECT_FLOAT_EQ(acceleration.SpeedMultiplier(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Ramps, ZeroDurationRampTest,
                         ::testing::Values(ZeroRampCase{"AccelerationWhileStillAtFullSpeed",
                                                        [](MovementAcceleration& a, MovementData&)
                                                        {
                                                            a.TryStartAcceleration();
                                                            a.UpdateAcceleration(1.0f);
                                                            a.TryStartDeceleration(false);
                                                            // Zero time leaves the multiplier at 1 although a
                                                            // deceleration has begun. The acceleration that
                                                            // follows then has 0 x 0.3 s to run.
                                                            a.UpdateAcceleration(0.0f);
                                                            a.TryStartAcceleration();
                                                        },
                                                        1.0f},
                                           ZeroRampCase{"TargetSetToTheCurrentValue",
                                                        [](MovementAcceleration& a, MovementData&)
                                                        {
                                                            a.TryStartAcceleration();
                                                            a.UpdateAcceleration(0.15f);
                                                            // The target equals the 0.5 just reached, so the
                                                            // distance is 0 and so is the duration.
                                                            a.SetTargetMultiplier(a.SpeedMultiplier(), 1.0f);
                                                        },
                                                        0.5f},
                                           ZeroRampCase{"DataWithNoAccelerationTime",
                                                        [](MovementAcceleration& a, MovementData& normal)
                                                        {
                                                            // Changed after the data was handed over, so the
                                                            // case passes only if the time is read no earlier
                                                            // than the start of the ramp.
                                                            SetField(normal, "_accelerationTime", 0.0f);
                                                            a.TryStartAcceleration();
                                                        },
                                                        1.0f},
                                           ZeroRampCase{"DataWithNoDecelerationTime",
                                                        [](MovementAcceleration& a, MovementData& normal)
                                                        {
                                                            a.TryStartAcceleration();
                                                            a.UpdateAcceleration(1.0f);
                                                            // Cleared only after the ramp up, so the fall starts
                                                            // from 1 and has to reach 0 in a single frame.
                                                            SetField(normal, "_decelerationTime", 0.0f);
                                                            a.TryStartDeceleration(false);
                                                        },
                                                        0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace Quorvane::Characters::Tests
