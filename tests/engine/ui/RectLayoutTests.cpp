/*
 * Checks how anchors, pivot, position and size become a rectangle on the screen, how a canvas
 * scales, and how screen points turn into local ones. Two parameterised tests run tables of cases
 * for placement and scaling; the single tests cover nested parents, moving by the Transform, the
 * edge setters and point conversion. Expected values are in pixels on an 800 x 600 screen, while
 * positions and sizes are in canvas units, which differ once the scale factor is not 1. Changes
 * reach the screen rectangles at the next UpdateLayout.
 */
#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"

#include <ostream>

namespace uitest
{
namespace
{

struct Placement
{
    const char* name;
    // The size is added to the span between the anchors. With equal anchors it is the size itself;
    // with stretched ones a negative size leaves margins.
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected; // on the 800 x 600 screen
};

std::ostream& operator<<(std::ostream& out, const Placement& p)
{
    return out << p.name;
}

class Anchoring : public UiFixture, public ::testing::WithParamInterface<Placement>
{
};

TEST_P(Anchoring, PlacesTheRectangleOnTheScreen)
{
    Canvas& canvas = MakeCanvas("Canvas");
    const Placement& p = GetParam();
    RectTransform& rt = Element("Element", canvas, p.anchorMin, p.anchorMax, p.pivot, p.position, p.size);
    ui.UpdateLayout();
    const Rect r = ScreenRect(rt);
    EXPECT_NEAR(r.x, p.expected.x, 1e-3f);
    EXPECT_NEAR(r.y, p.expected.y, 1e-3f);
    EXPECT_NEAR(r.width, p.expected.width, 1e-3f);
    EXPECT_NEAR(r.height, p.expected.height, 1e-3f);
    // The Transform sits at the pivot, in screen pixels.
    const Vector3 pivot = rt.GetTransform().Position();
    EXPECT_NEAR(pivot.x, r.x + r.width * p.pivot.x, 1e-3f);
    EXPECT_NEAR(pivot.y, r.y + r.height * p.pivot.y, 1e-3f);
}

// In StretchWithMargins the anchors span 800 x 600, and -20 and -40 leave 780 x 560, centred, so
// it starts at (10, 20). In PivotOffCentre the pivot sits at (400, 300): 400 - 0.25 * 100 = 375
// and 300 - 0.75 * 40 = 270. The function at the end names the cases, and gtest wants those names
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Anchoring,
    ::testing::Values(
        Placement{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        Placement{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 530, 100, 50}},
        Placement{"BottomRightPivot", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 30}, {755, 5, 40, 30}},
        Placement{"StretchWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 780, 560}},
        Placement{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 520, 800, 80}},
        Placement{
            "PivotOffCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {100, 40}, {375, 270, 100, 40}}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

TEST_F(UiFixture, NestedRectanglesAnchorToTheirParent)
{
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& panel = Element("Panel", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100});
    // Hangs from the panel's top right corner at (300, 200). The pivot lands at (290, 190), and 50
    // x 20 to the left and below gives (240, 170).
    RectTransform& child = Element("Child", panel, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 20});
    ui.UpdateLayout();
    EXPECT_EQ(ScreenRect(child), Rect(240, 170, 50, 20));
    // Resizing the parent carries anchored children along at the next layout.
    panel.SetSizeDelta({300, 100});
    ui.UpdateLayout();
    // The panel's right edge moved from 300 to 400 and the child with it; its own values were not
    // touched.
    EXPECT_EQ(ScreenRect(child), Rect(340, 170, 50, 20));
}

TEST_F(UiFixture, MovingTheTransformMovesTheAnchoredPosition)
{
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rt = Element("Icon", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    ui.UpdateLayout();
    rt.GetTransform().SetPosition(Vector3{500.0f, 400.0f, 0.0f});
    // Read before any layout: the new position must be turned back into an anchored one at once,
    // (500, 400) less the centre (400, 300). Otherwise the next layout would put the icon back
    // where it was.
    EXPECT_EQ(rt.AnchoredPosition(), Vector2(100.0f, 100.0f));
    ui.UpdateLayout();
    EXPECT_EQ(rt.GetTransform().Position(), Vector3(500.0f, 400.0f, 0.0f));
}

TEST_F(UiFixture, OffsetsAndSizeSettersKeepTheOtherEdges)
{
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rt = Element("Bar", canvas, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 40});
    // The offsets are measured from the two anchors, at x 0 and x 800 on the bottom edge. The bar
    // thus runs from 20 to 800 - 60 = 740, which is 720 wide.
    rt.SetOffsetMin({20, 0});
    rt.SetOffsetMax({-60, 40});
    ui.UpdateLayout();
    EXPECT_EQ(ScreenRect(rt), Rect(20, 0, 720, 40));
    rt.SetSizeWithCurrentAnchors(RectAxis::Vertical, 64);
    // Read without a new layout, so the size setter must show in GetRect straight away.
    EXPECT_FLOAT_EQ(rt.GetRect().height, 64.0f);
}

struct Scaling
{
    const char* name;
    ScaleMode mode;
    ScreenMatchMode match;
    float matchWeight;
    Vector2 reference;
    // The scale factor, in pixels per canvas unit.
    float expected;
};

std::ostream& operator<<(std::ostream& out, const Scaling& s)
{
    return out << s.name;
}

class Scaler : public UiFixture, public ::testing::WithParamInterface<Scaling>
{
};

TEST_P(Scaler, ScalesTheCanvasAgainstTheReferenceResolution)
{
    Canvas& canvas = MakeCanvas("Canvas");
    CanvasScaler& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    const Scaling& s = GetParam();
    scaler.SetUiScaleMode(s.mode);
    scaler.SetMatchMode(s.match);
    scaler.SetMatchWidthOrHeight(s.matchWeight);
    scaler.SetReferenceResolution(s.reference);
    RectTransform& box = Element("Box", canvas, {0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 100});
    ui.UpdateLayout();
    EXPECT_NEAR(canvas.ScaleFactor(), s.expected, 1e-4f);
    const Rect r = ScreenRect(box);
    // Size and position both grow with the factor, while the box keeps its 100 units.
    EXPECT_NEAR(r.width, 100.0f * s.expected, 1e-3f);
    EXPECT_NEAR(r.x, 10.0f * s.expected, 1e-3f);
    // The canvas spans the screen in its own units.
    EXPECT_NEAR(canvas.GetComponent<RectTransform>()->GetRect().width, 800.0f / s.expected, 1e-2f);
}

// The screen is 2 times as wide as 400 and 1 times as high as 600. Halfway the two are blended as
// powers, giving the square root of 2 * 1, not the mean of 1.5. Against 400 x 200 the ratios are 2
// and 3: Expand takes the smaller, Shrink the larger. ConstantPixels ignores its reference.
INSTANTIATE_TEST_SUITE_P(
    Modes, Scaler,
    ::testing::Values(
        Scaling{"ConstantPixels", ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1, 1}, 1.0f},
        Scaling{"MatchWidth", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {400, 600}, 2.0f},
        Scaling{
            "MatchHeight", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, {400, 600}, 1.0f},
        Scaling{"MatchHalfway",
                ScaleMode::ScaleWithScreenSize,
                ScreenMatchMode::MatchWidthOrHeight,
                0.5f,
                {400, 600},
                1.41421356f},
        Scaling{"Expand", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {400, 200}, 2.0f},
        Scaling{"Shrink", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {400, 200}, 3.0f}),
    [](const ::testing::TestParamInfo<Scaling>& info) { return std::string(info.param.name); });

