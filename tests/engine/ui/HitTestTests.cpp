/*
 * Sends simulated presses, drags and clicks at screen positions and checks which control answers
 * when canvases, groups, masks and parents compete for the same pixel. Buttons count their clicks
 * in local integers, and the counts are never reset, so later expectations include earlier clicks.
 * Where the order of events matters, a logging component on a panel records their names instead.
 * Positions are pixels on an 800 x 600 screen with the origin at the bottom left, so an element
 * placed at {0, 0} here is centred on (400, 300).
 */
#include "UiFixture.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEvents.h"

#include <string>
#include <vector>

namespace uitest
{
namespace
{

// Records the pointer events it receives.
class EventLog final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler
{
public:
    // Event names in order of arrival, with a run of drags held as a single entry.
    std::vector<std::string> events;
    Vector2 lastPosition{0.0f};

    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }

private:
    void Note(const char* what, const PointerEventData& e)
    {
        // Repeated drags collapse into one, so expected lists don't depend on how many moves a
        // drag is split into. Other events are added even when they repeat, so a doubled "down"
        // would show up.
        if (events.empty() || events.back() != what || std::string(what) != "drag")
            events.emplace_back(what);
        // Updated for collapsed drags too, so it holds the position of the very last event.
        lastPosition = e.position;
    }
};

TEST_F(UiFixture, AButtonBehindAnotherIsNotClicked)
{
    Canvas& canvas = MakeCanvas("Canvas");
    int behind = 0, front = 0;
    // Behind spans x 300 to 500 and Front 350 to 550. Thus 420 lies in both and 320 in Behind
    // alone; Front is created later and so lies on top.
    MakeButton("Behind", canvas, {0, 0}, {200, 100}, behind);
    MakeButton("Front", canvas, {50, 0}, {200, 100}, front);
    driver.ClickAt({420.0f, 300.0f}); // where both overlap
    EXPECT_EQ(front, 1);
    EXPECT_EQ(behind, 0);
    driver.ClickAt({320.0f, 300.0f}); // only the one behind
    EXPECT_EQ(behind, 1);
    EXPECT_EQ(front, 1);
}

TEST_F(UiFixture, AClickByPathReachesTheButton)
{
    Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    RectTransform& panel = Box("Panel", canvas, {-200, 100}, {300, 200});
    MakeButton("Ok", panel, {0, -50}, {120, 40}, clicks);
    driver.Click("Canvas/Panel/Ok");
    EXPECT_EQ(clicks, 1);
    // A path that leads to no object throws instead of quietly clicking nothing, so a misspelt
    // path can't let a test pass.
    EXPECT_THROW(driver.Click("Canvas/Panel/Cancel"), std::invalid_argument);
}

TEST_F(UiFixture, TheCanvasWithTheHigherOrderIsOnTop)
{
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 5);
    int lowClicks = 0, highClicks = 0;
    MakeButton("Under", low, {0, 0}, {100, 100}, lowClicks);
    MakeButton("Over", high, {0, 0}, {100, 100}, highClicks);
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    // Changing the order at run time must affect the very next click, without the test asking for
    // a layout first.
    high.SetSortingOrder(-1);
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(lowClicks, 1);
    // Of two canvases of the same order the later one is drawn over the earlier: it takes the touch.
    high.SetSortingOrder(0);
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(highClicks, 2);
    EXPECT_EQ(lowClicks, 1);
}

