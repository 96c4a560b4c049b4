/*
 * Checks that pointer raycasts keep up with a canvas's transform. The fixture builds a world-space
 * sign under a cart and a screen canvas, then lays them out once. The first test runs a table of
 * moves in sequence on one scene, comparing the point the camera projects for the sign with what a
 * raycast finds after one frame. The second displaces the screen canvas and expects the next frame
 * to restore it.
 */
#include "UiFixture.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"

#include <functional>
#include <vector>

namespace uitest
{
namespace
{

// A world sign carried by a cart, seen by the main camera, and a screen canvas beside it. A canvas learns that it
// moved from its transform; whatever moved it, its pointer hits follow at the next layout.
class CanvasMoveTest : public UiFixture
{
public:
    CanvasMoveTest()
    {
        GameObject& cam = scene->CreateGameObject("Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<Camera>();
        cart = &scene->CreateGameObject("Cart");
        cart->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
        GameObject& sign = scene->CreateGameObject("Sign", &cart->GetTransform());
        // At this scale the 200 by 100 rectangle is 2 by 1 world units, small enough to move clear
        // of its old place on the screen.
        sign.GetTransform().SetLocalScale(Vector3{0.01f});
        sign.AddComponent<RectTransform>().SetSizeDelta({200, 100});
        sign.AddComponent<Canvas>().SetRenderMode(RenderMode::WorldSpace);
        sign.AddComponent<GraphicRaycaster>();
        RectTransform& board =
            Element("Board", *sign.GetComponent<RectTransform>(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        board.GetGameObject().AddComponent<Image>();
        this->sign = &sign;

        screen = &MakeCanvas("Hud");
        Box("Button", *screen, {0, 0}, {100, 100});
        // Laying out here lets the second test read the screen canvas's middle before any frame
        // has run.
        ui.UpdateLayout();
    }

    // The sign's middle on the screen, where it stands now.
    Vector2 SignOnScreen() const { return Vector2{camera->WorldToScreenPoint(sign->GetTransform().Position())}; }

    // The name is compared only after a successful raycast, so hit is not read on a miss.
    bool Hits(const Vector2& point, const char* name)
    {
        RaycastResult hit;
        return ui.Raycast(point, hit) && hit.gameObject->Name() == name;
    }

    Camera* camera = nullptr;
    GameObject* cart = nullptr;
    GameObject* sign = nullptr;
    Canvas* screen = nullptr;
};

struct Move
{
    const char* name;
    // Takes the fixture as an argument, which is why the fixture's members are public: protected
    // ones could not be reached through a CanvasMoveTest reference from a test body.
    std::function<void(CanvasMoveTest&)> make;
};

TEST_F(CanvasMoveTest, ACanvasMovedByItselfOrAnAncestorIsHitWhereItNowStands)
{
    GameObject* other = &scene->CreateGameObject("Barrow");
    other->GetTransform().SetPosition({-2.0f, -1.0f, 12.0f});
    // The moves build on one another, so their order matters: the sign's own step is taken under a
    // cart already turned, and the last two rows need the sign to be on the barrow.
    const std::vector<Move> moves{
        {"the cart moves",
         [](CanvasMoveTest& f) {
             f.cart->GetTransform().SetPosition({3.0f, 0.5f, 10.0f});
         }},
        {"the cart turns",
         [](CanvasMoveTest& f) { f.cart->GetTransform().SetRotation(Quat::Euler(0.0f, 0.0f, 90.0f)); }},
        {"the sign itself moves",
         [](CanvasMoveTest& f) {
             f.sign->GetTransform().SetLocalPosition({-1, 0, 0});
         }},
        {"the sign goes onto another carrier",
         [other](CanvasMoveTest& f) { f.sign->GetTransform().SetParent(&other->GetTransform(), false); }},
        {"its new carrier moves",
         [other](CanvasMoveTest&) {
             other->GetTransform().SetPosition({2.0f, 1.0f, 9.0f});
         }},
        {"moved away and back within the frame",
         [other](CanvasMoveTest&)
         {
             other->GetTransform().SetPosition({50.0f, 0.0f, 9.0f});
             other->GetTransform().SetPosition({2.0f, 1.0f, 9.0f});
         }},
    };
    for (const Move& move : moves)
    {
        SCOPED_TRACE(move.name);
        const Vector2 before = SignOnScreen();
        move.make(*this);
        // Taken from the transform before the frame runs, so the expected point does not depend on
        // the layout under test.
        const Vector2 after = SignOnScreen();
        t.Step(1);
        EXPECT_TRUE(Hits(after, "Board"));
        // The old point is checked only when the sign has clearly left it. Turning the cart leaves
        // the sign's middle in place, as does moving away and back, so there the distance is about
        // zero and the old point must still hit.
        if (glm::distance(before, after) > 150.0f)
        {
            EXPECT_FALSE(Hits(before, "Board"));
        }
    }
}

TEST_F(CanvasMoveTest, AScreenCanvasMovedByHandOrWithItsParentIsPutBackOnTheScreen)
{
    GameObject& holder = scene->CreateGameObject("Holder");
    Canvas& side = MakeCanvas("Side");
    RectTransform& spare = Box("Spare", side, {0, 200}, {20, 20});
    const Vector3 middle = screen->GetTransform().Position();
    screen->GetTransform().SetPosition({100.0f, 50.0f, 0.0f});
    t.Step(1);
    EXPECT_EQ(screen->GetTransform().Position(), middle);
    EXPECT_TRUE(Hits({400.0f, 300.0f}, "Button"));

    screen->GetTransform().SetParent(&holder.GetTransform());
    t.Step(1);
    // The holder moves in a frame whose hierarchy changes elsewhere in the UI, which collects every canvas anyway.
    holder.GetTransform().SetPosition({-300.0f, 10.0f, 0.0f});
    // Both the offset and the doubled scale have to be cancelled in the canvas's own transform,
    // hence the tolerances below in place of the exact comparison above.
    holder.GetTransform().SetLocalScale(Vector3{2.0f});
    spare.GetTransform().SetParent(&screen->GetTransform(), false);
    t.Step(1);
    EXPECT_NEAR(glm::distance(screen->GetTransform().Position(), middle), 0.0f, 1e-3f);
    EXPECT_NEAR(screen->GetTransform().LossyScale().x, 1.0f, 1e-5f);
    EXPECT_TRUE(Hits({400.0f, 300.0f}, "Button"));
    // The button is 100 wide around x 400, so it spans 350 to 450 and 340 misses. Had the holder's
    // scale of 2 leaked through, it would span 300 to 500 and be hit.
    EXPECT_FALSE(Hits({400.0f - 60.0f, 300.0f}, "Button"));
}

} // namespace
} // namespace uitest
