// The player input: the ground direction it sends for the camera's yaw from the joystick and the keyboard, its
// blockers, the joystick's visibility following the movement's logic switch, and the upper-screen rule.

#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/Player/Contracts/IInputBlockerSource.h"
#include "game/characters/Player/FixedJoystick.h"
#include "game/characters/Player/PlayerJoystickInput.h"
#include "tests/game/characters/Player/PlayerFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Characters::FixedJoystick;
using Quorvane::Characters::IInputBlockerSource;
using Quorvane::Characters::PlayerJoystickInput;

namespace
{
// Carries no behaviour of its own: the input tells blockers apart by which object they are. Being
// a component, it also dies with its game object, which the destroyed-blocker test uses.
class Blocker final : public engine::Component, public IInputBlockerSource
{
};

// Presses are given as offsets from this point. An offset of 100 gives a direction of length 1 and
// one of 50 gives length 0.5, so a press at (200, 200) is half speed upwards.
constexpr engine::Vector2 RingCentre{200.0f, 150.0f};
// One over the square root of two: the size of each component of a unit vector lying at 45
// degrees.
constexpr float Diagonal = 0.70710678f;

// Compares with a tolerance, because turning by a yaw goes through rounded floats: at 90 degrees a
// component that should be 0 may come out as a tiny number.
void ExpectDirection(const engine::Vector3& actual, const engine::Vector3& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}
} // namespace

class PlayerInputTest : public PlayerFixture
{
protected:
    // The hero, a fixed joystick on the input canvas (its area up to `areaTop` of the screen), the main camera at
    // `yaw` and the input, constructed and initialised.
    void Build(bool blockUpperInput = false, float yaw = 0.0f, float areaTop = 0.5f)
    {
        // A test calls this before anything else, since the pointers below stay null until then.
        hero = &MakePlayer();
        joystick = &MakeJoystick<FixedJoystick>(RingCentre, true, areaTop);
        engine::GameObject& cameraObject = Scene().CreateGameObject("MainCamera");
        camera = &cameraObject.AddComponent<StubMainCamera>();
        // The pitch of 50 is there in every test. The expected directions still have y = 0 and
        // full length, so a tilt that leaked into the ground direction would fail them.
        camera->eulerAngles = engine::Vector3{50.0f, yaw, 0.0f};
        engine::GameObject& inputObject = Scene().CreateGameObject("PlayerInput");
        playerInput = &inputObject.AddComponent<PlayerJoystickInput>();
        Layout();
        inputCanvas->Initialize();
        playerInput->Construct(*camera, *inputCanvas, *hero, blockUpperInput);
        playerInput->Initialize();
        Layout();
        // Read once the set-up is over and before any input, so a test can prove that nothing was
        // sent by comparing with it.
        unsent = Sent();
        // Subscribed last, so the list holds only what changes during the test itself. The
        // upper-screen cases need it empty when they begin.
        playerInput->JoystickVisibleChanged().Subscribe([this](bool visible)
                                                        { visibility.push_back(visible ? "shown" : "hidden"); });
    }

    // Reads what the movement has stored, not what the input worked out. A direction that the
    // input holds back and one that the movement refuses therefore look the same here: the old
    // value stays.
    engine::Vector3 Sent() const { return movement->MoveDirection(); }
    // The direction the movement starts with, which it keeps until the input sends one.
    engine::Vector3 unsent{0.0f};
    // True only with both images on, so a false result means that at least one is off. It is kept
    // apart from JoystickIsVisible() because the two differ after a touch that the upper-screen
    // rule refuses.
    bool ImagesShown() const
    {
        return background->GetGameObject().GetComponent<engine::Image>()->Enabled() &&
               handle->GetGameObject().GetComponent<engine::Image>()->Enabled();
    }
    // Keys and gamepad axes go in through this driver, while touches go through the fixture's
    // `driver`.
    engine::InputDriver& Keys() { return *input.Driver(); }

    Quorvane::Characters::Player* hero = nullptr;
    FixedJoystick* joystick = nullptr;
    StubMainCamera* camera = nullptr;
    PlayerJoystickInput* playerInput = nullptr;
    std::vector<std::string> visibility;
};

