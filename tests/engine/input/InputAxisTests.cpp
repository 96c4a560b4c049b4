/*
 * Checks how named axes turn held keys and stick positions into values between -1 and 1. Every
 * test feeds the driver, steps the engine so that the input system takes the events in, and then
 * reads the axis through the static Input calls. Key-driven values creep by a fixed amount per
 * frame, so most expected numbers are a rate divided by 60.
 */
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace
{
using namespace engine;

// Members are initialised in the order they are declared, so the engine has to come before the
// input system, and that before the driver taken from it.
class AxisTest : public ::testing::Test
{
protected:
    AxisTest() : input(t->AddModule<InputSystem>()), driver(*input.Driver()) {}

    engine::testing::TestEngine t;
    InputSystem& input;
    InputDriver& driver;
};

TEST_F(AxisTest, KeysMoveTheAxisBySensitivityAndGravityBringsItBack)
{
    driver.KeyDown(KeyCode::D);
    t.Step();
    // Sensitivity 3 per second over one 1/60 s frame.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.05f, 1e-5f);
    // The raw value skips the smoothing and is at its end in the first frame.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // Thirty more frames would add 1.5, so this also shows that the value stops at 1.
    t.Step(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    driver.KeyUp(KeyCode::D);
    t.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    // Gravity takes off 3 per second as well: 1 - 3/60 = 0.95. The raw value is already 0.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.95f, 1e-5f);
    t.Step(30);
    // Another 1.5 would carry it below zero, but the fall stops there.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

TEST_F(AxisTest, SnapJumpsToZeroWhenTheOppositeKeyIsPressed)
{
    driver.KeyDown(KeyCode::RightArrow);
    t.Step(30);
    ASSERT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    // Both events fall in the same frame. Snap drops the value from 1 to 0 and the frame's own
    // step of 0.05 then counts from there, which gives -0.05.
    driver.KeyUp(KeyCode::RightArrow);
    driver.KeyDown(KeyCode::LeftArrow);
    t.Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-5f);
}

TEST_F(AxisTest, WithoutSnapTheValueTravelsBackThroughZero)
{
    InputSettings settings = InputSettings::Defaults();
    // The entry at index 0 is the one that feeds "Horizontal" from the keys. Without snap the
    // opposite key just pulls the value back from 1 by one step, to 0.95.
    settings.axes[0].snap = false;
    input.SetSettings(settings);
    driver.KeyDown(KeyCode::D);
    t.Step(30);
    driver.KeyUp(KeyCode::D);
    driver.KeyDown(KeyCode::A);
    t.Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.95f, 1e-5f);
}

TEST_F(AxisTest, VerticalReadsWAndSAndBothKeysCancel)
{
    driver.KeyDown(KeyCode::W);
    t.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    // W is still held, so +1 and -1 add up to 0.
    driver.KeyDown(KeyCode::S);
    t.Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(AxisTest, GamepadStickFeedsTheSameAxesWithItsDeadZone)
{
    driver.SetGamepadAxis(0, 0.1f);
    t.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "inside the 0.19 dead zone";
    driver.SetGamepadAxis(0, -0.6f);
    driver.SetGamepadAxis(1, 0.4f);
    t.Step();
    // Outside the dead zone the stick's value is passed on as it is, at once: neither rescaled nor
    // smoothed over frames as keys are.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.6f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.4f);
    // The key entry of the same name wins when it is larger.
    driver.KeyDown(KeyCode::D);
    // The stick still rests at -0.6. Size decides, not sign: the key's 1.0 beats 0.6.
    t.Step(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
}

TEST_F(AxisTest, ProjectSettingsReplaceTheAxes)
{
    // Starts from an empty list rather than the defaults, which is why "Horizontal" is gone at the
    // end.
    InputSettings settings;
    InputAxis turn;
    turn.name = "Turn";
    turn.positiveButton = KeyCode::E;
    turn.negativeButton = KeyCode::Q;
    // At 6 per second each frame adds 0.1. The dead zone hides the result but does not reset it:
    // 0.1 reads as 0, and the next frame's 0.2 is past 0.15 and shows.
    turn.sensitivity = 6.0f;
    turn.gravity = 12.0f;
    turn.deadZone = 0.15f;
    settings.axes.push_back(turn);
    input.SetSettings(settings);
    driver.KeyDown(KeyCode::E);
    t.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Turn"), 0.0f) << "0.1 is below the dead zone";
    t.Step();
    EXPECT_NEAR(Input::GetAxis("Turn"), 0.2f, 1e-5f);
    EXPECT_FALSE(input.HasAxis("Horizontal"));
}

TEST_F(AxisTest, AnUnknownAxisIsAConfigurationError)
{
    // The error is both thrown and logged, and the message names the axis that was asked for.
    EXPECT_THROW(Input::GetAxis("Jump"), std::invalid_argument);
    EXPECT_TRUE(t.HasLog(LogLevel::Error, "Input Axis Jump is not setup."));
}

TEST_F(AxisTest, AxesFollowRealTimeWhenTheGameIsPaused)
{
    // With a scale of 0 game time stands still, yet the axis still gains 3/60 = 0.05 in the frame.
    Time::SetTimeScale(0.0f);
    driver.KeyDown(KeyCode::D);
    t.Step();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.05f, 1e-5f);
}

} // namespace
