/*
 * Checks what autoplay steps send to the input system by playing one step per test and reading
 * back what a component in the scene received. The fixture builds the engine, the scene, the
 * director and the recorder before the test body runs; the test then adds a camera or a button,
 * plays its step and runs frames until the game asks to quit. Results are read afterwards from
 * three places: the director's exit status, the recorded presses and the click counter. Whatever
 * the step depends on has to be set up before it is played. The parameterized suites run the same
 * body over devices, unreachable points and unpressable buttons.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayInput.h"
#include "game/tools/Autoplay/AutoplaySteps.h"
#include "tests/game/core/support/EngineCameraProvider.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// The director's taps on world points and presses of buttons, over a small scene: an orthographic main camera at
// (0, 0, -10) looking along +z at size 5 on an 800 x 600 screen (60 pixels a unit, the origin at the centre), and a
// recorder of the presses the game sees. A tap is down on the point's screen position and up at the same place in
// the next frame, as the map's tap (0.4 s, 40 px) reads it: a left click where a mouse is present on a computer
// (the map then reads the mouse), a finger on a phone or without a mouse.
namespace Quorvane::Tools::Autoplay::Tests
{
namespace
{

// Which input a press arrived through, so that a test can tell a real mouse click from a finger at
// the same position.
enum class Way
{
    Finger,
    Mouse,
};

// One edge of a press, either its start or its release. A whole tap is therefore two entries, and
// the time between them is the difference of their `time` values in seconds.
struct SeenPress
{
    Way way;
    bool down;
    engine::Vector2 position;
    double time;
};

// The presses of every frame as the game's components read them: the press finger's touches, and the left mouse
// button (whose emulated touch is left out).
class PressRecorder final : public engine::Component
{
public:
    // Entries are appended as frames run, so for a single tap the front is the press and the back
    // is the release.
    std::vector<SeenPress> seen;

    // Counts presses for true and releases for false, whichever way they came. Step conditions use
    // it while the game runs, and tests use it at the end.
    int Count(bool down) const
    {
        int count = 0;
        for (const SeenPress& press : seen)
            count += press.down == down ? 1 : 0;
        return count;
    }

protected:
    void Update() override
    {
        // Read once per frame, so all edges seen in one frame share a time. A press and release in
        // the same frame would show a difference of zero, which the device test rejects.
        const double now = engine::Time::TimeSinceStartAsDouble();
        for (int i = 0; i < engine::Input::TouchCount(); ++i)
        {
            const engine::Touch& touch = engine::Input::GetTouch(i);
            if (touch.fingerId != AutoplayInput::PressFinger)
                continue;
            // Moved and stationary phases are dropped. A finger held for several frames still
            // gives two entries, which the exact size checks rely on.
            if (touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Ended)
                seen.push_back({Way::Finger, touch.phase == engine::TouchPhase::Began, touch.position, now});
        }
        if (engine::Input::GetMouseButtonDown(0))
            seen.push_back({Way::Mouse, true, engine::Input::MousePosition(), now});
        // Not an else branch: if both edges fall in one frame, both are recorded, the press first.
        if (engine::Input::GetMouseButtonUp(0))
            seen.push_back({Way::Mouse, false, engine::Input::MousePosition(), now});
    }
};

class AutoplayTapTest : public ::testing::Test
{
protected:
    AutoplayTapTest()
    {
        // The screen size fixes the pixel numbers expected in the tests: its centre is (400, 300).
        t->AddModule<engine::InputSystem>(engine::InputSettings::Defaults(), nullptr,
                                          engine::ScreenInfo{800, 600, 96.0f});
        t->AddModule<engine::RenderSystem>(nullptr);
        engine::UiSettings ui;
        ui.defaultFontPath = QUORVANE_CONTENT_DIR "/fonts/DejaVuSans.ttf";
        t->AddModule<engine::UiSystem>(ui);
        t->Scenes().RegisterScene("Tap", [](engine::Scene&) {});
        t.LoadScene("Tap");
        // The director and the recorder are made after the scene is loaded, because the recorder
        // is an object of the active scene. Both are kept as plain pointers that the fixture does
        // not own.
        director = &AutoplayDirector::Create(t.GetEngine());
        recorder = &Scene().CreateGameObject("Recorder").AddComponent<PressRecorder>();
    }

    engine::Scene& Scene() { return *t->Scenes().ActiveScene(); }

    // A computer with a mouse taps with it; one without, or a phone, with a finger.
    void UseDevice(engine::RuntimePlatform platform, bool mousePresent)
    {
        t.SetPlatform(platform);
        t.SetMousePresent(mousePresent);
    }

    // The scene's level services, with the main camera unless `withCamera` is false.
    void BindCamera(bool withCamera = true)
    {
        // The level services are set up even without a camera, so that case tests a level in which
        // no camera provider is bound, not a level without services.
        auto& level = Scene().CreateGameObject("Level").AddComponent<Core::LevelServices>();
        level.Initialize();
        if (!withCamera)
            return;
        engine::GameObject& object = Scene().CreateGameObject("MainCamera");
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        // The size is half the visible height: 10 units over 600 pixels give 60 pixels a unit. The
        // width then shows 800 / 60 = 13.3 units, so x is visible to about 6.67 and y to 5.
        camera.SetOrthographicSize(5.0f);
        object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& provider = object.AddComponent<QuorvaneTests::EngineCameraProvider>();
        provider.camera = engine::Ref<engine::Camera>(camera);
        level.BindAs<QuorvaneTests::EngineCameraProvider, CameraStuff::IMainCameraProvider>(provider);
    }

    // A 100 x 60 button at the screen's centre of a canvas.
    engine::Button& MakeButton()
    {
        engine::GameObject& canvasObject = Scene().CreateGameObject("Canvas");
        canvasObject.AddComponent<engine::RectTransform>();
        canvasObject.AddComponent<engine::Canvas>();
        canvasObject.AddComponent<engine::GraphicRaycaster>();
        engine::GameObject& object = Scene().CreateGameObject("Start", &canvasObject.GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        // Both anchors and the pivot sit in the middle, so the button's centre is the canvas's
        // centre, whatever its size. That is where the press is expected, at (400, 300).
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({100.0f, 60.0f});
        object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<engine::Button>();
        // The handler writes to the fixture's counter, which step conditions read to learn that
        // the click got through.
        button.onClick.Subscribe([this] { ++clicks; });
        return button;
    }

    // Plays a single step under the name "taps", which the expected timeout message repeats. The
    // step is pushed into the vector because a braced list would copy it instead of moving it.
    void Play(AutoplayStep step)
    {
        std::vector<AutoplayStep> steps;
        steps.push_back(std::move(step));
        director->Play("taps", std::move(steps));
    }

    // The limit keeps a test from hanging if the game does not ask to quit. At 60 frames a second,
    // 600 frames are 10 s, longer than the longest step timeout used here, 5 s, so a step's own
    // timeout comes first.
    void StepUntilQuit(int limit = 600)
    {
        for (int frame = 0; frame < limit && !t->QuitRequested(); ++frame)
            t.Step();
    }

    engine::testing::TestEngine t;
    AutoplayDirector* director = nullptr;
    PressRecorder* recorder = nullptr;
    int clicks = 0;
};

// A device and the way its taps should arrive.
struct DeviceCase
{
    const char* name;
    engine::RuntimePlatform platform;
    bool mousePresent;
    Way way;
};

class AutoplayTapDeviceTest : public AutoplayTapTest, public ::testing::WithParamInterface<DeviceCase>
{
};

TEST_P(AutoplayTapDeviceTest, ATapGoesDownAndUpOnTheWorldPointsScreenPositionWithinATapsTimeAndDistance)
{
    const DeviceCase& c = GetParam();
    // The device is set before the step is played, as it decides between mouse and finger.
    UseDevice(c.platform, c.mousePresent);
    BindCamera();
    EXPECT_EQ(director->Input().TapsWithTheMouse(), c.way == Way::Mouse);
    Play(AutoplaySteps::TapWorldPoint(
        director->Input(), "tap-the-forest",
        [] {
            // With the camera at size 5 this point lies at x = 400 + 2 * 60 = 520 and y = 300 + 1
            // * 60 = 360.
            return engine::Vector3{2.0f, 1.0f, 0.0f};
        },
        [this] { return recorder->Count(false) > 0; }, 5.0f));
    StepUntilQuit();

    ASSERT_EQ(director->ExitStatus(), AutoplayDirector::Succeeded) << t.DumpLogs();
    // Stops the test on any other count, since the front and back entries below are read as the
    // press and the release of one tap.
    ASSERT_EQ(recorder->seen.size(), 2u) << "one tap, the step being done after it";
    const SeenPress& down = recorder->seen.front();
    const SeenPress& up = recorder->seen.back();
    EXPECT_TRUE(down.down);
    EXPECT_FALSE(up.down);
    EXPECT_EQ(down.way, c.way);
    EXPECT_EQ(up.way, c.way);
    EXPECT_NEAR(down.position.x, 400.0f + 2.0f * 60.0f, 0.01f);
    EXPECT_NEAR(down.position.y, 300.0f + 1.0f * 60.0f, 0.01f);
    EXPECT_GT(up.time, down.time) << "the release comes in a later frame";
    EXPECT_LE(up.time - down.time, 0.4);
    EXPECT_LE(engine::Vec::Distance(up.position, down.position), 40.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, AutoplayTapDeviceTest,
    ::testing::Values(DeviceCase{"ComputerWithAMouse", engine::RuntimePlatform::LinuxPlayer, true, Way::Mouse},
                      DeviceCase{"ComputerWithoutAMouse", engine::RuntimePlatform::LinuxPlayer, false, Way::Finger},
                      DeviceCase{"PhoneWithAMouse", engine::RuntimePlatform::Android, true, Way::Finger}),
    [](const ::testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.name); });

TEST_F(AutoplayTapTest, ATapFollowsThePointAndRepeatsEachSecondWhileTheStepIsNotDone)
{
    BindCamera();
    // The point moves one unit to the left each frame it is asked for.
    auto x = std::make_shared<float>(3.0f);
    // The step is not allowed to finish, so it taps until its 2.5 s run out. That leaves room for
    // taps at 0, 1 and 2 s but not at 3 s.
    Play(AutoplaySteps::TapWorldPoint(
        director->Input(), "tap-the-icon",
        [x]
        {
            *x -= 1.0f;
            return engine::Vector3{*x, 0.0f, 0.0f};
        },
        [] { return false; }, 2.5f));
    StepUntilQuit();

    EXPECT_EQ(director->ExitStatus(), AutoplayDirector::TimedOut);
    std::vector<float> downs;
    for (const SeenPress& press : recorder->seen)
        if (press.down)
            downs.push_back(press.position.x);
    // At 0, 1 and 2 s, each where the point stood when the step asked.
    ASSERT_EQ(downs.size(), 3u);
    // The value starts at 3 and is lowered before it is returned, so the taps see 2, 1 and 0,
    // which are 520, 460 and 400 pixels. Asking for the point more than once per tap would shift
    // these numbers.
    EXPECT_NEAR(downs[0], 400.0f + 2.0f * 60.0f, 0.01f);
    EXPECT_NEAR(downs[1], 400.0f + 1.0f * 60.0f, 0.01f);
    EXPECT_NEAR(downs[2], 400.0f, 0.01f);
    // The last tap is also released before the step times out.
    EXPECT_EQ(recorder->Count(false), 3);
}

// A point that cannot be tapped, and whether a main camera is there to look at it.
struct NoTapCase
{
    const char* name;
    bool withCamera;
    engine::Vector3 point;
};

class NoTapTest : public AutoplayTapTest, public ::testing::WithParamInterface<NoTapCase>
{
};

TEST_P(NoTapTest, MakesNoTouchAndTimesOutNamingTheStep)
{
    const NoTapCase& c = GetParam();
    BindCamera(c.withCamera);
    const engine::Vector3 point = c.point;
    Play(AutoplaySteps::TapWorldPoint(
        director->Input(), "tap-the-forest", [point] { return point; }, [] { return false; }, 0.5f));
    StepUntilQuit();

    EXPECT_EQ(director->ExitStatus(), AutoplayDirector::TimedOut);
    // A timeout alone would not prove the point, because the condition is false throughout; the
    // empty record shows that no press was sent.
    EXPECT_TRUE(recorder->seen.empty()) << c.name;
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "Autoplay 'taps': step 'tap-the-forest' timed out after 0.5 s"));
}

INSTANTIATE_TEST_SUITE_P(Cases, NoTapTest,
                         ::testing::Values(NoTapCase{"WithoutAMainCamera", false, {0.0f, 0.0f, 0.0f}},
                                           NoTapCase{"BehindTheCamera", true, {0.0f, 0.0f, -20.0f}},
                                           NoTapCase{"RightOfTheScreen", true, {7.0f, 0.0f, 0.0f}},
                                           NoTapCase{"BelowTheScreen", true, {0.0f, -5.5f, 0.0f}}),
                         [](const ::testing::TestParamInfo<NoTapCase>& info) { return std::string(info.param.name); });

TEST_F(AutoplayTapTest, APressedButtonIsClickedOnceTheStepIsDoneAfterIt)
{
    // No camera is bound here, so pressing a button must work without a main camera.
    engine::Button& button = MakeButton();
    const engine::Button* pressed = &button;
    Play(AutoplaySteps::PressButton(
        director->Input(), "start", [pressed] { return pressed; }, [this] { return clicks > 0; }, 5.0f));
    StepUntilQuit();

    EXPECT_EQ(director->ExitStatus(), AutoplayDirector::Succeeded) << t.DumpLogs();
    // The condition turns true with the first click, so a second click would mean the step went on
    // pressing after it was done.
    EXPECT_EQ(clicks, 1);
    ASSERT_FALSE(recorder->seen.empty());
    EXPECT_NEAR(recorder->seen.front().position.x, 400.0f, 0.01f);
    EXPECT_NEAR(recorder->seen.front().position.y, 300.0f, 0.01f);
}

// One way in which a button cannot be pressed; the other flags keep their normal values.
struct UnpressableCase
{
    const char* name;
    bool exists;
    bool active;
    bool interactable;
};

class UnpressableButtonTest : public AutoplayTapTest, public ::testing::WithParamInterface<UnpressableCase>
{
};

TEST_P(UnpressableButtonTest, IsNotTouchedAndTheStepTimesOut)
{
    const UnpressableCase& c = GetParam();
    engine::Button& button = MakeButton();
    button.GetGameObject().SetActive(c.active);
    button.SetInteractable(c.interactable);
    // For the missing case the button is still in the scene and working, but the step is handed
    // null, so a click could come only from a press the step should not make.
    const engine::Button* pressed = c.exists ? &button : nullptr;
    Play(AutoplaySteps::PressButton(
        director->Input(), "start", [pressed] { return pressed; }, [this] { return clicks > 0; }, 0.5f));
    StepUntilQuit();

    EXPECT_EQ(director->ExitStatus(), AutoplayDirector::TimedOut) << c.name;
    EXPECT_EQ(clicks, 0) << c.name;
    // The UI may itself ignore a press on such a button, leaving the clicks at 0 either way. The
    // empty record is what shows that the step held the press back.
    EXPECT_TRUE(recorder->seen.empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnpressableButtonTest,
                         ::testing::Values(UnpressableCase{"None", false, true, true},
                                           UnpressableCase{"Inactive", true, false, true},
                                           UnpressableCase{"NotInteractable", true, true, false}),
                         [](const ::testing::TestParamInfo<UnpressableCase>& info)
                         { return std::string(info.param.name); });

} // namespace
} // namespace Quorvane::Tools::Autoplay::Tests