TEST_F(PlayerInputTest, ConstructKeepsTheHeroTheCanvasAndStartsEnabledAndVisible)
{
    Build();
    EXPECT_EQ(playerInput->MainPlayer(), hero);
    EXPECT_EQ(playerInput->InputCanvas(), inputCanvas);
    EXPECT_TRUE(playerInput->InputIsEnabled());
    EXPECT_TRUE(playerInput->JoystickIsVisible());
    // Before the first touch the input already counts as valid; a refused touch is what turns it
    // false.
    EXPECT_TRUE(playerInput->ValidInput());
}

enum class Source
{
    Joystick,
    Keyboard,
};

struct YawCase
{
    const char* name;
    float yaw;
    Source source;
    engine::Vector2 input; // up is (0, 1)
    // The expected direction on the ground plane: x is the world's right, z its forward, and y
    // stays 0.
    engine::Vector3 ground;
};

class PlayerInputYawTest : public PlayerInputTest, public ::testing::WithParamInterface<YawCase>
{
};

TEST_P(PlayerInputYawTest, TheGroundDirectionIsTheInputTurnedByTheCameraYaw)
{
    const YawCase& c = GetParam();
    Build(false, c.yaw);
    if (c.source == Source::Joystick)
    {
        // 100 units from the centre is full deflection, so the unit inputs of the table come out
        // at length 1.
        driver.Press(RingCentre + c.input * 100.0f);
    }
    else
    {
        // W, D and A cover the keyboard rows of the table. A row with a negative y would press
        // nothing here, so adding one needs a key for it first.
        if (c.input.y > 0.0f)
            Keys().KeyDown(engine::KeyCode::W);
        if (c.input.x > 0.0f)
            Keys().KeyDown(engine::KeyCode::D);
        if (c.input.x < 0.0f)
            Keys().KeyDown(engine::KeyCode::A);
        // The key axes ramp up at 3 a second.
        t.StepSeconds(0.5);
    }
    // The joystick branch has only pressed so far; this frame lets the input read the press and
    // send it to the movement.
    t.Step();
    ExpectDirection(Sent(), c.ground, c.name);
}

