/*
 * Checks that events from a window and events from a script reach the game together, and in which
 * order. A fake source or the real SDL queue plays the window, while the driver obtained from the
 * input system plays the script. Both are filled before a Step, and the results are read through
 * Input after it. Another test passes a driver as the source itself, in which case source and
 * driver are one object.
 */
#include "engine/input/IInputSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A game with a window can still be played by a script: the input system keeps a driver of its own beside the
// window's events and polls it after them, each frame.
namespace
{
using namespace engine;

// Stands in for the window's event queue: each poll reports what the test set, once.
class FakeWindowEvents final : public IInputSource
{
public:
    // Hands over the mouse moves before the keys, whatever order the test added them in.
    void Poll(InputSystem& input) override
    {
        ++polls;
        for (const Vector2& position : mouseMoves)
            input.OnMouseMoved(position);
        // Emptied after delivery, so an event is reported in one frame and not again in every
        // later one.
        mouseMoves.clear();
        for (KeyCode key : keysDown)
            input.OnKey(key, true);
        keysDown.clear();
    }

    // Counts the calls, so a test can tell that one Step polls the source exactly once.
    int polls = 0;
    std::vector<Vector2> mouseMoves;
    std::vector<KeyCode> keysDown;
};

TEST(ScriptedInputBesideWindow, TheDriverAndTheWindowBothReachTheGameInOneFrame)
{
    engine::testing::TestEngine t;
    auto events = std::make_unique<FakeWindowEvents>();
    // Taken before the pointer is moved into the input system. The move passes on ownership but
    // not the object's address, so the reference holds for as long as the system keeps its source.
    FakeWindowEvents& window = *events;
    InputSystem& input = t->AddModule<InputSystem>(InputSettings::Defaults(), std::move(events));
    // The source given is not a driver, so the system must have made one of its own.
    ASSERT_NE(input.Driver(), nullptr);
    InputDriver& driver = *input.Driver();

    window.keysDown.push_back(KeyCode::W);
    driver.KeyDown(KeyCode::Space);
    // Together with the window's W this puts events from both sides into a single frame.
    driver.TouchDown(0, {300.0f, 200.0f});
    t.Step();
    EXPECT_EQ(window.polls, 1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(300.0f, 200.0f));

    driver.TouchMove(0, {340.0f, 230.0f});
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from where the finger went down: 340 - 300 = 40 and 230 - 200 = 30.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(40.0f, 30.0f));
    driver.TouchUp(0, {340.0f, 230.0f});
    t.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    t.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(ScriptedInputBesideWindow, TheScriptComesAfterTheWindowsEventsOfTheSameFrame)
{
    engine::testing::TestEngine t;
    auto events = std::make_unique<FakeWindowEvents>();
    FakeWindowEvents& window = *events;
    InputSystem& input = t->AddModule<InputSystem>(InputSettings::Defaults(), std::move(events));

    // Both sides set the one mouse position in the same frame, so the value left at the end shows
    // which was polled last.
    window.mouseMoves.push_back({10.0f, 10.0f});
    input.Driver()->MouseMove({500.0f, 400.0f});
    t.Step();
    EXPECT_EQ(Input::MousePosition(), Vector2(500.0f, 400.0f));
}

TEST(ScriptedInputBesideWindow, ADriverGivenAsTheSourceIsTheOnlyDriver)
{
    engine::testing::TestEngine t;
    auto source = std::make_unique<InputDriver>();
    // Kept for the comparisons below, since the unique_ptr is empty after the move.
    InputDriver* given = source.get();
    InputSystem& input = t->AddModule<InputSystem>(InputSettings::Defaults(), std::move(source));
    EXPECT_EQ(input.Driver(), given);
    // Source and driver are the same object: the system adds no second driver beside one it was
    // given.
    EXPECT_EQ(&input.Source(), given);
    given->PressKey(KeyCode::N);
    t.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::N));
}

TEST(ScriptedInputBesideWindow, TheRealWindowQueueKeepsItsDriverToo)
{
    // SDL's event part has to be running before an event can be pushed or polled.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        // The inner scope destroys the engine, and the SDL source with it, before SDL's event part
        // is shut down.
        engine::testing::TestEngine t;
        InputSystem& input =
            t->AddModule<InputSystem>(InputSettings::Defaults(), std::make_unique<SdlInputSource>(nullptr));
        ASSERT_NE(input.Driver(), nullptr);
        // The cast to the base class makes the two pointers comparable; they must differ, because
        // the window's source is not a driver.
        EXPECT_NE(static_cast<IInputSource*>(input.Driver()), &input.Source());
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = SDLK_d;
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it, and a
        // negative number on error.
        ASSERT_EQ(SDL_PushEvent(&down), 1) << SDL_GetError();
        input.Driver()->KeyDown(KeyCode::A);
        t.Step();
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace
