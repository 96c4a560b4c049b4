/*
 * Checks that random draws keep to their ranges and repeat after a reseed, and that the test clock
 * stands still until it is advanced by hand. Both tests build a TestEngine before touching Random
 * or Clock, and the clock readings are compared with that engine's default.
 */
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/math/Vec.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <set>

using namespace engine;
using engine::testing::TestEngine;

TEST(RandomTest, RangesAndSeeding)
{
    TestEngine t;
    std::set<int> ints;
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 5000; ++i)
    {
        int r = Random::Range(0, 3);
        ints.insert(r);
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float v = Random::Value();
        // With evenly spread values, 5000 draws give about five below 0.001 and about five above
        // 0.999.
        sawMin |= v < 0.001f;
        sawMax |= v > 0.999f;
        ASSERT_LE(Vec::Magnitude(Random::InsideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_NEAR(Vec::Magnitude(Random::OnUnitSphere()), 1.0f, 1e-4f);
    }
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2})); // the maximum is excluded
    EXPECT_TRUE(sawMin && sawMax);
    // An empty range gives back its minimum, although the maximum is otherwise excluded.
    EXPECT_EQ(Random::Range(5, 5), 5);

    Random::InitState(123);
    float a = Random::Value();
    Random::InitState(123);
    EXPECT_EQ(Random::Value(), a);
}

TEST(ClockTest, FixedInTestsAndAdvancedByHand)
{
    TestEngine t;
    EXPECT_EQ(Clock::UtcNowTicks(), TestEngine::DefaultClockTicks);
    Clock::AdvanceSeconds(2.5);
    // One second is 10,000,000 ticks, so 2.5 seconds add 25,000,000.
    EXPECT_EQ(Clock::UtcNowTicks(), TestEngine::DefaultClockTicks + 25'000'000);
    t.Step(60); // frames do not move the wall clock
    EXPECT_EQ(Clock::UtcNowTicks(), TestEngine::DefaultClockTicks + 25'000'000);
    // The system clock in ticks since year 1 is past 2020-01-01.
    EXPECT_GT(Clock::SystemUtcNowTicks(), 637'134'336'000'000'000);
}
