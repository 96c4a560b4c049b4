/*
 * Checks that incremental layout touches just the elements a change affects and still ends with
 * the same rectangles as a full layout. The fixture builds a canvas whose parts do not influence
 * one another, so work spilling from one part into another shows up. The main test applies a table
 * of changes in sequence, compares layout counters from before and after, then forces a full
 * layout and compares rectangles and drawn graphics. The remaining tests cover raycasts after a
 * text has grown and the text's preferred width.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <functional>
#include <map>
#include <set>

namespace uitest
{
namespace
{

// A canvas of independent parts:
//   Bar (horizontal group): Label (text), Badge (image, preferred width 50)
//   Panel (plain): Inner (image, stretched)
//   List (vertical group, sized to its rows): Row0, Row1, Row2 (preferred height 20)
//   Lone (image)
class DirtyLayoutTest : public UiFixture
{
public:
    using UiFixture::input;

    DirtyLayoutTest()
    {
        canvas = &MakeCanvas("Canvas");
        RectTransform& bar = Element("Bar", *canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40});
        // Without forced expansion the children keep their preferred widths, so the badge sits
        // right after the label and is pushed along when the text grows.
        bar.GetGameObject().AddComponent<HorizontalLayoutGroup>().SetChildForceExpand(false, false);
        label = &Element("Label", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10})
                     .GetGameObject()
                     .AddComponent<Text>();
        label->SetText("Gold");
        label->SetFontSize(20);
        RectTransform& badge = Box("Badge", bar, {0, 0}, {10, 10});
        badge.GetGameObject().AddComponent<LayoutElement>().SetPreferredWidth(50);

        RectTransform& panel = Element("Panel", *canvas, {0, 0}, {0, 0}, {0, 0}, {20, 20}, {200, 100});
        // Stretched to the panel less 10 each way, so it is 190 by 90 in a panel of 200 by 100 and
        // must be laid out again whenever the panel's size changes.
        RectTransform& inner = Element("Inner", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10});
        inner.GetGameObject().AddComponent<Image>();

        RectTransform& list = Element("List", *canvas, {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {150, 10});
        auto& column = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
        column.SetChildForceExpand(true, false);
        // The fitter replaces the height of 10 given above with what the rows ask for, so a change
        // to one row reaches the list's own rectangle.
        list.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        for (const char* name : {"Row0", "Row1", "Row2"})
            Box(name, list, {0, 0}, {10, 10}).GetGameObject().AddComponent<LayoutElement>().SetPreferredHeight(20);

        Box("Lone", *canvas, {0, 0}, {30, 30});
        // Settles the initial layout, so that the table's first row, which changes nothing, can
        // expect no element to be laid out.
        ui.UpdateLayout();
    }

    // The path is relative to the canvas and follows the hierarchy as it is now: the inner image
    // is "Panel/Inner" until a change moves it, then "Bar/Inner".
    RectTransform& Named(const std::string& path) const
    {
        Transform* t = canvas->GetTransform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t->GetGameObject().GetComponent<RectTransform>();
    }

    // Takes a snapshot of the running layout counters; only the difference between two snapshots
    // means anything. Results are keyed by bare name, so names must be unique across the whole
    // canvas.
    std::map<std::string, int> Counts() const
    {
        std::map<std::string, int> counts;
        std::vector<GameObject*> tree;
        canvas->GetTransform().CollectTree(tree);
        for (GameObject* go : tree)
            if (RectTransform* rt = go->GetComponent<RectTransform>())
                counts[go->Name()] = rt->LayoutCount();
        return counts;
    }

    // Inactive elements are left out, so a deactivated row's leftover rectangle is not compared.
    std::map<std::string, Rect> Rects() const
    {
        std::map<std::string, Rect> rects;
        std::vector<GameObject*> tree;
        canvas->GetTransform().CollectTree(tree);
        for (GameObject* go : tree)
            if (RectTransform* rt = go->GetComponent<RectTransform>(); rt && go->ActiveInHierarchy())
                rects[go->Name()] = ScreenRect(*rt);
        return rects;
    }

    Canvas* canvas = nullptr;
    Text* label = nullptr;
};

struct Change
{
    const char* name;
    std::function<void(DirtyLayoutTest&)> make;
    std::set<std::string> laidOut; // the elements laid out again, and no others
};

// Has to list each element the constructor creates, the canvas included; an element added there
// must be added here or the screen size case fails.
const std::set<std::string> Everything{"Canvas", "Bar",  "Label", "Badge", "Panel", "Inner",
                                       "List",   "Row0", "Row1",  "Row2",  "Lone"};

TEST_F(DirtyLayoutTest, EachChangeLaysOutItsSubtreeAndLayoutParentsOnlyAndMatchesAFullLayout)
{
    // Changes accumulate from row to row, so reordering them alters what later rows mean. A change
    // inside a layout group draws in the group and its other active children, since any of them
    // may shift. A plain parent is not drawn in: the panel is missing from the sets where the
    // inner image leaves it or returns.
    const std::vector<Change> changes{
        {"nothing", [](DirtyLayoutTest&) {}, {}},
        {"a text", [](DirtyLayoutTest& f) { f.label->SetText("Gold and silver"); }, {"Bar", "Label", "Badge"}},
        {"a text's size", [](DirtyLayoutTest& f) { f.label->SetFontSize(30); }, {"Bar", "Label", "Badge"}},
        {"the same text again", [](DirtyLayoutTest& f) { f.label->SetText(f.label->GetText()); }, {}},
        {"a layout element's size",
         [](DirtyLayoutTest& f) { f.Named("Bar/Badge").GetComponent<LayoutElement>()->SetPreferredWidth(80); },
         {"Bar", "Label", "Badge"}},
        {"a rectangle's size",
         [](DirtyLayoutTest& f) {
             f.Named("Panel").SetSizeDelta({240, 120});
         },
         {"Panel", "Inner"}},
        {"the same size again",
         [](DirtyLayoutTest& f) {
             // Expects no layout only because the row before has already set this size.
             f.Named("Panel").SetSizeDelta({240, 120});
         },
         {}},
        {"anchors",
         [](DirtyLayoutTest& f) {
             f.Named("Panel").SetAnchorMin({0.1f, 0});
         },
         {"Panel", "Inner"}},
        {"a pivot",
         [](DirtyLayoutTest& f) {
             // Nothing lies under the inner image and its parent is no layout group, so it is the
             // only one affected.
             f.Named("Panel/Inner").SetPivot({0, 0});
         },
         {"Inner"}},
        {"the transform moved directly",
         [](DirtyLayoutTest& f) {
             // Bypasses the rectangle's own setters; the change has to be noticed from the
             // transform.
             f.Named("Panel").GetTransform().SetLocalPosition({300, 200, 0});
         },
         {"Panel", "Inner"}},
        {"a group's spacing",
         [](DirtyLayoutTest& f) { f.Named("List").GetComponent<VerticalLayoutGroup>()->SetSpacing(6); },
         {"List", "Row0", "Row1", "Row2"}},
        {"a row in a group resized",
         [](DirtyLayoutTest& f) { f.Named("List/Row1").GetComponent<LayoutElement>()->SetPreferredHeight(35); },
         {"List", "Row0", "Row1", "Row2"}},
        {"a row deactivated",
         [](DirtyLayoutTest& f) { f.Named("List/Row1").GetGameObject().SetActive(false); },
         {"List", "Row0", "Row2"}},
        {"a row activated again",
         [](DirtyLayoutTest& f) { f.Named("List/Row1").GetGameObject().SetActive(true); },
         {"List", "Row0", "Row1", "Row2"}},
        {"a layout element switched off",
         [](DirtyLayoutTest& f) { f.Named("Bar/Badge").GetComponent<LayoutElement>()->SetEnabled(false); },
         {"Bar", "Label", "Badge"}},
        {"a graphic switched off",
         [](DirtyLayoutTest& f) { f.Named("Lone").GetComponent<Image>()->SetEnabled(false); },
         {"Lone"}},
        {"a canvas group's alpha",
         [](DirtyLayoutTest& f) { f.Named("Panel").GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f); },
         {"Panel", "Inner"}},
        {"a child moved into a group",
         [](DirtyLayoutTest& f) { f.Named("Panel/Inner").GetTransform().SetParent(&f.Named("Bar").GetTransform()); },
         {"Bar", "Label", "Badge", "Inner"}},
        {"a child moved out of a group",
         [](DirtyLayoutTest& f) { f.Named("Bar/Inner").GetTransform().SetParent(&f.Named("Panel").GetTransform()); },
         {"Bar", "Label", "Badge", "Inner"}},
        {"sibling order in a group",
         [](DirtyLayoutTest& f) { f.Named("List/Row2").GetTransform().SetAsFirstSibling(); },
         {"List", "Row0", "Row1", "Row2"}},
        {"the screen size",
         [](DirtyLayoutTest& f) {
             // The input member is reachable here only through the fixture's public using
             // declaration.
             f.input.OnScreenChanged(ScreenInfo{1024, 768, 96.0f});
         },
         Everything},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.name);
        // Taken afresh for each change, because the full layout that ended the previous round has
        // raised the counters too.
        const std::map<std::string, int> before = Counts();
        change.make(*this);
        ui.UpdateLayout();
        const std::map<std::string, int> after = Counts();
        std::set<std::string> laidOut;
        for (const auto& [name, count] : after)
        {
            const auto was = before.find(name);
            // A name missing from the first snapshot counts as laid out, so an element that has
            // only just appeared is not overlooked.
            if (was == before.end() || count != was->second)
                laidOut.insert(name);
        }
        // Comparing whole sets catches needless layouts as well as forgotten ones.
        EXPECT_EQ(laidOut, change.laidOut);

        // The incremental result is what a full layout of the same tree gives.
        const std::map<std::string, Rect> incremental = Rects();
        // Read before the forced layout, which would otherwise replace the incremental count with
        // its own.
        const int drawn = ui.DrawnGraphicCount();
        ui.ForceFullLayout();
        EXPECT_EQ(incremental, Rects());
        EXPECT_EQ(drawn, ui.DrawnGraphicCount());
    }
}

TEST_F(DirtyLayoutTest, ATextChangeIsSeenByHitsAtOnce)
{
    // The badge moves right when the label before it grows; a hit at its new place finds it next frame.
    const Rect before = ScreenRect(Named("Bar/Badge"));
    label->SetText("Gold, silver and copper");
    t.Step(1);
    const Rect after = ScreenRect(Named("Bar/Badge"));
    // Requires the badge to have moved by more than its own width. Otherwise its old centre could
    // still lie inside it and the last check would prove nothing.
    ASSERT_GT(after.x, before.x + before.width);
    RaycastResult hit;
    ASSERT_TRUE(ui.Raycast(after.Center(), hit));
    EXPECT_EQ(hit.gameObject, &Named("Bar/Badge").GetGameObject());
    // The longer label may now cover the old place, so a hit there is allowed as long as it is not
    // the badge.
    EXPECT_FALSE(ui.Raycast(before.Center(), hit) && hit.gameObject == &Named("Bar/Badge").GetGameObject());
}

TEST_F(DirtyLayoutTest, ATextMeasuresAgainOnlyWhenItChanges)
{
    const float width = label->PreferredWidth();
    EXPECT_EQ(label->PreferredWidth(), width);
    label->SetText("Gold!");
    EXPECT_GT(label->PreferredWidth(), width);
    label->SetText("Gold");
    // Going back to the first text must give exactly the first width, so a width kept from "Gold!"
    // would show here.
    EXPECT_EQ(label->PreferredWidth(), width);
    label->SetFontSize(40);
    // The size goes from 20 to 40, so the width should double; the half pixel leaves room for
    // rounding in the glyph widths.
    EXPECT_NEAR(label->PreferredWidth(), width * 2.0f, 0.5f);
}

} // namespace
} // namespace uitest
