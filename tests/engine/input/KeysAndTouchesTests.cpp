/*
 * Checks the per-frame state of keys and touches, the screen values, and the parsing of key names.
 * Input is handed to the driver and becomes visible at the next Step; "down" and "up" then hold
 * for exactly one frame, and a touch passes through its phases one frame at a time. The name tests
 * need no engine and call the parser directly.
 */
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>

namespace
{
using namespace engine;

// The engine is declared first because the input system is created in it, and the driver is then
// taken from that system.
class InputTest : public ::testing::Test
{
protected:
    InputTest() : input(t->AddModule<InputSystem>()), driver(*input.Driver()) {}

    engine::testing::TestEngine t;
    InputSystem& input;
    InputDriver& driver;
};

TEST_F(InputTest, APressIsDownForOneFrameThenUpForOne)
{
    // One call stands for a press and its release. The two are spread over two frames, or the game
    // would never see the key held.
    driver.PressKey(KeyCode::BackQuote);
    t.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::BackQuote));
    EXPECT_TRUE(Input::GetKey(KeyCode::BackQuote));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::BackQuote));
    t.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::BackQuote));
    EXPECT_FALSE(Input::GetKey(KeyCode::BackQuote));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::BackQuote));
    t.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::BackQuote));
}

TEST_F(InputTest, AHeldKeyIsDownOnlyInItsFirstFrame)
{
    driver.KeyDown(KeyCode::N);
    t.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::N));
    // The key was not released in between, so this second event must not count as a new press.
    driver.KeyDown(KeyCode::N); // a repeat
    t.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::N));
    EXPECT_TRUE(Input::GetKey(KeyCode::N));
    EXPECT_TRUE(Input::AnyKey());
}

TEST_F(InputTest, TheMouseIsFingerZero)
{
    // The position is set before the button goes down, so the touch begins at (100, 50) and the
    // later move to (130, 90) gives a delta of (30, 40).
    driver.MouseMove({100.0f, 50.0f});
    driver.MouseDown();
    t.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    t.Step();
    // No event came in this frame: the touch stays listed and changes from Began to Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    driver.MouseMove({130.0f, 90.0f});
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30.0f, 40.0f));
    driver.MouseUp();
    t.Step();
    // A lifted touch is still listed for the one frame in which it is Ended, and is gone in the
    // next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    t.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AFingerLiftedInTheFrameItWentDownIsSeenDownFirst)
{
    driver.TouchDown(3, {10.0f, 10.0f});
    // The lift arrives before the first Step. It is held back one frame, so the game sees Began
    // and then Ended, with the lift's own position.
    driver.TouchUp(3, {12.0f, 10.0f});
    t.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // GetTouch takes an index into the current touches, not a finger id: finger 3 is found at
    // index 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    t.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(12.0f, 10.0f));
    t.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, SeveralFingersAreTrackedApart)
{
    driver.TouchDown(0, {10.0f, 10.0f});
    driver.TouchDown(1, {200.0f, 10.0f});
    t.Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    driver.TouchMove(1, {220.0f, 30.0f});
    t.Step();
    // Moving finger 1 must leave finger 0 alone, its phase included.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(220.0f, 30.0f));
}

TEST_F(InputTest, AskingForATouchThatIsNotThereIsAnError)
{
    // No touch has been made, so even index 0 is past the end of the list.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, ScreenSizeDpiAndSafeAreaComeFromTheSource)
{
    // The values are there before the first Step: a screen of 1280 by 720 whose safe area is all
    // of it.
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::SafeArea(), Rect(0.0f, 0.0f, 1280.0f, 720.0f));
    // A portrait screen whose safe area leaves out 60 units at one end and 80 at the other: 60 +
    // 1780 + 80 = 1920. It is read back after a Step.
    driver.SetScreen(ScreenInfo{1080, 1920, 420.0f, Rect{0.0f, 60.0f, 1080.0f, 1780.0f}});
    t.Step();
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 420.0f);
    EXPECT_EQ(Screen::SafeArea(), Rect(0.0f, 60.0f, 1080.0f, 1780.0f));
}

struct KeyName
{
    const char* name;
    KeyCode key;
};

// GoogleTest prints parameters with this operator; without it a failing case would be shown as raw
// bytes. It has to be in the namespace of KeyName to be found.
std::ostream& operator<<(std::ostream& out, const KeyName& k)
{
    return out << '"' << k.name << '"';
}

class KeyNames : public ::testing::TestWithParam<KeyName>
{
};

TEST_P(KeyNames, ParseAsTheProjectSettingsWriteThem)
{
    // Starts as None, so a parser that reports success without writing the key fails the
    // comparison.
    KeyCode key = KeyCode::None;
    ASSERT_TRUE(TryParseKeyCode(GetParam().name, key)) << GetParam().name;
    EXPECT_EQ(key, GetParam().key);
}

// One name of each kind: letters in either case, arrows, a name with a space, a sign, a digit, a
// function key and a mouse button.
INSTANTIATE_TEST_SUITE_P(Names, KeyNames,
                         ::testing::Values(KeyName{"a", KeyCode::A}, KeyName{"D", KeyCode::D},
                                           KeyName{"left", KeyCode::LeftArrow}, KeyName{"up", KeyCode::UpArrow},
                                           KeyName{"right shift", KeyCode::RightShift},
                                           KeyName{"`", KeyCode::BackQuote}, KeyName{"7", KeyCode::Alpha7},
                                           KeyName{"f12", KeyCode::F12}, KeyName{"space", KeyCode::Space},
                                           KeyName{"mouse 1", KeyCode::Mouse1}));

TEST(KeyNamesRejected, UnknownNames)
{
    KeyCode key = KeyCode::None;
    // Near misses mostly: f0 and f13 lie just outside the function keys, "left  shift" has one
    // space too many, and the last name is not ASCII.
    for (const char* name : {"", "jump", "f13", "f0", "left  shift", "é"})
        EXPECT_FALSE(TryParseKeyCode(name, key)) << name;
}

} // namespace
