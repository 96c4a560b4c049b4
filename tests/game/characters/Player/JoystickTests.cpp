// The on-screen joystick: its set-up, the input from a drag (range, dead zone, axes, snapping), its images, and
// where each variant keeps its ring, driven through the engine's pointer events.

#include "game/characters/Player/DynamicJoystick.h"
#include "game/characters/Player/FixedJoystick.h"
#include "game/characters/Player/FloatingJoystick.h"
#include "game/characters/Player/VariableJoystick.h"
#include "tests/game/characters/Player/PlayerFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Characters::AxisOptions;
using Quorvane::Characters::DynamicJoystick;
using Quorvane::Characters::FixedJoystick;
using Quorvane::Characters::FloatingJoystick;
using Quorvane::Characters::Joystick;
using Quorvane::Characters::JoystickType;
using Quorvane::Characters::VariableJoystick;

namespace
{
// The ring's centre on screen, as the fixture places it, and its radius.
constexpr engine::Vector2 RingCentre{200.0f, 150.0f};
// Half of the 200 pixel ring that MakeJoystick builds, so a drag of 100 pixels from the centre is
// a full input of 1.
constexpr float Radius = 100.0f;

void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// The angle runs clockwise from straight up, hence the sine in x: 30 degrees at length 50 gives
// about (25, 43.3), and -30 degrees mirrors it to the left.
engine::Vector2 Degrees(float degreesFromUp, float length)
{
    const float radians = degreesFromUp * 3.14159265358979f / 180.0f;
    return {std::sin(radians) * length, std::cos(radians) * length};
}
} // namespace

class JoystickTest : public PlayerFixture
{
protected:
    // The joystick comes back already initialised, so a test that must set private fields first
    // calls MakeJoystick and writes these steps out itself.
    template <class T> T& Ready(engine::Vector2 ringCentre = RingCentre)
    {
        T& joystick = MakeJoystick<T>(ringCentre);
        Layout();
        // The layout before this puts the rectangles in place for Initialize; the one after takes
        // in what Initialize changed.
        inputCanvas->Initialize();
        Layout();
        return joystick;
    }

    // The ring's pivot is its centre once initialised, so the transform's position is that centre,
    // in screen pixels on this canvas.
    engine::Vector2 RingOnScreen() const
    {
        const engine::Vector3 p = background->GetTransform().Position();
        return {p.x, p.y};
    }
};

TEST_F(JoystickTest, InitializeCentresTheKnobAndMakesTheSettingsAbsolute)
{
    FixedJoystick& joystick = MakeJoystick<FixedJoystick>();
    SetField(joystick, "handleRange", -0.5f);
    SetField(joystick, "deadZone", -0.25f);
    // The ring's pivot, the two negative settings, and the knob's anchors (0.2) and position (13,
    // 7) from MakeJoystick all start away from the expected values, so those checks pass only if
    // the set-up corrects them.
    background->SetPivot({0.0f, 1.0f});
    Layout();
    inputCanvas->Initialize();

    EXPECT_FLOAT_EQ(joystick.HandleRange(), 0.5f);
    EXPECT_FLOAT_EQ(joystick.DeadZone(), 0.25f);
    ExpectNear(background->Pivot(), {0.5f, 0.5f}, "ring pivot");
    ExpectNear(handle->AnchorMin(), {0.5f, 0.5f}, "knob anchor min");
    ExpectNear(handle->AnchorMax(), {0.5f, 0.5f}, "knob anchor max");
    ExpectNear(handle->Pivot(), {0.5f, 0.5f}, "knob pivot");
    ExpectNear(handle->AnchoredPosition(), {0.0f, 0.0f}, "knob position");
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(JoystickTest, AJoystickOutsideACanvasLogsItsErrorAndStaysInert)
{
    FixedJoystick& joystick = MakeJoystick<FixedJoystick>(RingCentre, /*withCanvas*/ false);
    inputCanvas->Initialize();
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error, "The Joystick is not placed inside a canvas")) << t.DumpLogs();
    // Called directly, since this object has neither the Canvas nor the GraphicRaycaster to bring
    // it pointer events. With a canvas the 50 pixels would read as 0.5.
    joystick.OnClickStarted(RingCentre + engine::Vector2{50.0f, 0.0f});
    ExpectNear(joystick.Direction(), {0.0f, 0.0f}, "no input without a canvas");
}

struct DragCase
{
    const char* name;
    AxisOptions axes;
    // In units of the input, not pixels: 0.2 is 20 pixels on this ring.
    float deadZone;
    float handleRange;
    engine::Vector2 offset; // from the ring's centre, in pixels
    engine::Vector2 input;
};

class JoystickDragTest : public JoystickTest, public ::testing::WithParamInterface<DragCase>
{
};

