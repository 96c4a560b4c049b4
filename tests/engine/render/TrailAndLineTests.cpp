/*
 * Checks the points that trail and line renderers keep and the texture coordinates a line
 * produces. The trail test moves an object and steps the engine, so that points are added by
 * distance and dropped by age. The line tests set points directly; UsAlong submits a line to a
 * frame built by hand and reads back the vertices, so no picture has to be drawn.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace
{
using namespace engine;

class RibbonTest : public ::testing::Test
{
protected:
    RibbonTest()
    {
        t->AddModule<RenderSystem>();
        t->Scenes().RegisterScene("Empty", [](Scene&) {});
        t.LoadScene("Empty");
    }
    engine::testing::TestEngine t;
};

TEST_F(RibbonTest, ATrailKeepsPointsAsItMovesAndDropsThemWhenOld)
{
    GameObject& go = t->Scenes().ActiveScene()->CreateGameObject("Comet");
    TrailRenderer& trail = go.AddComponent<TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetMinVertexDistance(0.5f);
    for (int i = 0; i < 10; ++i)
    {
        // Each move is one unit, twice the minimum distance, so every step adds a point: ten
        // positions, ten points.
        go.GetTransform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        t.Step();
    }
    EXPECT_EQ(trail.PositionCount(), 10);
    // Only 0.2 from the last point at 9, below the minimum of 0.5.
    go.GetTransform().SetPosition({9.2f, 0.0f, 0.0f});
    t.Step();
    EXPECT_EQ(trail.PositionCount(), 10) << "closer than the minimum distance";
    // With emission off no new point can replace the old ones, which all pass the 0.5 s limit
    // during the next 0.6 s.
    trail.SetEmitting(false);
    t.StepSeconds(0.6);
    EXPECT_EQ(trail.PositionCount(), 0);
    trail.SetEmitting(true);
    t.Step();
    EXPECT_EQ(trail.PositionCount(), 1);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
}

TEST_F(RibbonTest, LinePositionsAreSetByIndexWithinTheCount)
{
    LineRenderer& line = t->Scenes().ActiveScene()->CreateGameObject("Path").AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(1, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(line.GetPosition(1), Vector3(1.0f, 2.0f, 3.0f));
    // An index past the end is refused with a warning; it does not grow the line.
    line.SetPosition(5, {9.0f, 9.0f, 9.0f});
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Warning, "position index 5 is outside its 2 positions"));
    EXPECT_EQ(line.PositionCount(), 2);
}

// The u of each point's two vertices along a line of segments 1, 2 and 1 units long.
std::vector<float> UsAlong(engine::testing::TestEngine& t, LineTextureMode mode)
{
    Scene& scene = *t->Scenes().ActiveScene();
    Camera& camera = scene.CreateGameObject("Eye").AddComponent<Camera>();
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    LineRenderer& line = scene.CreateGameObject("Rope").AddComponent<LineRenderer>();
    const std::vector<Vector3> points{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};
    line.SetPositions(points);
    line.SetTextureMode(mode);
    // The frame is local, so a second call sees only its own line, although the objects of the
    // first call are still in the scene.
    RenderFrame frame;
    CameraPass pass;
    pass.position = camera.GetTransform().Position();
    RenderContext context(t->Module<RenderSystem>(), frame, pass, camera);
    line.Submit(context);
    std::vector<float> us;
    for (const MeshVertex& v : frame.dynamicVertices)
        us.push_back(v.uv.x);
    return us;
}

TEST_F(RibbonTest, ALineStretchesItsTextureOverItsLengthOrTilesItPerWorldUnit)
{
    EXPECT_EQ(LineRenderer{}.TextureMode(), LineTextureMode::Stretch);
    // Each point gives two vertices with the same u. The points lie at 0, 1, 3 and 4 along a total
    // length of 4: stretched, u is that distance divided by 4; tiled, it is the distance itself.
    EXPECT_EQ(UsAlong(t, LineTextureMode::Stretch),
              (std::vector<float>{0.0f, 0.0f, 0.25f, 0.25f, 0.75f, 0.75f, 1.0f, 1.0f}));
    EXPECT_EQ(UsAlong(t, LineTextureMode::Tile), (std::vector<float>{0.0f, 0.0f, 1.0f, 1.0f, 3.0f, 3.0f, 4.0f, 4.0f}));
}

} // namespace
