// The world map's camera control, driven through the input driver: taps (0.4 s and 40 px), drags, pinches and
// the wheel, the bounds, and which of touch and mouse a device uses. The map camera is an orthographic virtual
// camera looking along +z; on the fixture's 800 x 600 screen at size 5, 60 pixels are one world unit.

#include "engine/camera/VirtualCamera.h"
#include "engine/platform/DevicePlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraLens.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/Player/FixedJoystick.h"
#include "game/combat/CombatRegistration.h"
#include "game/combat/GlobalMap/GlobalMapInput.h"
#include "tests/game/characters/Player/PlayerFixture.h"
#include "tests/game/core/support/EngineCameraProvider.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Map::GlobalMapInput;

namespace
{
enum class Mode
{
    Touch,
    Mouse,
};

std::string ModeName(Mode mode)
{
    return mode == Mode::Touch ? "touch" : "mouse";
}
} // namespace

class GlobalMapInputTest : public PlayerFixture
{
protected:
    static constexpr engine::Vector2 ScreenCentre{400.0f, 300.0f};

    // The map's input over an input canvas whose joystick rectangle covers the screen up to `joystickTop` of
    // its height, with bounds far apart unless a test sets its own; the map camera at (0, 0, -10), size 2.
    GlobalMapInput& MakeMap(Mode mode, float joystickTop = 1.0f)
    {
        t.SetFrameTime(0.1f);
        MakeJoystick<Quorvane::Characters::FixedJoystick>({200.0f, 150.0f}, true, joystickTop);
        Layout();
        inputCanvas->Initialize();
        Layout();

        engine::GameObject& mainObject = Scene().CreateGameObject("MainCamera");
        auto& camera = mainObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        mainObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        mainCamera = &mainObject.AddComponent<QuorvaneTests::EngineCameraProvider>();
        mainCamera->camera = engine::Ref<engine::Camera>(camera);

        engine::GameObject& mapCameraObject = Scene().CreateGameObject("MapCamera");
        mapCamera = &mapCameraObject.AddComponent<engine::VirtualCamera>();
        engine::CameraLens lens;
        lens._orthographic = true;
        lens._orthographicSize = 2.0f;
        mapCamera->SetLens(lens);
        mapCameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});

        engine::GameObject& mapObject = Scene().CreateGameObject("GlobalMap");
        map = &mapObject.AddComponent<GlobalMapInput>();
        SetField(*map, "_useMouse", mode == Mode::Mouse);
        map->Initialize();
        map->SetSceneReferences(*mapCamera, *mainCamera, *inputCanvas);
        map->SetBounds({-100.0f, -100.0f}, {100.0f, 100.0f});
        map->OnTap().Subscribe([this](engine::Vector2 p) { taps.push_back(p); });
        map->OnStartTouch().Subscribe([this](engine::Vector2) { ++starts; });
        map->OnEndTouch().Subscribe([this](engine::Vector2) { ++ends; });
        return *map;
    }

    engine::InputDriver& Driver() { return *input.Driver(); }

    void Down(Mode mode, engine::Vector2 p)
    {
        if (mode == Mode::Touch)
            Driver().TouchDown(0, p);
        else
        {
            Driver().MouseMove(p);
            Driver().MouseDown(0);
        }
        t.Step();
    }
    void Move(Mode mode, engine::Vector2 p)
    {
        if (mode == Mode::Touch)
            Driver().TouchMove(0, p);
        else
            Driver().MouseMove(p);
        t.Step();
    }
    void Up(Mode mode, engine::Vector2 p)
    {
        if (mode == Mode::Touch)
            Driver().TouchUp(0, p);
        else
        {
            Driver().MouseMove(p);
            Driver().MouseUp(0);
        }
        t.Step();
    }

    engine::Vector3 CameraPosition() const { return mapCamera->GetTransform().Position(); }
    float CameraSize() const { return mapCamera->Lens()._orthographicSize; }
    // The world point under a screen point as the map camera sees it (at size s, 300 / s pixels a unit).
    engine::Vector2 WorldUnder(engine::Vector2 screen) const
    {
        const float unitsPerPixel = 2.0f * CameraSize() / 600.0f;
        const engine::Vector3 c = CameraPosition();
        return {c.x + (screen.x - 400.0f) * unitsPerPixel, c.y + (screen.y - 300.0f) * unitsPerPixel};
    }

    GlobalMapInput* map = nullptr;
    QuorvaneTests::EngineCameraProvider* mainCamera = nullptr;
    engine::VirtualCamera* mapCamera = nullptr;
    std::vector<engine::Vector2> taps;
    int starts = 0;
    int ends = 0;
};