TEST_P(JoystickDragTest, TheDragGivesItsInputAndPlacesTheKnob)
{
    const DragCase& c = GetParam();
    FixedJoystick& joystick = MakeJoystick<FixedJoystick>();
    SetField(joystick, "axisOptions", c.axes);
    SetField(joystick, "deadZone", c.deadZone);
    SetField(joystick, "handleRange", c.handleRange);
    Layout();
    inputCanvas->Initialize();
    Layout();

    // A hold is sent with no press before it: on a fixed joystick the input follows from the
    // pointer's place alone.
    joystick.OnClickHold(RingCentre + c.offset);
    ExpectNear(joystick.Direction(), c.input, c.name);
    // In the last case a 60 pixel drag reads 0.6, and the knob moves 0.6 * 100 * 0.5 = 30 pixels.
    ExpectNear(handle->AnchoredPosition(), c.input * Radius * c.handleRange, std::string(c.name) + ": knob");
}

// An offset of (300, 300) is (3, 3) in radii and is scaled back to length 1, about 0.707 on each
// axis. (10, 10) has length 0.141 and falls inside the dead zone of 0.2, while 0.3 lies outside it
// and is passed on as it is, not stretched over the remaining range.
INSTANTIATE_TEST_SUITE_P(
    Drags, JoystickDragTest,
    ::testing::Values(
        DragCase{"TwiceTheRadiusIsAUnitInput", AxisOptions::Both, 0.0f, 1.0f, {200.0f, 0.0f}, {1, 0}},
        DragCase{"HalfTheRadiusIsHalfAnInput", AxisOptions::Both, 0.0f, 1.0f, {0.0f, -50.0f}, {0, -0.5f}},
        DragCase{"ADiagonalPastTheRingIsClampedToUnitLength",
                 AxisOptions::Both,
                 0.0f,
                 1.0f,
                 {300.0f, 300.0f},
                 {0.70710678f, 0.70710678f}},
        DragCase{"InsideTheDeadZoneIsZero", AxisOptions::Both, 0.2f, 1.0f, {10.0f, 10.0f}, {0, 0}},
        DragCase{"JustPastTheDeadZoneCounts", AxisOptions::Both, 0.2f, 1.0f, {30.0f, 0.0f}, {0.3f, 0}},
        DragCase{"HorizontalOnlyDropsAVerticalDrag", AxisOptions::Horizontal, 0.0f, 1.0f, {0.0f, 80.0f}, {0, 0}},
        DragCase{
            "HorizontalOnlyKeepsTheSidewaysPart", AxisOptions::Horizontal, 0.0f, 1.0f, {-40.0f, 80.0f}, {-0.4f, 0}},
        DragCase{"VerticalOnlyKeepsTheUpPart", AxisOptions::Vertical, 0.0f, 1.0f, {-40.0f, 80.0f}, {0, 0.8f}},
        DragCase{"TheHandleRangeScalesOnlyTheKnob", AxisOptions::Both, 0.0f, 0.5f, {60.0f, 0.0f}, {0.6f, 0}}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

struct SnapCase
{
    const char* name;
    AxisOptions axes;
    float degreesFromUp;
    float horizontal;
    float vertical;
};

class JoystickSnapTest : public JoystickTest, public ::testing::WithParamInterface<SnapCase>
{
};

TEST_P(JoystickSnapTest, SnappedAxesReadWholeSteps)
{
    const SnapCase& c = GetParam();
    FixedJoystick& joystick = MakeJoystick<FixedJoystick>();
    SetField(joystick, "axisOptions", c.axes);
    SetField(joystick, "snapX", true);
    SetField(joystick, "snapY", true);
    Layout();
    inputCanvas->Initialize();
    Layout();

    // At half a radius neither raw axis exceeds 0.5, so a reading of 1 can only come from the
    // snapping.
    joystick.OnClickHold(RingCentre + Degrees(c.degreesFromUp, 50.0f));
    EXPECT_FLOAT_EQ(joystick.Horizontal(), c.horizontal) << c.name;
    EXPECT_FLOAT_EQ(joystick.Vertical(), c.vertical) << c.name;
}

// With both axes in use, one reads a whole step only when the drag leans towards it enough. At 30
// degrees both count; at 10 and 170 the horizontal drops to 0, and at 80 the vertical does. In the
// last case the vertical is 0 because the axis option leaves it out.
INSTANTIATE_TEST_SUITE_P(
    Snapping, JoystickSnapTest,
    ::testing::Values(SnapCase{"ThirtyDegreesOffUpIsBoth", AxisOptions::Both, 30.0f, 1.0f, 1.0f},
                      SnapCase{"ThirtyDegreesToTheLeftIsBoth", AxisOptions::Both, -30.0f, -1.0f, 1.0f},
                      SnapCase{"EightyDegreesOffUpHasNoVertical", AxisOptions::Both, 80.0f, 1.0f, 0.0f},
                      SnapCase{"TenDegreesOffUpHasNoHorizontal", AxisOptions::Both, 10.0f, 0.0f, 1.0f},
                      SnapCase{"NearlyStraightDownHasNoHorizontal", AxisOptions::Both, 170.0f, 0.0f, -1.0f},
                      SnapCase{"OneAxisSnapsBySignAlone", AxisOptions::Horizontal, 80.0f, 1.0f, 0.0f}),
    [](const ::testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

TEST_F(JoystickTest, AtRestSnappedAxesStayZero)
{
    FixedJoystick& joystick = MakeJoystick<FixedJoystick>();
    SetField(joystick, "snapX", true);
    SetField(joystick, "snapY", true);
    Layout();
    inputCanvas->Initialize();
    // Snapping has to leave a zero input alone, or an untouched joystick would steer.
    ExpectNear(joystick.Direction(), {0.0f, 0.0f}, "at rest");
}

TEST_F(JoystickTest, APressDragAndReleaseThroughThePointerEvents)
{
    FixedJoystick& joystick = Ready<FixedJoystick>();
    std::vector<std::string> journal;
    joystick.ClickStarted().Subscribe(
        [&journal](Joystick&, engine::Vector2 p)
        { journal.push_back("Started " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y))); });
    joystick.ClickEnded().Subscribe(
        [&journal](Joystick&, engine::Vector2 p)
        { journal.push_back("Ended " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y))); });

    // The point (200, 170) lies in the lower half of the 800 x 600 screen, which the joystick's
    // rectangle covers, so the pointer event reaches it.
    driver.Press(RingCentre + engine::Vector2{0.0f, 20.0f});
    ExpectNear(joystick.Direction(), {0.0f, 0.2f}, "the press already steers");
    driver.MoveTo(RingCentre + engine::Vector2{0.0f, 60.0f});
    ExpectNear(joystick.Direction(), {0.0f, 0.6f}, "the drag");
    ExpectNear(handle->AnchoredPosition(), {0.0f, 60.0f}, "the knob follows");
    driver.Release(RingCentre + engine::Vector2{0.0f, 60.0f});
    ExpectNear(joystick.Direction(), {0.0f, 0.0f}, "released");
    ExpectNear(handle->AnchoredPosition(), {0.0f, 0.0f}, "the knob is back");
    // The move in between raises neither event, and the end is reported where the pointer was let
    // go: 150 + 60 = 210.
    EXPECT_EQ(journal, (std::vector<std::string>{"Started 200,170", "Ended 200,210"}));
}

