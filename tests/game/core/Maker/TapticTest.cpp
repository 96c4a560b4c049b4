#include "game/core/Maker/Taptic.h"

#include "engine/platform/Haptics.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

TEST(TapticTest, PresetsPlayOnlyWhileTheGlobalSwitchIsOn)
{
    engine::testing::TestEngine t; // the switch and the counts are the engine's
    engine::Haptics::ResetCounts();
    Taptic::SetTapticOn(false);
    Taptic::Selection();
    Taptic::Heavy();
    EXPECT_FALSE(Taptic::TapticOn());
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPattern::Selection), 0u);
    // The switch is the package's own: it governs every later preset, from here too.
    EXPECT_FALSE(engine::Haptics::Play(engine::HapticPattern::Success));

    Taptic::SetTapticOn(true);
    Taptic::Selection();
    Taptic::Default();
    Taptic::SoftImpact();
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPattern::Selection), 1u);
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPattern::Vibrate), 1u);
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPattern::SoftImpact), 1u);
    EXPECT_EQ(engine::Haptics::PlayedCount(engine::HapticPattern::HeavyImpact), 0u);
}