TEST_F(UiFixture, ScreenPointsConvertToLocalPointsThroughTheScaleFactor)
{
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.SetScaleFactor(2.0f);
    RectTransform& ring = Element("Ring", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {80, 80});
    ui.UpdateLayout();
    // The ring's centre is at (200, 200) pixels; 40 pixels right is 20 canvas units.
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(ring, {240.0f, 200.0f}, nullptr, local));
    EXPECT_NEAR(local.x, 20.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    // 80 units at factor 2 are 160 pixels, so the ring covers 120 to 280 on both axes. (270, 130)
    // is near a corner, outside a circle but inside the rectangle; 290 is past the edge.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(ring, {270.0f, 130.0f}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(ring, {290.0f, 200.0f}, nullptr));
    EXPECT_FLOAT_EQ(ring.GetComponentInParent<Canvas>()->ScaleFactor(), 2.0f);
}

} // namespace
} // namespace uitest

namespace uitest
{
namespace
{

TEST_F(UiFixture, ACameraCanvasMeetsPointersInTheScreenPlaneWhateverCameraIsGiven)
{
    GameObject& cam = scene->CreateGameObject("Camera");
    Camera& camera = cam.AddComponent<Camera>();
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    RectTransform& ring = Element("Ring", canvas, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {80, 80});
    ui.UpdateLayout();
    Vector2 local;
    // The camera is passed in here, yet the result matches plain screen pixels: 110 less the
    // ring's centre at 100 is 10.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(ring, {110.0f, 100.0f}, &camera, local));
    EXPECT_NEAR(local.x, 10.0f, 1e-3f);
    int clicks = 0;
    MakeButton("Button", canvas, {0, 0}, {100, 100}, clicks);
    // The same must hold for real pointers, so a click at the middle of the screen finds the
    // button centred on the canvas.
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace uitest
