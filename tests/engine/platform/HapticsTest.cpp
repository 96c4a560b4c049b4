#include "engine/platform/Haptics.h"

#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <memory>

using namespace engine;
using engine::testing::TestEngine;

// The switch and the counts are the engine's: what one run changed is gone when the next engine starts.
TEST(HapticsTest, AFreshEngineStartsWithHapticsOnAndNothingPlayed)
{
    {
        TestEngine first;
        EXPECT_TRUE(Haptics::Play(HapticPattern::Success));
        EXPECT_TRUE(Haptics::Play(HapticPattern::Success));
        Haptics::SetEnabled(false);
        EXPECT_FALSE(Haptics::Play(HapticPattern::Success));
        EXPECT_EQ(Haptics::PlayedCount(HapticPattern::Success), 2u);
        EXPECT_FALSE(Haptics::Enabled());
    }
    TestEngine second;
    EXPECT_TRUE(Haptics::Enabled());
    EXPECT_EQ(Haptics::PlayedCount(HapticPattern::Success), 0u);
    EXPECT_TRUE(Haptics::Play(HapticPattern::Success));
    EXPECT_EQ(Haptics::PlayedCount(HapticPattern::Success), 1u);
}

TEST(HapticsTest, TwoEnginesAliveKeepTheirOwnSwitch)
{
    auto outer = std::make_unique<TestEngine>();
    Haptics::SetEnabled(false);
    {
        TestEngine inner; // the current engine while it lives
        EXPECT_TRUE(Haptics::Enabled());
        EXPECT_TRUE(Haptics::Play(HapticPattern::Warning));
    }
    EXPECT_FALSE(Haptics::Enabled());
    EXPECT_EQ(Haptics::PlayedCount(HapticPattern::Warning), 0u);
}
