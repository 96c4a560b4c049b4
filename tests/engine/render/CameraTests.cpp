/*
 * Checks that a camera's mappings between world, viewport and screen agree with each other, and
 * how the main camera is found. The parameterised fixture builds a scene with one camera per case;
 * its tests push points along the camera's own axes out to the screen and bring them back. The
 * plain tests build their own engine, because they need no case data and set up their cameras
 * differently.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace
{
using namespace engine;

struct CameraCase
{
    const char* name;
    bool orthographic;
    Vector3 position;
    Vector3 euler;
    Rect viewport;
};

// GoogleTest finds this operator by argument-dependent lookup and prints the case's name; without
// it a failing case would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const CameraCase& c)
{
    return out << c.name;
}

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase>
{
protected:
    // GetParam() can be used here because GoogleTest sets the parameter before it constructs the
    // fixture. The scene is loaded before the object is created, since ActiveScene() is
    // dereferenced for it.
    CameraRoundTrip()
    {
        t->AddModule<InputSystem>(InputSettings::Defaults(), nullptr, ScreenInfo{800, 600, 96.0f});
        t->AddModule<RenderSystem>();
        t->Scenes().RegisterScene("Empty", [](Scene&) {});
        t.LoadScene("Empty");
        GameObject& go = t->Scenes().ActiveScene()->CreateGameObject("Camera");
        go.GetTransform().SetPosition(GetParam().position);
        go.GetTransform().SetRotation(Quat::Euler(GetParam().euler));
        camera = &go.AddComponent<Camera>();
        camera->SetOrthographic(GetParam().orthographic);
        camera->SetOrthographicSize(6.0f);
        camera->SetViewportRect(GetParam().viewport);
    }

    engine::testing::TestEngine t;
    // Points at the component on the scene's game object; the fixture doesn't own it, and it must
    // not be used after the engine above is gone.
    Camera* camera = nullptr;
};

TEST_P(CameraRoundTrip, WorldToScreenAndBackThroughTheRay)
{
    const Transform& ct = camera->GetTransform();
    // The sideways and vertical offsets are perpendicular to forward, so the depths stay 10, 7 and
    // 25 while the points fall in different parts of the view.
    const Vector3 points[] = {ct.Position() + ct.Forward() * 10.0f,
                              ct.Position() + ct.Forward() * 7.0f + ct.Right() * 2.0f + ct.Up() * -1.5f,
                              ct.Position() + ct.Forward() * 25.0f - ct.Right() * 6.0f};
    for (const Vector3& p : points)
    {
        const Vector3 screen = camera->WorldToScreenPoint(p);
        // Depth is a projection, not the straight distance: the second point has z = 7, although
        // it lies sqrt(49 + 4 + 2.25), about 7.43, from the camera.
        EXPECT_NEAR(screen.z, Vec::Dot(p - ct.Position(), ct.Forward()), 1e-3f) << "z is the distance along forward";
        // The point comes back from its screen position and depth...
        const Vector3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(Vec::Distance(back, p), 0.0f, 2e-3f);
        // ...and lies on the ray through that screen position.
        const Ray ray = camera->ScreenPointToRay(screen);
        const Vector3 toPoint = p - ray.origin;
        // Projecting onto the direction gives the ray parameter nearest to the point, so the last
        // check measures how far the point lies off the ray. A positive value puts it ahead of the
        // origin.
        const float along = Vec::Dot(toPoint, ray.direction);
        EXPECT_GT(along, 0.0f);
        EXPECT_NEAR(Vec::Distance(ray.GetPoint(along), p), 0.0f, 2e-3f);
    }
}

TEST_P(CameraRoundTrip, TheForwardPointIsTheMiddleOfTheViewport)
{
    // Viewport coordinates are relative to the camera's own rectangle, so the middle is 0.5 even
    // in the split-screen case; the screen position must include that rectangle's pixel offset.
    const Transform& ct = camera->GetTransform();
    const Vector3 v = camera->WorldToViewportPoint(ct.Position() + ct.Forward() * 12.0f);
    EXPECT_NEAR(v.x, 0.5f, 1e-4f);
    EXPECT_NEAR(v.y, 0.5f, 1e-4f);
    EXPECT_NEAR(v.z, 12.0f, 1e-3f);
    const Rect pixels = camera->PixelRect();
    const Vector3 s = camera->WorldToScreenPoint(ct.Position() + ct.Forward() * 12.0f);
    EXPECT_NEAR(s.x, pixels.x + pixels.width * 0.5f, 1e-2f);
    EXPECT_NEAR(s.y, pixels.y + pixels.height * 0.5f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTrip,
    ::testing::Values(
        CameraCase{"TopDown", false, {0.0f, 10.0f, -8.0f}, {45.0f, 0.0f, 0.0f}, {0, 0, 1, 1}},
        CameraCase{"Turned", false, {3.0f, 2.0f, 1.0f}, {10.0f, 130.0f, 5.0f}, {0, 0, 1, 1}},
        CameraCase{"SplitScreen", false, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.5f, 0.5f}},
        CameraCase{"MapOrthographic", true, {0.0f, 30.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, {0, 0, 1, 1}},
        CameraCase{"OrthographicTilted", true, {2.0f, 5.0f, -3.0f}, {30.0f, -20.0f, 0.0f}, {0.1f, 0.2f, 0.6f, 0.7f}}),
    [](const ::testing::TestParamInfo<CameraCase>& info) { return std::string(info.param.name); });

TEST(CameraProjection, AWiderFieldOfViewShowsAPointCloserToTheCentre)
{
    engine::testing::TestEngine t;
    t->AddModule<RenderSystem>();
    t->Scenes().RegisterScene("Empty", [](Scene&) {});
    t.LoadScene("Empty");
    Camera& camera = t->Scenes().ActiveScene()->CreateGameObject("Camera").AddComponent<Camera>();
    // At depth 10 the half extent grows from 10 * tan(15°), about 2.68, to 10 * tan(45°) = 10, so
    // the same offset of 2 moves towards the centre, 0.5, without reaching it.
    const Vector3 p{2.0f, 0.0f, 10.0f};
    camera.SetFieldOfView(30.0f);
    const float narrow = camera.WorldToViewportPoint(p).x;
    camera.SetFieldOfView(90.0f);
    const float wide = camera.WorldToViewportPoint(p).x;
    EXPECT_GT(narrow, wide);
    EXPECT_GT(wide, 0.5f);
}

TEST(CameraMain, IsTheEnabledCameraTaggedMainCamera)
{
    engine::testing::TestEngine t;
    t->AddModule<RenderSystem>();
    t->Scenes().RegisterScene("Empty", [](Scene&) {});
    t.LoadScene("Empty");
    Scene& scene = *t->Scenes().ActiveScene();
    // An enabled camera without the tag is no fallback: the lookup still gives null.
    scene.CreateGameObject("Preview").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject& main = scene.CreateGameObject("Main");
    main.SetTag("MainCamera");
    Camera& camera = main.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
