/*
 * Checks how SDL events become keys, axis values and a quit request. The fixture starts SDL's
 * event part and gives the input system an SDL source with no window. Tests push events onto SDL's
 * own queue, and these take effect at the next Step, when the source is polled.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace
{
using namespace engine;

// The window's event queue, without a window: SDL's event part alone carries keys, buttons and the close
// button's quit request.
class SdlEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first, before the source that reads from SDL's queue is made.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        t->AddModule<InputSystem>(InputSettings::Defaults(), std::make_unique<SdlInputSource>(nullptr));
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // Takes the event by value because SDL wants a pointer it may write through. SDL copies the
    // event into its queue, so the local one may go.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    engine::testing::TestEngine t;
};

TEST_F(SdlEvents, KeysArriveAsTheGamesKeyCodes)
{
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_d;
    Push(down);
    // A copy keeps the key-down type, so only the key needs changing.
    SDL_Event arrow = down;
    arrow.key.keysym.sym = SDLK_UP;
    Push(arrow);
    t.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);

    SDL_Event repeat = down;
    // SDL marks the presses a held key generates by itself with a non-zero repeat.
    repeat.key.repeat = 1;
    Push(repeat);
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_d;
    Push(up);
    t.Step();
    // The press was seen in the frame before, so this release shows at once.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D)) << "key repeats are not presses";
}

TEST_F(SdlEvents, TheCloseButtonAsksTheGameToQuit)
{
    EXPECT_FALSE(t->QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    t.Step();
    EXPECT_TRUE(t->QuitRequested());
}

TEST_F(SdlEvents, AStickMovesTheAxesUpIsPositive)
{
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL counts stick-up as negative, so the sign is turned round on the way to the axis. Full
    // deflection must come out as exactly 1.
    axis.caxis.value = -32767; // SDL's up
    Push(axis);
    t.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
}

} // namespace