// For an input (x, y) and a yaw a, the expected ground direction is (x cos a + y sin a, 0, y cos a
// - x sin a). Right at 90 degrees is (1, 0), which gives (0, 0, -1); left gives (0, 0, 1). A
// positive yaw thus turns the direction clockwise seen from above.
INSTANTIATE_TEST_SUITE_P(
    Yaws, PlayerInputYawTest,
    ::testing::Values(YawCase{"JoystickUpAtYaw0", 0.0f, Source::Joystick, {0, 1}, {0, 0, 1}},
                      YawCase{"JoystickUpAtYaw90", 90.0f, Source::Joystick, {0, 1}, {1, 0, 0}},
                      YawCase{"JoystickUpAtYaw45", 45.0f, Source::Joystick, {0, 1}, {Diagonal, 0, Diagonal}},
                      YawCase{"JoystickRightAtYaw90", 90.0f, Source::Joystick, {1, 0}, {0, 0, -1}},
                      YawCase{"JoystickRightAtYaw45", 45.0f, Source::Joystick, {1, 0}, {Diagonal, 0, -Diagonal}},
                      YawCase{"KeyboardUpAtYaw0", 0.0f, Source::Keyboard, {0, 1}, {0, 0, 1}},
                      YawCase{"KeyboardUpAtYaw90", 90.0f, Source::Keyboard, {0, 1}, {1, 0, 0}},
                      YawCase{"KeyboardUpAtYaw45", 45.0f, Source::Keyboard, {0, 1}, {Diagonal, 0, Diagonal}},
                      YawCase{"KeyboardLeftAtYaw90", 90.0f, Source::Keyboard, {-1, 0}, {0, 0, 1}},
                      // (1, 1) from the keys is the unit diagonal, turned by 45 degrees onto the camera's right.
                      YawCase{"KeyboardUpRightAtYaw45", 45.0f, Source::Keyboard, {1, 1}, {1, 0, 0}},
                      YawCase{"KeyboardUpRightAtYaw0", 0.0f, Source::Keyboard, {1, 1}, {Diagonal, 0, Diagonal}}),
    [](const ::testing::TestParamInfo<YawCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerInputTest, AHalfWayStickStaysHalfSpeed)
{
    Build();
    // Set against the keyboard diagonals, this fixes how length is treated: (1, 1) is 1.41 long
    // and comes down to 1, but 0.5 is not stretched up to 1.
    Keys().SetGamepadAxis(0, 0.5f);
    t.Step(2);
    ExpectDirection(Sent(), {0.5f, 0.0f, 0.0f}, "half right");
}

TEST_F(PlayerInputTest, TheJoystickWinsOverTheKeysWhileItIsHeld)
{
    Build();
    Keys().KeyDown(engine::KeyCode::D);
    t.StepSeconds(0.5);
    ExpectDirection(Sent(), {1.0f, 0.0f, 0.0f}, "the keys while the joystick rests");
    // D stays down during the press. The expected x of 0 shows that the joystick replaces the keys
    // and is not added to them.
    driver.Press(RingCentre + engine::Vector2{0.0f, 50.0f});
    t.Step();
    ExpectDirection(Sent(), {0.0f, 0.0f, 0.5f}, "the joystick");
}

TEST_F(PlayerInputTest, BlockersStopTheInputUntilEveryOneIsRemoved)
{
    Build();
    engine::GameObject& blockers = Scene().CreateGameObject("Blockers");
    Blocker& cutscene = blockers.AddComponent<Blocker>();
    Blocker& tutorial = blockers.AddComponent<Blocker>();

    // The same blocker goes in twice on purpose: registrations are not counted, so one removal
    // must be enough for it.
    playerInput->AddInputBlocker(cutscene);
    playerInput->AddInputBlocker(cutscene);
    playerInput->AddInputBlocker(tutorial);
    EXPECT_FALSE(playerInput->InputIsEnabled());

    driver.Press(RingCentre + engine::Vector2{0.0f, 50.0f});
    t.Step();
    ExpectDirection(Sent(), unsent, "nothing forwarded while blocked");

    playerInput->RemoveInputBlocker(cutscene);
    EXPECT_FALSE(playerInput->InputIsEnabled()) << "one removal takes a blocker registered twice; one is left";
    playerInput->RemoveInputBlocker(cutscene);
    EXPECT_FALSE(playerInput->InputIsEnabled()) << "removing an absent blocker changes nothing";
    playerInput->RemoveInputBlocker(tutorial);
    EXPECT_TRUE(playerInput->InputIsEnabled());
    // The press made while blocked is still held, and the next frame forwards it without a new
    // touch.
    t.Step();
    ExpectDirection(Sent(), {0.0f, 0.0f, 0.5f}, "forwarded again");
}

TEST_F(PlayerInputTest, BlockingDoesNotStopAMovingHero)
{
    Build();
    driver.Press(RingCentre + engine::Vector2{0.0f, 100.0f});
    t.Step();
    engine::GameObject& blockers = Scene().CreateGameObject("Blockers");
    playerInput->AddInputBlocker(blockers.AddComponent<Blocker>());
    // The release happens while the input is blocked, so the change to no direction is never sent
    // and the movement keeps the (0, 0, 1) from before. Code that blocks the input to halt the
    // hero has to stop him itself.
    driver.Release(RingCentre + engine::Vector2{0.0f, 100.0f});
    t.Step();
    ExpectDirection(Sent(), {0.0f, 0.0f, 1.0f}, "the last direction stands; the blocking caller stops him");
}

TEST_F(PlayerInputTest, ADestroyedBlockerBlocksNoMore)
{
    Build();
    engine::GameObject& blockers = Scene().CreateGameObject("Blockers");
    playerInput->AddInputBlocker(blockers.AddComponent<Blocker>());
    EXPECT_FALSE(playerInput->InputIsEnabled());
    // No RemoveInputBlocker() here: a blocker that disappears with its object must not leave the
    // input blocked for good. The check comes after a frame has passed.
    engine::Object::Destroy(blockers);
    t.Step();
    EXPECT_TRUE(playerInput->InputIsEnabled());
}

TEST_F(PlayerInputTest, TheJoystickFollowsTheMovementsLogicSwitch)
{
    Build();
    movement->DisableLogic();
    EXPECT_FALSE(playerInput->JoystickIsVisible());
    EXPECT_FALSE(ImagesShown());
    // Switching off twice in a row raises the event twice, so a listener must cope with being told
    // "hidden" while already hidden.
    movement->DisableLogic();
    movement->EnableLogic();
    EXPECT_TRUE(playerInput->JoystickIsVisible());
    EXPECT_TRUE(ImagesShown());
    EXPECT_EQ(visibility, (std::vector<std::string>{"hidden", "hidden", "shown"})) << "every switch is told";

    // A direct call hides the images and raises the event as well, with the movement's logic still
    // on.
    playerInput->SetJoystickVisible(false);
    EXPECT_FALSE(ImagesShown());
    EXPECT_EQ(visibility.back(), "hidden");
}

TEST_F(PlayerInputTest, WithTheMovementOffTheDirectionIsIgnored)
{
    Build();
    movement->DisableLogic();
    // Two things are checked at once: the movement keeps its old direction, and the press does not
    // switch the images back on.
    driver.Press(RingCentre + engine::Vector2{0.0f, 100.0f});
    t.Step();
    ExpectDirection(Sent(), unsent, "the movement ignores it while off");
    EXPECT_FALSE(ImagesShown()) << "a press does not show the joystick of a hero whose movement is off";
}

struct UpperCase
{
    const char* name;
    bool blockUpperInput;
    float touchHeight; // fraction of the screen height
    // Decides the expected validity, the images and the movement together, as a refused touch
    // fails all three.
    bool steers;
};

class PlayerInputUpperTest : public PlayerInputTest, public ::testing::WithParamInterface<UpperCase>
{
};

TEST_P(PlayerInputUpperTest, TheUpperScreenRule)
{
    const UpperCase& c = GetParam();
    // The joystick's area covers the whole screen, so that a touch may start anywhere.
    Build(c.blockUpperInput, 0.0f, 1.0f);
    // The touch lies on the vertical line through the ring's centre, so an accepted one steers
    // straight ahead at yaw 0.
    const engine::Vector2 touch{RingCentre.x, c.touchHeight * ScreenHeight};
    driver.Press(touch);
    t.Step();
    // A refused touch makes the input invalid and hides the images, but neither clears the stored
    // visibility nor raises the event. Listeners of the event therefore never hear of a refused
    // touch.
    EXPECT_EQ(playerInput->ValidInput(), c.steers) << c.name;
    EXPECT_EQ(ImagesShown(), c.steers) << c.name << ": images";
    EXPECT_TRUE(playerInput->JoystickIsVisible()) << c.name << ": the stored visibility stays";
    EXPECT_TRUE(visibility.empty()) << c.name << ": no visibility event";
    // How far the stick is pushed depends on the screen height, so an accepted touch is checked
    // for its forward sign and not for an exact length.
    if (c.steers)
        EXPECT_GT(Sent().z, 0.0f) << c.name;
    else
        ExpectDirection(Sent(), unsent, c.name);
}

// With the rule on, a touch at 0.3 of the height steers and one at exactly 0.4 is refused, so the
// limit itself belongs to the blocked part. With the rule off even 0.9 steers.
INSTANTIATE_TEST_SUITE_P(Touches, PlayerInputUpperTest,
                         ::testing::Values(UpperCase{"OnAtHalfHeightMovesNothing", true, 0.5f, false},
                                           UpperCase{"OnAtThirtyPercentMoves", true, 0.3f, true},
                                           UpperCase{"OnAtTheLimitMovesNothing", true, 0.4f, false},
                                           UpperCase{"OffAtHalfHeightMoves", false, 0.5f, true},
                                           UpperCase{"OffNearTheTopMoves", false, 0.9f, true}),
                         [](const ::testing::TestParamInfo<UpperCase>& info) { return std::string(info.param.name); });

TEST_F(PlayerInputTest, AValidTouchAfterAnInvalidOneSteersAndShowsTheJoystick)
{
    Build(true, 0.0f, 1.0f);
    const engine::Vector2 high{RingCentre.x, 0.5f * ScreenHeight};
    driver.Press(high);
    // Letting go of a refused touch does not bring the images back; they return with the next
    // accepted press.
    driver.Release(high);
    EXPECT_FALSE(ImagesShown());
    const engine::Vector2 low{RingCentre.x, 0.3f * ScreenHeight};
    driver.Press(low);
    t.Step();
    EXPECT_TRUE(ImagesShown());
    EXPECT_GT(Sent().z, 0.0f);
}

TEST_F(PlayerInputTest, SteadyFramesOfAHeldJoystickAllocateNothing)
{
    Build(false, 45.0f);
    driver.Press(RingCentre + engine::Vector2{30.0f, 60.0f});
    // The first frames after the press are left out of the count, so work done once on first use
    // does not fail the test. The 30 frames after them must not allocate at all.
    t.Step(3);
    const std::size_t allocations = engine::testing::AllocationsDuring([&] { t.Step(30); });
    EXPECT_EQ(allocations, 0u);
}

} // namespace QuorvaneTests