TEST_F(JoystickTest, VisibilityAndOpacityReachBothImages)
{
    FixedJoystick& joystick = Ready<FixedJoystick>();
    auto* ring = background->GetGameObject().GetComponent<engine::Image>();
    auto* knob = handle->GetGameObject().GetComponent<engine::Image>();

    // Hiding is read from the Image components here; the ring's object itself is what the variants
    // switch on and off.
    joystick.SetVisible(false);
    EXPECT_FALSE(ring->Enabled());
    EXPECT_FALSE(knob->Enabled());
    joystick.SetVisible(true);
    EXPECT_TRUE(ring->Enabled());
    EXPECT_TRUE(knob->Enabled());

    // The opacity is clamped to 0..1 before it becomes the alpha: 1.5 gives 1 and -1 gives 0.
    for (const auto& [opacity, alpha] :
         std::vector<std::pair<float, float>>{{0.25f, 0.25f}, {1.5f, 1.0f}, {-1.0f, 0.0f}})
    {
        joystick.SetOpacity(opacity);
        EXPECT_FLOAT_EQ(ring->GetColor().a, alpha) << opacity;
        EXPECT_FLOAT_EQ(knob->GetColor().a, alpha) << opacity;
    }
}

// Where the ring stands before, during and after one press and drag, for each variant.
enum class Variant
{
    Fixed,
    Floating,
    Dynamic,
    // The last three are one class, VariableJoystick, set to each of its modes.
    VariableFixed,
    VariableFloating,
    VariableDynamic,
};

struct VariantCase
{
    const char* name;
    Variant variant;
    // Also the state expected after the release.
    bool shownAtRest;
    // The ring's centre jumps to the point of the press, which makes the press itself a zero
    // input.
    bool movesToTheTouch;
    bool followsTheFinger;
};

