/*
 * Puts children under a panel with a layout group, runs one layout pass and compares the resulting
 * screen rectangles with sums worked out by hand. The fixture places the panel at a known spot and
 * makes children whose preferred sizes come from a LayoutElement. Positions are valid only after
 * UpdateLayout, so the tests call it after the last change and before reading. Rows are filled
 * from the top while y grows upwards, so later rows have smaller y.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace uitest
{
namespace
{

class LayoutTest : public UiFixture
{
protected:
    LayoutTest()
    {
        canvas = &MakeCanvas("Canvas");
        // Anchors and pivot at the bottom left make the position the panel's lower left corner in
        // pixels, so it covers x 100 to 400 and y 100 to 300 in the sums below.
        panel = &Element("Panel", *canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 200});
    }

    // A preferred size of -1 leaves that axis unset. The anchors are at the panel's centre, so a
    // child the group doesn't place stays in the middle.
    RectTransform& Child(const char* name, Vector2 size, float preferredWidth = -1, float preferredHeight = -1)
    {
        RectTransform& rt = Element(name, *panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        LayoutElement& e = rt.GetGameObject().AddComponent<LayoutElement>();
        e.SetPreferredWidth(preferredWidth);
        e.SetPreferredHeight(preferredHeight);
        return rt;
    }

    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(LayoutTest, AVerticalGroupStacksChildrenTopDownWithSpacingAndPadding)
{
    VerticalLayoutGroup& group = panel->GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding(RectOffset{10, 10, 5, 5});
    group.SetSpacing(4);
    group.SetChildControl(true, true);
    group.SetChildForceExpand(true, false);
    // The width is 300 - 10 - 10 = 280. A starts 5 below the top: 300 - 5 - 40 = 255; B follows
    // after the spacing: 255 - 4 - 30 = 221.
    RectTransform& a = Child("A", {0, 0}, -1, 40);
    RectTransform& b = Child("B", {0, 0}, -1, 30);
    ui.UpdateLayout();
    // Panel spans x 100..400, y 100..300; rows from the top.
    EXPECT_EQ(ScreenRect(a), Rect(110, 255, 280, 40));
    EXPECT_EQ(ScreenRect(b), Rect(110, 221, 280, 30));
}

TEST_F(LayoutTest, FlexibleChildrenShareTheSurplus)
{
    HorizontalLayoutGroup& group = panel->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetChildControl(true, true);
    group.SetChildForceExpand(false, true);
    RectTransform& a = Child("A", {0, 0}, 50, -1);
    RectTransform& b = Child("B", {0, 0}, 50, -1);
    // Both ask for 50, which leaves 300 - 100 = 200 over. Only B is flexible, so it takes all of
    // it and ends at 250. Forced expansion has to be off for the width, or A would get a share
    // too.
    b.GetComponent<LayoutElement>()->SetFlexibleWidth(1);
    ui.UpdateLayout();
    EXPECT_EQ(ScreenRect(a), Rect(100, 100, 50, 200));
    EXPECT_EQ(ScreenRect(b), Rect(150, 100, 250, 200));
}

TEST_F(LayoutTest, WithoutControlChildrenKeepTheirSizeAndAlign)
{
    HorizontalLayoutGroup& group = panel->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetChildControl(false, false);
    group.SetChildForceExpand(false, false);
    group.SetSpacing(10);
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    // The widths add up to 60 + 10 + 80 = 150, and B starts at 175 + 60 + 10 = 245. Vertically
    // each is centred on y 200 by its own height, giving 180 and 190.
    RectTransform& a = Child("A", {60, 40});
    RectTransform& b = Child("B", {80, 20});
    ui.UpdateLayout();
    // 150 wide in all, centred in 300: from x 175.
    EXPECT_EQ(ScreenRect(a), Rect(175, 180, 60, 40));
    EXPECT_EQ(ScreenRect(b), Rect(245, 190, 80, 20));
}

TEST_F(LayoutTest, ChildrenTakenOutOfLayoutOrInactiveAreSkipped)
{
    VerticalLayoutGroup& group = panel->GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildControl(false, false);
    group.SetChildForceExpand(false, false);
    RectTransform& hidden = Child("Hidden", {50, 50});
    hidden.GetGameObject().SetActive(false);
    RectTransform& free = Child("Free", {50, 50});
    free.GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    // Row is the third child but lands in the first place, at 300 - 50 = 250 from the bottom.
    // Neither skipped child leaves a gap.
    RectTransform& row = Child("Row", {50, 50});
    ui.UpdateLayout();
    EXPECT_EQ(ScreenRect(row), Rect(100, 250, 50, 50));
    EXPECT_EQ(ScreenRect(free), Rect(225, 175, 50, 50)) << "stays where its own anchors put it";
}

TEST_F(LayoutTest, AGridFillsRowsFromItsCorner)
{
    GridLayoutGroup& grid = panel->GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({0, 10});
    grid.SetConstraint(GridConstraint::FixedColumnCount, 2);
    // The size of 1 x 1 must not matter, since the grid sets the cell size itself.
    RectTransform& c0 = Child("C0", {1, 1});
    RectTransform& c1 = Child("C1", {1, 1});
    RectTransform& c2 = Child("C2", {1, 1});
    ui.UpdateLayout();
    EXPECT_EQ(ScreenRect(c0), Rect(100, 250, 100, 50));
    EXPECT_EQ(ScreenRect(c1), Rect(200, 250, 100, 50));
    // The third child wraps to the second row: 250 - 10 - 50 = 190.
    EXPECT_EQ(ScreenRect(c2), Rect(100, 190, 100, 50));
    grid.SetStartCorner(GridCorner::LowerRight);
    ui.UpdateLayout();
    // The corner is that of the block of cells, not of the panel. Two columns and two rows cover x
    // 100 to 300 and y 190 to 300, so the lower right cell starts at (200, 190).
    EXPECT_EQ(ScreenRect(c0), Rect(200, 190, 100, 50));
}

TEST_F(LayoutTest, AContentSizeFitterGrowsTheContentWithItsRows)
{
    VerticalLayoutGroup& group = panel->GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildControl(true, true);
    ContentSizeFitter& fitter = panel->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(FitMode::PreferredSize);
    for (const char* name : {"R0", "R1", "R2", "R3"})
        Child(name, {0, 0}, -1, 60);
    ui.UpdateLayout();
    // Four rows and the three gaps between them make 270, more than the 200 the panel began with.
    EXPECT_FLOAT_EQ(panel->GetRect().height, 4 * 60 + 3 * 10);
}

} // namespace
} // namespace uitest
