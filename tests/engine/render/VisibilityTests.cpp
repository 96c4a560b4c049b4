/*
 * Checks when a renderer counts as visible, who is told when that changes, and the world boxes
 * that culling works with. Tests place cubes or lines before a camera, move them and step the
 * engine, since visibility is settled anew in a step and not at the moment of a move. Journals on
 * the cubes record the calls they receive. The last tests compare a mesh renderer's world box with
 * one computed from its eight corners, including after changes to transforms, parents and meshes.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
using namespace engine;

// Writes down every visibility change it hears, enabled or not.
class VisibilityJournal final : public Component
{
public:
    // One entry per call, in order, so it shows both the direction of each change and how many
    // calls were made.
    std::vector<bool> heard;
    void OnVisibilityChanged(bool visible) override { heard.push_back(visible); }
};

// Switches itself off out of view and on in view, as a culled effect does.
class SwitchesWithVisibility final : public Component
{
public:
    // Works only because disabled components are told too: after switching itself off, this call
    // is its only way back on.
    void OnVisibilityChanged(bool visible) override { SetEnabled(visible); }
};

// With the null backend: nothing is drawn, yet renderers are culled every frame.
class Visibility : public ::testing::Test
{
protected:
    Visibility()
    {
        t->AddModule<RenderSystem>();
        t->Scenes().RegisterScene("Empty", [](Scene&) {});
        t.LoadScene("Empty");
    }

    Scene& SceneNow() { return *t->Scenes().ActiveScene(); }

    // A camera at the origin looking along +z, 60 degrees wide, 0.3 to 100 units deep.
    Camera& AddCamera(const char* name = "Camera")
    {
        Camera& camera = SceneNow().CreateGameObject(name).AddComponent<Camera>();
        camera.SetFarClipPlane(100.0f);
        return camera;
    }

    // A unit cube at the point, with a journal on it.
    GameObject& Cube(const Vector3& at)
    {
        // The primitive comes with a MeshRenderer and a MeshFilter, which the tests fetch and
        // dereference without a check.
        GameObject& go = CreatePrimitive(SceneNow(), PrimitiveType::Cube, "Cube");
        go.GetTransform().SetPosition(at);
        go.AddComponent<VisibilityJournal>();
        return go;
    }

    engine::testing::TestEngine t;
};

TEST_F(Visibility, ARendererIsVisibleWhileACamerasFrustumHoldsItsBounds)
{
    AddCamera();
    GameObject& cube = Cube({0.0f, 0.0f, 10.0f});
    MeshRenderer& renderer = *cube.GetComponent<MeshRenderer>();
    VisibilityJournal& journal = *cube.GetComponent<VisibilityJournal>();
    t.Step();
    EXPECT_TRUE(renderer.IsVisible());
    EXPECT_TRUE(journal.heard.empty()) << "visible from the start: no change to tell";

    cube.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    t.Step();
    EXPECT_FALSE(renderer.IsVisible()) << "behind the camera";
    // Goes from one place out of view to another. That is no change of state, so the journal must
    // gain no entry here.
    cube.GetTransform().SetPosition({0.0f, 0.0f, 150.0f});
    t.Step();
    EXPECT_FALSE(renderer.IsVisible()) << "beyond the far plane";
    // Its bounds reach 0.5 past its centre: the edge of the view still holds it.
    cube.GetTransform().SetPosition({0.0f, 0.0f, 100.4f});
    t.Step();
    EXPECT_TRUE(renderer.IsVisible());
    // Three moves but two entries: out of view behind the camera, then back in at 100.4, where the
    // near side of the cube lies at 99.9, inside the far plane at 100.
    EXPECT_EQ(journal.heard, (std::vector<bool>{false, true})) << "one call per change, not per frame";
}

TEST_F(Visibility, ARendererNoCameraSeesIsInvisibleAndAnyOneCameraIsEnough)
{
    GameObject& cube = Cube({0.0f, 0.0f, 10.0f});
    MeshRenderer& renderer = *cube.GetComponent<MeshRenderer>();
    // A renderer counts as visible before it has been culled, so this step has to turn it
    // invisible even though there is no camera to cull with.
    t.Step();
    EXPECT_FALSE(renderer.IsVisible()) << "no camera at all";

    Camera& away = AddCamera("Away");
    // Half a turn about the y axis makes the camera look along -z, which puts the cube at z 10
    // behind it.
    away.GetTransform().SetRotation(glm::angleAxis(glm::radians(180.0f), Vector3{0.0f, 1.0f, 0.0f}));
    t.Step();
    EXPECT_FALSE(renderer.IsVisible()) << "a camera looking the other way";

    Camera& toward = AddCamera("Toward");
    t.Step();
    EXPECT_TRUE(renderer.IsVisible());
    // Clears only the bit of the cube's layer: for layer 0 the mask is ~1, every layer but that
    // one.
    toward.SetCullingMask(~(1 << cube.Layer()));
    t.Step();
    EXPECT_FALSE(renderer.IsVisible()) << "a camera that leaves out its layer does not see it";
    // All bits set again, so that the empty viewport is the only thing left that can hide the
    // cube.
    toward.SetCullingMask(-1);
    toward.SetViewportRect(Rect{0.0f, 0.0f, 0.0f, 0.0f});
    t.Step();
    EXPECT_FALSE(renderer.IsVisible()) << "a camera without pixels sees nothing";
    // The full viewport is restored before the camera is switched off, so again only one cause is
    // tested at a time.
    toward.SetViewportRect(Rect{0.0f, 0.0f, 1.0f, 1.0f});
    toward.SetEnabled(false);
    t.Step();
    EXPECT_FALSE(renderer.IsVisible());
    // The identity rotation, with w first. The other camera is still disabled, so only this one
    // can make the cube visible.
    away.GetTransform().SetRotation(Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    t.Step();
    EXPECT_TRUE(renderer.IsVisible()) << "the other camera turned toward it";
}

TEST_F(Visibility, EveryComponentOfTheObjectHearsTheChangeDisabledOnesToo)
{
    AddCamera();
    GameObject& cube = Cube({0.0f, 0.0f, 10.0f});
    // Fetched before the second journal is added, so there is no question which of the two this
    // is.
    VisibilityJournal& first = *cube.GetComponent<VisibilityJournal>();
    VisibilityJournal& disabled = cube.AddComponent<VisibilityJournal>();
    disabled.SetEnabled(false);
    SwitchesWithVisibility& culled = cube.AddComponent<SwitchesWithVisibility>();
    // Stays in view throughout and shows that a change is told only on the object it concerns.
    GameObject& other = Cube({0.0f, 0.0f, 20.0f});
    // Settles the starting state with everything in view, so that the first entry in the journals
    // is the move out of view.
    t.Step();

    cube.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    t.Step();
    EXPECT_EQ(first.heard, (std::vector<bool>{false}));
    EXPECT_EQ(disabled.heard, (std::vector<bool>{false}));
    EXPECT_FALSE(culled.Enabled());
    EXPECT_TRUE(other.GetComponent<VisibilityJournal>()->heard.empty()) << "only the object whose renderer changed";

    cube.GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    t.Step();
    EXPECT_EQ(disabled.heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(culled.Enabled()) << "a disabled component is woken by coming into view";
}

TEST_F(Visibility, ADisabledRendererKeepsItsStateAndIsCulledAgainOnceEnabled)
{
    AddCamera();
    GameObject& cube = Cube({0.0f, 0.0f, 10.0f});
    MeshRenderer& renderer = *cube.GetComponent<MeshRenderer>();
    t.Step();
    renderer.SetEnabled(false);
    cube.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    t.Step();
    // The cube is already behind the camera, so true here is the state kept from the last step in
    // which the renderer was enabled.
    EXPECT_TRUE(renderer.IsVisible()) << "not culled while disabled";
    EXPECT_TRUE(cube.GetComponent<VisibilityJournal>()->heard.empty());
    renderer.SetEnabled(true);
    // The first step after enabling catches up with the move made in the meantime.
    t.Step();
    EXPECT_FALSE(renderer.IsVisible());
}

TEST_F(Visibility, AHandlerMayDestroyTheObjectWhileItIsTold)
{
    AddCamera();
    GameObject& a = Cube({0.0f, 0.0f, 10.0f});
    GameObject& b = Cube({1.0f, 0.0f, 10.0f});
    // Destroys another object at once, in the middle of the engine's own round of visibility
    // calls.
    struct DestroysOther final : Component
    {
        GameObject* other = nullptr;
        void OnVisibilityChanged(bool) override { GetEngine().DestroyImmediate(*other); }
    };
    a.AddComponent<DestroysOther>().other = &b;
    t.Step();
    // Both cubes leave the view in the same step, so the second one is due a call of its own when
    // the handler of the first destroys it.
    a.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    b.GetTransform().SetPosition({1.0f, 0.0f, -10.0f});
    // The pointer in the handler dangles once its object is destroyed. The first cube then stays
    // out of view, so the handler is not called again in the second step.
    t.Step(2);
    // Asserts nothing by itself: a use of the destroyed object would have to show as a crash or in
    // a memory checker during the steps above.
    SUCCEED() << "no use of the destroyed object";
}

TEST_F(Visibility, SteadyFramesOfCullingAllocateNothing)
{
    AddCamera();
    // The cubes stand at x from -30 to 27, three units apart. At depth 10 a view 60 degrees wide
    // reaches about 5.8 units to each side, so the row has cubes both inside and outside it.
    for (int i = 0; i < 20; ++i)
        Cube({static_cast<float>(i) * 3.0f - 30.0f, 0.0f, 10.0f});
    // A few steps first, so that storage which grows in the first frames is already in place when
    // counting starts.
    t.Step(3);
    // Created after the warm-up and the scene setup, so that their allocations stay out of the
    // count.
    engine::testing::AllocationCounter counter;
    t.Step(10);
    EXPECT_EQ(counter.Count(), 0);
}

TEST_F(Visibility, ALineIsCulledByTheBoxAroundItsPointsAndItsWidth)
{
    AddCamera();
    GameObject& go = SceneNow().CreateGameObject("Line");
    LineRenderer& line = go.AddComponent<LineRenderer>();
    EXPECT_TRUE(line.CullsByBounds());
    const std::vector<Vector3> points{{-1.0f, 0.0f, 10.0f}, {3.0f, 2.0f, 10.0f}, {1.0f, -1.0f, 12.0f}};
    line.SetPositions(points);
    // The box grows on every side by half of the larger width: 0.5 from the end width of 1, not
    // 0.1 from the start width. The lowest corner of the points, (-1, -1, 10), becomes (-1.5,
    // -1.5, 9.5).
    line.SetStartWidth(0.2f);
    line.SetEndWidth(1.0f);
    Bounds bounds = line.WorldBounds();
    EXPECT_EQ(bounds.Min(), Vector3(-1.5f, -1.5f, 9.5f));
    EXPECT_EQ(bounds.Max(), Vector3(3.5f, 2.5f, 12.5f));

    line.SetUseWorldSpace(false);
    // The points are now relative to the object, so the near side moves from 9.5 to 9.5 - 20 =
    // -10.5.
    go.GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
    bounds = line.WorldBounds();
    EXPECT_EQ(bounds.Min(), Vector3(-1.5f, -1.5f, -10.5f)) << "local points are taken through the transform";
    t.Step();
    EXPECT_FALSE(line.IsVisible()) << "behind the camera";
    // In world space the object's position no longer counts: the box is back in front of the
    // camera, though the object is still at z -20.
    line.SetUseWorldSpace(true);
    t.Step();
    EXPECT_TRUE(line.IsVisible());
}

// The box is worked out from the matrix's terms, not corner by corner: under a turn, a mirror and a stretch it must
// still be the box of the eight corners taken through the matrix.
TEST_F(Visibility, AMeshsWorldBoxHoldsItsCornersUnderATurnAMirrorAndAStretch)
{
    GameObject& parent = SceneNow().CreateGameObject("Parent");
    parent.GetTransform().SetPosition({2.0f, -1.0f, 7.0f});
    parent.GetTransform().SetRotation(Quat::Euler(20.0f, 35.0f, -50.0f));
    parent.GetTransform().SetLocalScale({-1.5f, 0.5f, 2.0f});
    GameObject& cube = CreatePrimitive(SceneNow(), PrimitiveType::Cube, "Cube");
    // With false the cube keeps its local values and takes on the parent's turn and scale, instead
    // of holding its world pose.
    cube.GetTransform().SetParent(&parent.GetTransform(), false);
    cube.GetTransform().SetLocalPosition({0.5f, 1.0f, -2.0f});
    cube.GetTransform().SetLocalRotation(Quat::Euler(-70.0f, 10.0f, 5.0f));
    cube.GetTransform().SetLocalScale({1.0f, 3.0f, -0.25f});

    const Matrix4x4 model = cube.GetTransform().LocalToWorldMatrix();
    // Starts inside out, far beyond any coordinate used here, so that the first corner replaces
    // both values.
    Vector3 low{1e9f}, high{-1e9f};
    for (int i = 0; i < 8; ++i)
    {
        // The three bits of i choose the side on x, y and z: i = 5, binary 101, gives (0.5, -0.5,
        // 0.5).
        const Vector3 corner{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        // A w of 1 makes the matrix's translation apply to the corner.
        const Vector3 p = Vector3(model * Vector4(corner, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const Bounds bounds = cube.GetComponent<MeshRenderer>()->WorldBounds();
    for (int axis = 0; axis < 3; ++axis)
    {
        EXPECT_NEAR(bounds.Min()[axis], low[axis], 1e-5f) << "axis " << axis;
        EXPECT_NEAR(bounds.Max()[axis], high[axis], 1e-5f) << "axis " << axis;
    }
}

// The box of a mesh's eight corners under its renderer's world matrix, worked out afresh.
Bounds CornersBox(const MeshRenderer& renderer)
{
    // Starts from the mesh and the matrix as they are now and not from the renderer's own box, so
    // it can expose a box that was kept too long.
    const Bounds local = renderer.GetComponent<MeshFilter>()->SharedMesh()->GetBounds();
    const Matrix4x4 model = renderer.GetTransform().LocalToWorldMatrix();
    Vector3 low{1e9f}, high{-1e9f};
    for (int i = 0; i < 8; ++i)
    {
        // Each corner is the centre plus or minus the extents, with the bits of i choosing the
        // signs.
        const Vector3 corner = local.center + local.extents * Vector3{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f,
                                                                      (i & 4) ? 1.0f : -1.0f};
        const Vector3 p = Vector3(model * Vector4(corner, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    Bounds box;
    box.SetMinMax(low, high);
    return box;
}

// The renderer may reuse its world box between reads. Each case reads the box, makes one change
// that should outdate it, and compares the next read with a box built from scratch.
TEST_F(Visibility, AKeptWorldBoxFollowsEveryChangeAfterItWasRead)
{
    // A cube two levels under a root, with a spare parent and a taller mesh to swap in.
    GameObject& root = SceneNow().CreateGameObject("Root");
    GameObject& middle = SceneNow().CreateGameObject("Middle");
    GameObject& other = SceneNow().CreateGameObject("Other");
    middle.GetTransform().SetParent(&root.GetTransform(), false);
    other.GetTransform().SetPosition({-4.0f, 2.0f, 9.0f});
    other.GetTransform().SetRotation(Quat::Euler(0.0f, 90.0f, 30.0f));
    GameObject& cube = CreatePrimitive(SceneNow(), PrimitiveType::Cube, "Cube");
    cube.GetTransform().SetParent(&middle.GetTransform(), false);
    cube.GetTransform().SetLocalPosition({0.5f, 0.0f, 3.0f});
    MeshRenderer& renderer = *cube.GetComponent<MeshRenderer>();
    MeshFilter& filter = *cube.GetComponent<MeshFilter>();
    auto stretched = Mesh::CreatePrimitive(PrimitiveType::Capsule);
    std::vector<Vector3> far = stretched->Vertices();
    // Stretches and shifts the capsule unevenly, so that its bounds change in both size and
    // centre.
    for (Vector3& v : far)
        v = v * Vector3{2.0f, 1.0f, 3.0f} + Vector3{1.0f, 0.0f, -0.5f};

    struct Case
    {
        const char* change;
        std::function<void()> apply;
    };
    // The cases run in order on the same objects and build on each other. The change to the
    // vertices, for one, only matters because the case before it has set that mesh on the filter,
    // so reordering them can make a case test nothing.
    const Case cases[] = {
        {"the root moves",
         [&] {
             root.GetTransform().SetPosition({3.0f, -2.0f, 1.0f});
         }},
        {"the root turns", [&] { root.GetTransform().SetRotation(Quat::Euler(10.0f, 45.0f, 0.0f)); }},
        {"the middle is stretched",
         [&] {
             middle.GetTransform().SetLocalScale({2.0f, 0.5f, -1.0f});
         }},
        {"the cube turns", [&] { cube.GetTransform().SetLocalRotation(Quat::Euler(30.0f, 0.0f, 60.0f)); }},
        {"the middle goes under another parent",
         [&] { middle.GetTransform().SetParent(&other.GetTransform(), false); }},
        {"the cube goes to the scene's root, keeping its world pose",
         [&] { cube.GetTransform().SetParent(nullptr, true); }},
        {"the cube comes back under the middle", [&] { cube.GetTransform().SetParent(&middle.GetTransform(), false); }},
        {"another mesh is set", [&] { filter.SetSharedMesh(stretched.get()); }},
        {"the mesh's vertices change in place", [&] { stretched->SetVertices(far); }},
        {"the cube moves while switched off, then is switched on",
         [&]
         {
             // A step passes while the cube is inactive and the move comes after it, so the change
             // has to be noticed although the object is off.
             cube.SetActive(false);
             t.Step();
             cube.GetTransform().SetLocalPosition({-6.0f, 1.0f, 2.0f});
             cube.SetActive(true);
         }},
    };
    for (const Case& c : cases)
    {
        // Adds the description of the change to any failure below, which would otherwise not tell
        // which case it came from.
        SCOPED_TRACE(c.change);
        (void)renderer.WorldBounds();
        // Lets a whole frame pass between the read and the change, so that the box is also kept
        // across a step.
        t.Step();
        c.apply();
        // Read straight after the change, with no step in between, so a box refreshed only once
        // per frame would be caught here.
        const Bounds kept = renderer.WorldBounds();
        const Bounds fresh = CornersBox(renderer);
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_NEAR(kept.Min()[axis], fresh.Min()[axis], 1e-5f) << "axis " << axis;
            EXPECT_NEAR(kept.Max()[axis], fresh.Max()[axis], 1e-5f) << "axis " << axis;
        }
    }
}

} // namespace
