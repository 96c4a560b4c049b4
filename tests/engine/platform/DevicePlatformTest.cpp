/*
 * Checks that the simulated platform and the mouse presence belong to one test engine and don't
 * leak into the next. The first two tests change the setting inside a block, leave it changed as
 * the engine is destroyed, and then start a new engine to see the defaults again. The last one
 * covers the mouse setter used without the module it needs.
 */
#include "engine/platform/DevicePlatform.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TestEngine;

TEST(DevicePlatformTest, AFreshEngineIsTheDesktopUntilATestPlaysAPhone)
{
    {
        TestEngine phone;
        EXPECT_EQ(DevicePlatform::Current(), RuntimePlatform::LinuxPlayer);
        EXPECT_FALSE(DevicePlatform::IsMobile());
        phone.SetPlatform(RuntimePlatform::Android);
        EXPECT_EQ(DevicePlatform::Current(), RuntimePlatform::Android);
        EXPECT_TRUE(DevicePlatform::IsMobile());
        phone.SetPlatform(RuntimePlatform::IPhonePlayer);
        EXPECT_TRUE(DevicePlatform::IsMobile());
        phone.SetPlatform(RuntimePlatform::WindowsPlayer);
        EXPECT_FALSE(DevicePlatform::IsMobile());
        // Android stays set as this engine goes, so the next one would show it if the setting
        // outlived its engine.
        phone.SetPlatform(RuntimePlatform::Android);
    }
    TestEngine next;
    EXPECT_EQ(DevicePlatform::Current(), RuntimePlatform::LinuxPlayer);
}

TEST(DevicePlatformTest, AMouseIsPresentUntilSetOtherwise)
{
    {
        TestEngine t;
        InputSystem& input = t->AddModule<InputSystem>();
        EXPECT_TRUE(Input::MousePresent());
        t.SetMousePresent(false);
        EXPECT_FALSE(Input::MousePresent());
        // The static Input call and the module itself must give the same answer.
        EXPECT_FALSE(input.MousePresent());
        // It is a report, kept across frames.
        t.Step(2);
        EXPECT_FALSE(Input::MousePresent());
        t.SetMousePresent(true);
        EXPECT_TRUE(Input::MousePresent());
        t.SetMousePresent(false);
    }
    TestEngine next;
    next->AddModule<InputSystem>();
    EXPECT_TRUE(Input::MousePresent());
}

TEST(DevicePlatformTest, SettingTheMouseWithoutAnInputModuleIsAConfigurationError)
{
    TestEngine t;
    // The misuse is both thrown to the caller and logged with a hint.
    EXPECT_THROW(t.SetMousePresent(false), ConfigurationError);
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Error, "add the InputSystem module"));
}