TEST_F(UiFixture, NestedCanvasGroupsThatDoNotBlockRaycastsLetTouchesThrough)
{
    Canvas& canvas = MakeCanvas("Canvas");
    int under = 0, inner = 0;
    MakeButton("Under", canvas, {0, 0}, {300, 300}, under);
    // Outer and Middle stretch over the whole canvas and carry no graphic, so they catch no touch
    // themselves; just the two buttons compete at the centre.
    RectTransform& outer = Element("Outer", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    CanvasGroup& outerGroup = outer.GetGameObject().AddComponent<CanvasGroup>();
    RectTransform& middle = Element("Middle", outer, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    CanvasGroup& middleGroup = middle.GetGameObject().AddComponent<CanvasGroup>();
    MakeButton("Inner", middle, {0, 0}, {100, 100}, inner);

    // The touch falls through Inner to Under although Middle's own group still blocks: the setting
    // of a parent group reaches down through nested ones.
    outerGroup.SetBlocksRaycasts(false);
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(inner, 0) << "the outer group lets touches through everything under it";
    EXPECT_EQ(under, 1);

    middleGroup.SetIgnoreParentGroups(true);
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(inner, 1) << "a group that ignores its parents blocks again";

    // Back to inheriting, now with the roles swapped: the outer group blocks and the middle one
    // does not. One group in the chain that lets touches through is enough.
    middleGroup.SetIgnoreParentGroups(false);
    outerGroup.SetBlocksRaycasts(true);
    middleGroup.SetBlocksRaycasts(false);
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(under, 2);
}

TEST_F(UiFixture, ANonInteractableGroupStillCatchesTheTouchButNothingClicks)
{
    Canvas& canvas = MakeCanvas("Canvas");
    int under = 0, inner = 0;
    MakeButton("Under", canvas, {0, 0}, {300, 300}, under);
    RectTransform& window = Box("Window", canvas, {0, 0}, {200, 200});
    // Interactable and blocking are separate settings. The window still takes the touch, so Under
    // gets nothing, while Inner is hit but may not click.
    window.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    Button& b = MakeButton("Inner", window, {0, 0}, {100, 100}, inner);
    // The button itself was never switched off; its answer takes the group above it into account.
    EXPECT_FALSE(b.IsInteractable());
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(under, 0);
}

TEST_F(UiFixture, ASwitchedOffRaycasterLetsTouchesPassToTheCanvasBelow)
{
    Canvas& below = MakeCanvas("Below", 0);
    Canvas& joystick = MakeCanvas("Joystick", 10);
    int belowClicks = 0, stickClicks = 0;
    MakeButton("Map", below, {0, 0}, {100, 100}, belowClicks);
    MakeButton("Stick", joystick, {0, 0}, {400, 400}, stickClicks);
    // Switches off hit testing for this canvas alone, not the canvas itself. Stick, 400 wide and
    // higher in order, would otherwise cover Map completely.
    joystick.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(stickClicks, 0);
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(UiFixture, ASwitchedOffCanvasHidesAndStopsHitsButItsObjectsStayActive)
{
    Canvas& root = MakeCanvas("Main");
    RectTransform& screen = Element("Screen", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // A canvas inside a canvas, with its own raycaster, so this part of the screen can be switched
    // off without touching the root.
    Canvas& nested = screen.GetGameObject().AddComponent<Canvas>();
    screen.GetGameObject().AddComponent<GraphicRaycaster>();
    int clicks = 0;
    Button& button = MakeButton("Button", screen, {0, 0}, {100, 100}, clicks);
    ui.UpdateLayout();
    // Taken after a layout, as a baseline: the button has one graphic, so hiding the nested canvas
    // must lower the count by exactly one.
    const int drawn = ui.DrawnGraphicCount();

    nested.SetEnabled(false);
    ui.UpdateLayout();
    EXPECT_EQ(ui.DrawnGraphicCount(), drawn - 1);
    // Disabling the canvas component doesn't deactivate the object or its children, so the
    // button's own state stays as it was.
    EXPECT_TRUE(button.IsActiveAndEnabled());
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(clicks, 0);

    nested.SetEnabled(true);
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, AMaskClipsHitsToItsRectangle)
{
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& view = Box("View", canvas, {0, 0}, {200, 100});
    view.GetGameObject().AddComponent<Mask>();
    int clicks = 0;
    // The view covers y 250 to 350 and the row 330 to 390, which leaves 330 to 350 visible. 340
    // therefore clicks, while 370 lies inside the row but is cut off by the mask.
    MakeButton("Row", view, {0, 60}, {180, 60}, clicks); // its top half lies outside the view
    driver.ClickAt({400.0f, 340.0f});
    EXPECT_EQ(clicks, 1);
    driver.ClickAt({400.0f, 370.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, GraphicsThatAreNoRaycastTargetsLetTouchesThrough)
{
    Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button& b = MakeButton("Button", canvas, {0, 0}, {100, 100}, clicks);
    // Two covers over the same point: a child of the button and a later sibling of it. Left as
    // raycast targets, the glass would take the touch away from the button.
    Box("Label", b, {0, 0}, {100, 100}).GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    Box("Glass", canvas, {0, 0}, {300, 300}).GetGameObject().GetComponent<Image>()->SetRaycastTarget(false);
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, ATouchOnAChildGoesToTheParentThatHandlesIt)
{
    Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button& b = MakeButton("Button", canvas, {0, 0}, {200, 80}, clicks);
    // The icon spans x 320 to 360, so the touch at 340 lands on its image. It has no handler of
    // its own, and the event goes up to the button.
    Box("Icon", b, {-60, 0}, {40, 40});
    driver.ClickAt({340.0f, 300.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, AClickNeedsThePointerToComeUpOnWhatWentDown)
{
    Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    MakeButton("Button", canvas, {0, 0}, {100, 100}, clicks);
    driver.Press({400.0f, 300.0f});
    driver.MoveTo({405.0f, 300.0f});
    // The button ends at x 450. The move to 405 stays on it, the release at 600 does not, so down
    // and up land on different things and no click follows.
    driver.Release({600.0f, 300.0f});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, ANonInteractableButtonDoesNotClick)
{
    Canvas& canvas = MakeCanvas("Canvas");
    int clicks = 0;
    Button& b = MakeButton("Button", canvas, {0, 0}, {100, 100}, clicks);
    b.SetInteractable(false);
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(clicks, 0);
    b.SetInteractable(true);
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, DownDragAndUpReachTheHandlerInOrder)
{
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& pad = Box("Pad", canvas, {0, 0}, {300, 300});
    EventLog& log = pad.GetGameObject().AddComponent<EventLog>();
    // Moves 60 pixels to the right in 6 steps and ends at x 460; the log shows the several moves
    // as one "drag".
    driver.DragAt({400.0f, 300.0f}, {60.0f, 0.0f}, 6);
    // What was dragged was also pressed, so the click still comes (with `dragging` set), then the drag ends.
    const std::vector<std::string> expected{"down", "begin", "drag", "up", "click", "end"};
    EXPECT_EQ(log.events, expected);
    EXPECT_EQ(log.lastPosition, Vector2(460.0f, 300.0f));
}

TEST_F(UiFixture, ASmallWiggleIsStillAClick)
{
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& pad = Box("Pad", canvas, {0, 0}, {300, 300});
    EventLog& log = pad.GetGameObject().AddComponent<EventLog>();
    // 4 across and 3 up make 5 pixels in all, too short to begin a drag, so neither "begin" nor
    // "end" appears.
    driver.DragAt({400.0f, 300.0f}, {4.0f, 3.0f}, 2);
    const std::vector<std::string> expected{"down", "up", "click"};
    EXPECT_EQ(log.events, expected);
}

TEST_F(UiFixture, DraggingWhatHoldsAButtonCancelsTheButtonsClick)
{
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& list = Box("List", canvas, {0, 0}, {300, 300});
    EventLog& log = list.GetGameObject().AddComponent<EventLog>();
    int clicks = 0;
    Button& row = MakeButton("Row", list, {0, 0}, {280, 60}, clicks);
    // The press lands on the row, which handles clicks but not drags, so the drag goes to the list
    // around it. As the pressed and the dragged objects differ, the press is called off.
    driver.DragAt({400.0f, 300.0f}, {0.0f, 80.0f}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(row.IsPressed());
    // No "down" or "up" for the list: the button below the pointer took the press. Compare the pad
    // above, which was pressed and dragged itself and did get its click.
    const std::vector<std::string> expected{"begin", "drag", "end"};
    EXPECT_EQ(log.events, expected);
}

TEST_F(UiFixture, TwoFingersWorkTwoControls)
{
    Canvas& canvas = MakeCanvas("Canvas");
    int left = 0, right = 0;
    MakeButton("Left", canvas, {-200, 0}, {100, 100}, left);
    MakeButton("Right", canvas, {200, 0}, {100, 100}, right);
    // The second argument tells the fingers apart. Both are down at once before either is lifted,
    // so each pointer must remember its own pressed object.
    driver.Press({200.0f, 300.0f}, 0);
    driver.Press({600.0f, 300.0f}, 1);
    driver.Release({200.0f, 300.0f}, 0);
    driver.Release({600.0f, 300.0f}, 1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
}

} // namespace
} // namespace uitest

namespace uitest
{
namespace
{

TEST_F(UiFixture, AWorldCanvasIsHitThroughTheMainCamera)
{
    GameObject& cam = scene->CreateGameObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    GameObject& sign = scene->CreateGameObject("Sign");
    sign.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    // At 0.01 the 400 x 200 canvas becomes 4 x 2 world units, 10 units in front of a camera at the
    // origin.
    sign.GetTransform().SetLocalScale(Vector3{0.01f});
    sign.AddComponent<RectTransform>().SetSizeDelta({400, 200});
    sign.AddComponent<Canvas>().SetRenderMode(RenderMode::WorldSpace);
    sign.AddComponent<GraphicRaycaster>();
    int clicks = 0;
    RectTransform& button =
        Element("Buy", *sign.GetComponent<RectTransform>(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    button.GetGameObject().AddComponent<Image>();
    button.GetGameObject().AddComponent<Button>().onClick.Subscribe([&clicks] { ++clicks; });

    // The sign lies on the camera's axis, so its centre projects to the middle of the screen.
    const Vector2 centre = driver.ScreenCenter("Sign/Buy");
    EXPECT_NEAR(centre.x, 400.0f, 0.01f);
    EXPECT_NEAR(centre.y, 300.0f, 0.01f);
    driver.Click("Sign/Buy");
    EXPECT_EQ(clicks, 1);
    driver.ClickAt({20.0f, 20.0f});
    EXPECT_EQ(clicks, 1) << "the sign covers only the middle of the view";
    // Turned away from the camera, its back takes no hits.
    sign.GetTransform().SetRotation(Quat::Euler(0.0f, 180.0f, 0.0f));
    driver.ClickAt({400.0f, 300.0f});
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace uitest