struct TapCase
{
    const char* name;
    int frames;     // of 0.1 s from the press to the release
    float distance; // pixels from the press to the release
    bool tap;
};

class GlobalMapTapTest : public GlobalMapInputTest, public ::testing::WithParamInterface<std::tuple<Mode, TapCase>>
{
};

TEST_P(GlobalMapTapTest, ATapIsAtMost0Point4SecondsAnd40Pixels)
{
    const auto [mode, c] = GetParam();
    MakeMap(mode);
    ASSERT_EQ(map->MouseModeOn(), mode == Mode::Mouse);
    const engine::Vector2 start{300.0f, 200.0f};
    const engine::Vector2 end = start + engine::Vector2{c.distance, 0.0f};
    Down(mode, start);
    EXPECT_TRUE(map->IsTouching()) << c.name;
    EXPECT_EQ(starts, 1) << c.name;
    for (int frame = 1; frame < c.frames; ++frame)
        Move(mode, end);
    Up(mode, end);

    ASSERT_EQ(taps.size(), c.tap ? 1u : 0u) << ModeName(mode) << ": " << c.name;
    if (c.tap)
    {
        EXPECT_FLOAT_EQ(taps[0].x, end.x);
        EXPECT_FLOAT_EQ(taps[0].y, end.y);
    }
    EXPECT_EQ(ends, 1) << c.name;
    EXPECT_FALSE(map->IsTouching()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Taps, GlobalMapTapTest,
    ::testing::Combine(::testing::Values(Mode::Touch, Mode::Mouse),
                       ::testing::Values(TapCase{"AQuickStillTouch", 1, 0.0f, true},
                                         TapCase{"FourTenthsOfASecondAnd40PixelsStillTap", 4, 40.0f, true},
                                         TapCase{"HalfASecondIsNoTap", 5, 0.0f, false},
                                         TapCase{"FortyOnePixelsIsNoTap", 4, 41.0f, false})),
    [](const auto& info) { return ModeName(std::get<0>(info.param)) + std::string(std::get<1>(info.param).name); });

class GlobalMapModeTest : public GlobalMapInputTest, public ::testing::WithParamInterface<Mode>
{
};

TEST_P(GlobalMapModeTest, ADragMovesTheMapWithThePointer)
{
    const Mode mode = GetParam();
    MakeMap(mode);
    const engine::Vector2 start{300.0f, 200.0f};
    Down(mode, start);
    const engine::Vector2 grabbed = WorldUnder(start);
    const engine::Vector2 end = start + engine::Vector2{90.0f, -45.0f};
    Move(mode, start + engine::Vector2{30.0f, -15.0f});
    Move(mode, end);
    // The point that was under the pointer is under it still: 90 and 45 pixels at 150 pixels a unit.
    const engine::Vector2 under = WorldUnder(end);
    EXPECT_NEAR(under.x, grabbed.x, 1e-4f);
    EXPECT_NEAR(under.y, grabbed.y, 1e-4f);
    EXPECT_NEAR(CameraPosition().x, -0.6f, 1e-4f);
    EXPECT_NEAR(CameraPosition().y, 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(CameraPosition().z, -10.0f);
    Up(mode, end);
    EXPECT_TRUE(taps.empty());

    // CancelCamera holds the camera until the touch ends; the next touch drags again.
    Down(mode, start);
    map->CancelCamera();
    Move(mode, start + engine::Vector2{60.0f, 0.0f});
    EXPECT_NEAR(CameraPosition().x, -0.6f, 1e-4f);
    Up(mode, start + engine::Vector2{60.0f, 0.0f});
    Down(mode, start);
    Move(mode, start + engine::Vector2{150.0f, 0.0f});
    EXPECT_NEAR(CameraPosition().x, -1.6f, 1e-4f);
}

TEST_P(GlobalMapModeTest, APressTheJoystickDidNotReportNeitherDragsNorTapsButEnds)
{
    const Mode mode = GetParam();
    // The joystick takes only the lower half of the screen.
    MakeMap(mode, 0.5f);
    const engine::Vector2 above{400.0f, 500.0f};
    Down(mode, above);
    EXPECT_FALSE(map->IsTouching());
    EXPECT_EQ(starts, 0);
    Move(mode, above + engine::Vector2{120.0f, 0.0f});
    Up(mode, above + engine::Vector2{120.0f, 0.0f});
    Down(mode, above);
    Up(mode, above);
    EXPECT_FLOAT_EQ(CameraPosition().x, 0.0f);
    EXPECT_TRUE(taps.empty());
    // Each lifted finger is reported ended in touch mode; the mouse reports only the ends of presses the map
    // saw start.
    EXPECT_EQ(ends, mode == Mode::Touch ? 2 : 0);

    // A press in the joystick's half is the map's.
    Down(mode, {400.0f, 100.0f});
    EXPECT_TRUE(map->IsTouching());
}

INSTANTIATE_TEST_SUITE_P(Modes, GlobalMapModeTest, ::testing::Values(Mode::Touch, Mode::Mouse),
                         [](const auto& info) { return ModeName(info.param); });

TEST_F(GlobalMapInputTest, APinchFrom200To100PixelsDoublesTheSizeUpTo5AndNeverBelow1)
{
    MakeMap(Mode::Touch);
    struct Case
    {
        const char* what;
        float from, to, sizeBefore, sizeAfter;
    };
    for (const Case& c : {Case{"in: doubles", 200, 100, 2.0f, 4.0f}, Case{"in again: up to 5", 200, 100, 4.0f, 5.0f},
                          Case{"out: halves", 100, 200, 4.0f, 2.0f}, Case{"out far: down to 1", 50, 200, 2.0f, 1.0f}})
    {
        map->SetOrtographicCameraSize(c.sizeBefore);
        mapCamera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        // Off the screen's centre, so that the zoom must move the camera to keep the point under the fingers.
        const engine::Vector2 centre{250.0f, 200.0f};
        const engine::Vector2 half{c.from / 2.0f, 0.0f};
        Driver().TouchDown(0, centre - half);
        Driver().TouchDown(1, centre + half);
        t.Step();
        const engine::Vector2 pinched = WorldUnder(centre);
        const engine::Vector2 newHalf{c.to / 2.0f, 0.0f};
        Driver().TouchMove(0, centre - newHalf);
        Driver().TouchMove(1, centre + newHalf);
        t.Step();
        EXPECT_FLOAT_EQ(CameraSize(), c.sizeAfter) << c.what;
        const engine::Vector2 under = WorldUnder(centre);
        EXPECT_NEAR(under.x, pinched.x, 1e-4f) << c.what;
        EXPECT_NEAR(under.y, pinched.y, 1e-4f) << c.what;
        Driver().TouchUp(0, centre - newHalf);
        Driver().TouchUp(1, centre + newHalf);
        t.Step(2);
    }
    EXPECT_TRUE(taps.empty());
}

TEST_F(GlobalMapInputTest, TheWheelHalvesAndDoublesTheSizeAroundTheMouse)
{
    MakeMap(Mode::Mouse);
    const engine::Vector2 mouse{600.0f, 450.0f};
    Driver().MouseMove(mouse);
    t.Step();
    const engine::Vector2 pointed = WorldUnder(mouse);
    Driver().Scroll({0.0f, 1.0f});
    t.Step();
    EXPECT_FLOAT_EQ(CameraSize(), 1.0f);
    EXPECT_NEAR(WorldUnder(mouse).x, pointed.x, 1e-4f);
    EXPECT_NEAR(WorldUnder(mouse).y, pointed.y, 1e-4f);
    Driver().Scroll({0.0f, -1.0f});
    t.Step();
    EXPECT_FLOAT_EQ(CameraSize(), 2.0f);
    Driver().Scroll({0.0f, -1.0f});
    t.Step();
    EXPECT_FLOAT_EQ(CameraSize(), 4.0f);
    Driver().Scroll({0.0f, -1.0f});
    t.Step();
    EXPECT_FLOAT_EQ(CameraSize(), 5.0f);
    EXPECT_NEAR(WorldUnder(mouse).x, pointed.x, 1e-4f);
}

TEST_F(GlobalMapInputTest, TheViewFitsTheBoundsOnAWideScreen)
{
    MakeMap(Mode::Touch);
    Driver().SetScreen(engine::ScreenInfo{1920, 1080, 96.0f});
    SetField(*map, "_ortographicSizeBounds", Quorvane::Helpers::RangeFloat{1.0f, 10.0f});
    map->SetBounds({-10.0f, -10.0f}, {10.0f, 10.0f});
    map->SetOrtographicCameraSize(10.0f);
    t.Step();
    // 20 wide on a 16:9 screen: 20 × 1080 / 3840 − 0.001, tighter than the height's 10 − 0.001 and above 5.
    EXPECT_NEAR(CameraSize(), 20.0f * 1080.0f / 3840.0f - 0.001f, 1e-5f);
    EXPECT_NEAR(CameraSize(), 5.624f, 1e-3f);

    // Bounds 4 high on the same screen: the height wins.
    map->SetBounds({-10.0f, -2.0f}, {10.0f, 2.0f});
    t.Step();
    EXPECT_NEAR(CameraSize(), 1.999f, 1e-5f);
}

TEST_F(GlobalMapInputTest, ADragPastAnEdgeStopsAtTheBoundMinusHalfTheView)
{
    MakeMap(Mode::Touch);
    map->SetBounds({-10.0f, -10.0f}, {10.0f, 10.0f});
    map->SetOrtographicCameraSize(5.0f);
    t.Step();
    // At size 5 on 800 x 600 the view is 6.667 wide and 5 high each side of its centre.
    const engine::Vector2 start{700.0f, 100.0f};
    Down(Mode::Touch, start);
    Move(Mode::Touch, {100.0f, 100.0f}); // 600 pixels left: the camera 10 units right
    EXPECT_NEAR(CameraPosition().x, 10.0f - 20.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(CameraPosition().y, 0.0f, 1e-4f);
    Move(Mode::Touch, {700.0f, 580.0f}); // back right, and 480 pixels up: the camera left and down
    EXPECT_NEAR(CameraPosition().x, -10.0f + 20.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(CameraPosition().y, -5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(CameraPosition().z, -10.0f);

    // Without bounds it goes where it is dragged.
    SetField(*map, "_useBounds", false);
    Move(Mode::Touch, {100.0f, 580.0f});
    EXPECT_NEAR(CameraPosition().x, -10.0f + 20.0f / 3.0f + 10.0f, 1e-3f);
}

TEST_F(GlobalMapInputTest, APhoneNeverUsesTheMouseEvenWhenAllowed)
{
    t.SetPlatform(engine::RuntimePlatform::Android);
    MakeMap(Mode::Mouse);
    EXPECT_FALSE(map->MouseModeOn());
    Driver().MouseMove(ScreenCentre);
    Driver().Scroll({0.0f, 1.0f});
    t.Step();
    EXPECT_FLOAT_EQ(CameraSize(), 2.0f);
    // Its fingers pinch.
    Driver().TouchDown(0, {300.0f, 300.0f});
    Driver().TouchDown(1, {500.0f, 300.0f});
    t.Step();
    Driver().TouchMove(0, {350.0f, 300.0f});
    Driver().TouchMove(1, {450.0f, 300.0f});
    t.Step();
    EXPECT_FLOAT_EQ(CameraSize(), 4.0f);
}

TEST_F(GlobalMapInputTest, ADesktopWithoutAMouseUsesTouches)
{
    t.SetMousePresent(false);
    MakeMap(Mode::Mouse);
    EXPECT_FALSE(map->MouseModeOn());
    t.SetMousePresent(true);
    map->Initialize();
    EXPECT_TRUE(map->MouseModeOn());
    t.SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    map->Initialize();
    EXPECT_FALSE(map->MouseModeOn());
}

} // namespace QuorvaneTests

namespace QuorvaneTests
{

TEST_F(GlobalMapInputTest, FramesOfDragsAndPinchesAllocateNothing)
{
    MakeMap(Mode::Touch);
    Driver().TouchDown(0, {300.0f, 300.0f});
    t.Step();
    Driver().TouchMove(0, {310.0f, 305.0f});
    t.Step();
    const std::size_t dragging = engine::testing::AllocationsDuring(
        [&]
        {
            for (int i = 0; i < 10; ++i)
            {
                Driver().TouchMove(0, {320.0f + 10.0f * static_cast<float>(i), 300.0f});
                t.Step();
            }
        });
    EXPECT_EQ(dragging, 0u);
    EXPECT_LT(CameraPosition().x, 0.0f);

    Driver().TouchDown(1, {600.0f, 300.0f});
    t.Step();
    const std::size_t pinching = engine::testing::AllocationsDuring(
        [&]
        {
            for (int i = 0; i < 10; ++i)
            {
                Driver().TouchMove(1, {600.0f - 10.0f * static_cast<float>(i), 300.0f});
                t.Step();
            }
        });
    EXPECT_EQ(pinching, 0u);
    EXPECT_GT(CameraSize(), 2.0f);
}

} // namespace QuorvaneTests

namespace QuorvaneTests
{

// Content names the component with its designer fields, the size range as its Min and Max.
TEST(GlobalMapInputContentTest, ContentSetsItsTuning)
{
    engine::testing::TestEngine t;
    Quorvane::Combat::CombatRegistration::RegisterComponents(t->Components());
    engine::Scene& scene = t.LoadSceneFromJson(R"({"objects": [{"name": "GlobalMap", "components": [
        {"type": "GlobalMapInput", "fields": {"_maxDistanceForTap": 25, "_maxDurationForTap": 0.3, "_useMouse": false,
            "_mouseScrollSpeed": 1.5, "_ortographicSizeBounds": {"Min": 2, "Max": 8}, "_useBounds": false}}]}]})");
    auto* map = scene.FindRoot("GlobalMap")->GetComponent<GlobalMapInput>();
    ASSERT_NE(map, nullptr);
    struct Reader final : engine::FieldVisitor
    {
        std::vector<std::string> names;
        void Visit(std::string_view name, const engine::FieldType&, void*) override { names.emplace_back(name); }
    } reader;
    map->Reflect(reader);
    EXPECT_EQ(reader.names, (std::vector<std::string>{"_maxDistanceForTap", "_maxDurationForTap", "_useMouse",
                                                      "_mouseScrollSpeed", "_ortographicSizeBounds", "_useBounds"}));
    // Allowed, but this engine has no input at all: no mouse.
    SetField(*map, "_useMouse", true);
    map->Initialize();
    EXPECT_FALSE(map->MouseModeOn());
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

} // namespace QuorvaneTests