class JoystickVariantTest : public JoystickTest, public ::testing::WithParamInterface<VariantCase>
{
protected:
    Joystick& Make(Variant variant)
    {
        switch (variant)
        {
        case Variant::Fixed: return Ready<FixedJoystick>();
        case Variant::Floating: return Ready<FloatingJoystick>();
        case Variant::Dynamic: return Ready<DynamicJoystick>();
        case Variant::VariableFixed: return Variable(JoystickType::Fixed);
        case Variant::VariableFloating: return Variable(JoystickType::Floating);
        case Variant::VariableDynamic: return Variable(JoystickType::Dynamic);
        }
        // The switch has no default, so a compiler can warn about an enumerator left out; this
        // line ends the path for a value outside the enum.
        throw std::logic_error("unknown variant");
    }

    Joystick& Variable(JoystickType type)
    {
        VariableJoystick& joystick = MakeJoystick<VariableJoystick>(RingCentre);
        // The mode is written before Initialize, so the joystick starts in it rather than being
        // switched by SetMode.
        SetField(joystick, "joystickType", type);
        Layout();
        inputCanvas->Initialize();
        Layout();
        return joystick;
    }
};

TEST_P(JoystickVariantTest, TheRingStandsWhereTheVariantPutsIt)
{
    const VariantCase& c = GetParam();
    Joystick& joystick = Make(c.variant);
    EXPECT_EQ(background->GetGameObject().ActiveSelf(), c.shownAtRest) << "at rest";

    // A touch three radii to the right of the ring, then a drag three radii further.
    const engine::Vector2 touch{500.0f, 150.0f};
    driver.Press(touch);
    EXPECT_TRUE(background->GetGameObject().ActiveSelf()) << "shown while pressed";
    const engine::Vector2 ringAtPress = c.movesToTheTouch ? touch : RingCentre;
    ExpectNear(RingOnScreen(), ringAtPress, "ring at the press");
    if (c.movesToTheTouch)
        ExpectNear(joystick.Direction(), {0.0f, 0.0f}, "a press on the ring's centre");
    else
        ExpectNear(joystick.Direction(), {1.0f, 0.0f}, "a press beside the fixed ring");

    // For a fixed ring this is (500, 150), the point already pressed; for a moved ring it is (800,
    // 150), at the screen's edge. Either way the pointer is three radii from where the ring stood
    // at the press, and the input stays at 1.
    driver.MoveTo(ringAtPress + engine::Vector2{300.0f, 0.0f});
    ExpectNear(joystick.Direction(), {1.0f, 0.0f}, "dragged past the ring");
    // Past the move threshold of one radius, a following ring moves by the excess: two radii.
    const engine::Vector2 ringAfterDrag =
        c.followsTheFinger ? ringAtPress + engine::Vector2{2.0f * Radius, 0.0f} : ringAtPress;
    // A following ring goes from x 500 to 700, which leaves the finger at 800 exactly one radius
    // from its centre.
    ExpectNear(RingOnScreen(), ringAfterDrag, "ring after the drag");

    driver.Release(ringAtPress + engine::Vector2{300.0f, 0.0f});
    EXPECT_EQ(background->GetGameObject().ActiveSelf(), c.shownAtRest) << "after release";
    ExpectNear(joystick.Direction(), {0.0f, 0.0f}, "released");
}

// The Variable rows repeat the flags of the plain ones: each mode must act just as the class of
// the same kind.
INSTANTIATE_TEST_SUITE_P(Variants, JoystickVariantTest,
                         ::testing::Values(VariantCase{"Fixed", Variant::Fixed, true, false, false},
                                           VariantCase{"Floating", Variant::Floating, false, true, false},
                                           VariantCase{"Dynamic", Variant::Dynamic, false, true, true},
                                           VariantCase{"VariableFixed", Variant::VariableFixed, true, false, false},
                                           VariantCase{"VariableFloating", Variant::VariableFloating, false, true,
                                                       false},
                                           VariantCase{"VariableDynamic", Variant::VariableDynamic, false, true, true}),
                         [](const ::testing::TestParamInfo<VariantCase>& info)
                         { return std::string(info.param.name); });

TEST_F(JoystickTest, AVariableJoystickSwitchedBackToFixedReturnsItsRing)
{
    VariableJoystick& joystick = MakeJoystick<VariableJoystick>();
    SetField(joystick, "joystickType", JoystickType::Floating);
    Layout();
    inputCanvas->Initialize();
    EXPECT_FALSE(background->GetGameObject().ActiveSelf());
    // Stands in for a touch that left the ring elsewhere, without going through a press and a
    // release.
    background->SetAnchoredPosition({600.0f, 250.0f});
    joystick.SetMode(JoystickType::Fixed);
    Layout();
    EXPECT_TRUE(background->GetGameObject().ActiveSelf());
    // The ring is anchored at the area's lower-left corner, which is the screen's origin, so the
    // anchored (200, 150) is also its place on screen.
    ExpectNear(RingOnScreen(), RingCentre, "back where it stood at Initialize");
}

} // namespace QuorvaneTests
