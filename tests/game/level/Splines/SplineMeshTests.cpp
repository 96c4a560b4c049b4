/*
 * Builds road and pedestal meshes from splines in a small test scene and checks their geometry,
 * texture coordinates, colliders and configuration errors. A test makes an object with its
 * splines, sets fields by name, calls Rebuild and reads the result through Built, or casts rays at
 * the collider. Fields have to be set before Rebuild, or before the first engine step where the
 * mesh is built on start. Expected counts and indices rest on the vertex layout: a road has four
 * vertices of its own for each quad, while a pedestal's plate shares its outline corners and comes
 * first in the mesh.
 */
#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/splines/SplineContainer.h"
#include "engine/testing/TestEngine.h"
#include "game/level/Splines/Contracts/SplineRoad.h"
#include "game/level/Splines/Contracts/SplineSampler.h"
#include "game/level/Splines/SplinePedestal.h"
#include "tests/game/core/support/Fields.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Splines::SplinePedestal;
using Quorvane::Splines::SplineRoad;

// Tangents a third of the way along: a zero tangent would stop the spline's direction at its ends.
engine::Spline Straight(const engine::Vector3& from, const engine::Vector3& to)
{
    // With the inner control points at the thirds, the curve runs at an even speed, so t is
    // proportional to distance: on a line of 20 units, t = 0.5 lies at 10. The expected heights
    // and sample positions below rely on this.
    const engine::Vector3 third = (to - from) / 3.0f;
    return engine::Spline({engine::BezierKnot{from, -third, third}, engine::BezierKnot{to, -third, third}});
}

// A closed loop of radius `r` round the origin on the ground, from four smooth knots. (Radius 6 at the default
// spacing is an outline the ear clipping fills; some rounder ones it cannot, see the pedestal's note.)
engine::Spline Loop(float r)
{
    // Handles of this length make four cubic pieces follow a circle closely; for r = 6 they are
    // about 3.31 long. The in and out tangents of each knot are opposite, so the outline has no
    // corner there.
    const float k = 0.5523f * r;
    return engine::Spline(
        {engine::BezierKnot{{r, 0, 0}, {0, 0, -k}, {0, 0, k}}, engine::BezierKnot{{0, 0, r}, {k, 0, 0}, {-k, 0, 0}},
         engine::BezierKnot{{-r, 0, 0}, {0, 0, k}, {0, 0, -k}}, engine::BezierKnot{{0, 0, -r}, {-k, 0, 0}, {k, 0, 0}}},
        true);
}

// A closed outline whose edges cross: no ear to cut.
engine::Spline BowTie()
{
    // Seen from above, the edge from (0, 0) to (4, 4) and the one from (4, 0) to (0, 4) cross at
    // (2, 2).
    return engine::Spline({engine::BezierKnot{{0, 0, 0}}, engine::BezierKnot{{4, 0, 4}}, engine::BezierKnot{{4, 0, 0}},
                           engine::BezierKnot{{0, 0, 4}}},
                          true);
}

class SplineMeshTest : public ::testing::Test
{
protected:
    SplineMeshTest()
    {
        // The physics module is added before the scene is loaded, so the colliders and rays of the
        // tests have a world. The scene is registered with an empty builder, as LoadScene asks for
        // it by name.
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // An object with the splines in its container, a mesh filter and a mesh collider, and the mesh component.
    template <class T> T& Make(const std::string& name, std::vector<engine::Spline> splines)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        auto& container = object.AddComponent<engine::SplineContainer>();
        for (engine::Spline& spline : splines)
            container.AddSpline(std::move(spline));
        // Filter and collider are in place before the mesh component is added. Rebuild is left to
        // the test, which can still change fields or remove components first.
        object.AddComponent<engine::MeshFilter>();
        object.AddComponent<engine::MeshCollider>();
        return object.AddComponent<T>();
    }

    // Throws when nothing was built, so a test fails with a message instead of reading through a
    // null pointer.
    static const engine::Mesh& Built(const Quorvane::Splines::SplineMesh& component)
    {
        const engine::Mesh* mesh = component.BuiltMesh();
        if (!mesh)
            throw std::logic_error("nothing built");
        return *mesh;
    }

    engine::testing::TestEngine engine;
};

// --- roads

struct RoadCountCase
{
    const char* name;
    int resolution;
    // The road has one strip more than this across its width: 3 gives 4 strips and 0 still gives
    // one.
    int heightResolution;
    int splines;
};

class RoadCounts : public SplineMeshTest, public ::testing::WithParamInterface<RoadCountCase>
{
};

TEST_P(RoadCounts, FourVerticesAndTwoTrianglesPerStripOfEverySegment)
{
    const RoadCountCase& c = GetParam();
    std::vector<engine::Spline> splines;
    // Parallel roads of 20 units, 10 apart along x.
    for (int s = 0; s < c.splines; ++s)
        splines.push_back(Straight({10.0f * static_cast<float>(s), 0, 0}, {10.0f * static_cast<float>(s), 0, 20}));
    SplineRoad& road = Make<SplineRoad>("Road", std::move(splines));
    SetField(road, "resolution", c.resolution);
    SetField(road, "_heightResoliton", c.heightResolution);
    road.Rebuild();

    // Quads share no vertices, so each adds 4 vertices and 6 indices. The defaults give 1 * 10 *
    // (3 + 1) = 40 quads, hence 160 vertices and 240 indices; two splines of 5 segments with one
    // strip give 10 quads, 40 and 60.
    const int quads = c.splines * c.resolution * (c.heightResolution + 1);
    const engine::Mesh& mesh = Built(road);
    EXPECT_EQ(mesh.VertexCount(), quads * 4);
    EXPECT_EQ(mesh.UVs().size(), static_cast<std::size_t>(quads * 4));
    EXPECT_EQ(mesh.Triangles().size(), static_cast<std::size_t>(quads * 6));
    // Setting the fields does not rebuild by itself; the one explicit call is the only one
    // counted.
    EXPECT_EQ(road.RebuildsCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadCounts,
                         ::testing::Values(RoadCountCase{"Defaults", 10, 3, 1},
                                           RoadCountCase{"OneStripTwoSplines", 5, 0, 2},
                                           RoadCountCase{"Fine", 24, 5, 1}),
                         [](const ::testing::TestParamInfo<RoadCountCase>& info) { return info.param.name; });

TEST_F(SplineMeshTest, ARoadMeshIsNamedAfterItsObjectWithBlanksAsUnderscores)
{
    SplineRoad& road = Make<SplineRoad>("Old Road 2", {Straight({0, 0, 0}, {0, 0, 20})});
    road.Rebuild();
    EXPECT_EQ(Built(road).Name(), "Old_Road_2_RoadMesh");
}

// The crown's height along the road's middle line (strip 2 of 4 starts at t = 0.5), sample by sample.
std::vector<float> CrownHeights(const engine::Mesh& mesh, int resolution, int splineIndex = 0)
{
    // Holds only for roads left at the default _heightResoliton of 3. Quads are stored spline by
    // spline, then segment by segment, then strip by strip: the middle line of segment 3 starts at
    // vertex (3 * 4 + 2) * 4 = 56, and a second spline at resolution 10 starts at vertex 160.
    constexpr int strips = 4;
    std::vector<float> heights;
    const int base = splineIndex * resolution * strips * 4;
    for (int j = 0; j < resolution; ++j)
        heights.push_back(mesh.Vertices()[static_cast<std::size_t>(base + (j * strips + 2) * 4)].y);
    // The loop takes the start of each segment, so the end of the last one is still missing.
    // Vertex 2 of a quad lies on its end side: for resolution 10 that is 152 + 2 = 154. The result
    // holds resolution + 1 heights.
    const int lastSegment = base + ((resolution - 1) * strips + 2) * 4;
    heights.push_back(mesh.Vertices()[static_cast<std::size_t>(lastSegment + 2)].y); // its end sample
    return heights;
}

TEST_F(SplineMeshTest, OnAnOpenSplineTheCrownRisesOverTheFirstAndFadesOverTheLastThreeUnits)
{
    // 20 wu in 10 segments of 2: samples at 0, 2 (2/3 up), 4 .. 16 (full), 18 (2/3 down), 20.
    SplineRoad& road = Make<SplineRoad>("Road", {Straight({0, 0, 0}, {0, 0, 20})});
    road.Rebuild();
    // The crown rises along an ease-in-out curve, so the expected height 2 units into a rise of 3
    // is the curve's value at 2/3. The sample at 18 is 2 units from the end and gets the same
    // value.
    const float twoThirds = engine::AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(2.0f / 3.0f);
    const std::vector<float> expected{0, twoThirds, 1, 1, 1, 1, 1, 1, 1, twoThirds, 0};
    const std::vector<float> heights = CrownHeights(Built(road), 10);
    // Stops the test on a size mismatch, since the loop indexes both lists.
    ASSERT_EQ(heights.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(heights[i], expected[i], 1e-4f) << "sample " << i;
}

TEST_F(SplineMeshTest, OnAClosedSplineTheCrownStandsFullAllRound)
{
    // A closed spline has no end to rise from. The first and last samples matter most here: on an
    // open road they would be 0.
    SplineRoad& road = Make<SplineRoad>("Ring", {Loop(10.0f)});
    road.Rebuild();
    for (float height : CrownHeights(Built(road), 10))
        EXPECT_NEAR(height, 1.0f, 1e-4f);
}

TEST_F(SplineMeshTest, TextureUGoesOnFromTheFirstSplineIntoTheSecond)
{
    SplineRoad& road = Make<SplineRoad>("Road", {Straight({0, 0, 0}, {0, 0, 20}), Straight({10, 0, 0}, {10, 0, 8})});
    road.Rebuild();
    const engine::Mesh& mesh = Built(road);
    // 10 segments of 4 strips with 4 vertices make 160, so vertex 159 is the last of the first
    // spline and 160 the first of the second. Both have the same u, as the length already covered
    // is carried over.
    const std::size_t secondSpline = 10 * 4 * 4;
    // 20 wu at 0.25 a unit; the second spline's 8 wu add 2 more.
    EXPECT_NEAR(mesh.UVs()[secondSpline - 1].x, 5.0f, 1e-4f);
    EXPECT_NEAR(mesh.UVs()[secondSpline].x, 5.0f, 1e-4f);
    EXPECT_NEAR(mesh.UVs().back().x, 7.0f, 1e-4f);
    // v runs across the road, strip by strip.
    EXPECT_EQ(mesh.UVs()[0].y, 0.0f);
    // Four strips share the range of v, so the far side of the first one lies at 1/4.
    EXPECT_EQ(mesh.UVs()[1].y, 0.25f);
}

TEST_F(SplineMeshTest, ARebuildReplacesTheMeshInTheFilterAndTheCollider)
{
    SplineRoad& road = Make<SplineRoad>("Road", {Straight({0, 0, 0}, {0, 0, 20})});
    road.Rebuild();
    const engine::Mesh* first = road.BuiltMesh();
    road.Rebuild();
    const engine::Mesh& mesh = Built(road);
    // A rebuild makes a new mesh object instead of refilling the old one, so the filter and the
    // collider both have to be given the new one.
    EXPECT_NE(&mesh, first);
    EXPECT_EQ(road.GetComponent<engine::MeshFilter>()->SharedMesh(), &mesh);
    const auto* collider = road.GetComponent<engine::MeshCollider>();
    EXPECT_EQ(collider->Vertices(), mesh.Vertices());
    EXPECT_EQ(collider->Triangles(), mesh.Triangles());

    engine::RaycastHit hit;
    // The ray falls on the road's middle line halfway along, where the crown has its full height
    // of 1. No engine step is needed before it, because the road's object was never moved.
    ASSERT_TRUE(engine::Physics::Raycast({0.0f, 10.0f, 10.0f}, engine::Vec3::Down, hit, 20.0f));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f) << "the crown's top";
    EXPECT_FALSE(engine::Physics::Raycast({5.0f, 10.0f, 10.0f}, engine::Vec3::Down, 20.0f)) << "beside the road";
    EXPECT_EQ(road.RebuildsCount(), 2);
}

TEST_F(SplineMeshTest, ARoadBuiltOnStartWhenAskedOnly)
{
    SplineRoad& asked = Make<SplineRoad>("Asked", {Straight({0, 0, 0}, {0, 0, 20})});
    // Set before the first step, because that is when the component starts. Neither road is
    // rebuilt by hand, so a mesh can only come from the start.
    SetField(asked, "_generateOnStart", true);
    SplineRoad& notAsked = Make<SplineRoad>("NotAsked", {Straight({0, 0, 0}, {0, 0, 20})});
    engine.Step();
    EXPECT_NE(asked.BuiltMesh(), nullptr);
    EXPECT_EQ(notAsked.BuiltMesh(), nullptr);
}

// --- pedestals

TEST_F(SplineMeshTest, APedestalSamplesItsOutlineEvenlyLeavingOutTheEnd)
{
    SplinePedestal& pedestal = Make<SplinePedestal>("Plate", {Loop(6.0f)});
    SetField(pedestal, "_distanceBetweenPoints", 0.5f);
    pedestal.Rebuild();
    const float length = pedestal.GetComponent<engine::SplineContainer>()->CalculateLength(0);
    // The loop is about 37.7 units round, so a spacing of 0.5 gives floor(75.4) = 75 points.
    const auto count = static_cast<std::size_t>(std::floor(length / 0.5f));
    ASSERT_EQ(pedestal.Points().size(), count);
    // The points are two-dimensional: the first knot at (6, 0, 0) appears as (6, 0).
    EXPECT_NEAR(glm::distance(pedestal.Points().front(), engine::Vector2{6.0f, 0.0f}), 0.0f, 1e-4f);
    // The last point lies one spacing, about 0.5, before the first. Had t = 1 been sampled on this
    // closed loop, the two would coincide and the distance would be 0.
    EXPECT_GT(glm::distance(pedestal.Points().back(), pedestal.Points().front()), 0.3f) << "t = 1 is not taken";
}

struct PedestalCase
{
    const char* name;
    // Counted downwards from the plate: 1 puts the skirt's other rim at y = -1, and -0.5 puts it
    // at 0.5, above the plate.
    float height;
    bool skirt;
};

class PedestalSkirts : public SplineMeshTest, public ::testing::WithParamInterface<PedestalCase>
{
};

TEST_P(PedestalSkirts, ATopPlateFacingUpAndASkirtOnlyDeeperThanATenth)
{
    const PedestalCase& c = GetParam();
    SplinePedestal& pedestal = Make<SplinePedestal>("Plate", {Loop(6.0f)});
    SetField(pedestal, "_pedestalHeight", c.height);
    pedestal.Rebuild();
    const engine::Mesh& mesh = Built(pedestal);
    // Taken from the component, because the number of points follows from the default spacing,
    // which the test leaves alone.
    const int n = static_cast<int>(pedestal.Points().size());
    EXPECT_EQ(mesh.Name(), "Spline Pedestal Plate");
    // The plate shares its n outline corners; each side of the skirt has four of its own.
    EXPECT_EQ(mesh.VertexCount(), n + (c.skirt ? 4 * n : 0));
    // Filling n corners takes n - 2 triangles, and each side of the skirt takes two. With 10
    // corners that is 24 indices for the plate and 60 for the skirt.
    EXPECT_EQ(mesh.Triangles().size(), static_cast<std::size_t>(3 * (n - 2) + (c.skirt ? 6 * n : 0)));
    // The plate's corners are the first n vertices. Their normals stay upright beside a skirt
    // because the skirt's sides do not share them.
    for (int i = 0; i < n; ++i)
    {
        EXPECT_EQ(mesh.Vertices()[static_cast<std::size_t>(i)].y, 0.0f);
        EXPECT_GT(mesh.Normals()[static_cast<std::size_t>(i)].y, 0.99f) << "corner " << i << " faces up";
    }
    if (c.skirt)
    {
        // One edge of the skirt always lies at the plate, y = 0. A height of 1 gives bounds from
        // -1 to 0, a height of -0.5 gives 0 to 0.5.
        EXPECT_NEAR(mesh.GetBounds().Min().y, std::min(0.0f, -c.height), 1e-5f);
        EXPECT_NEAR(mesh.GetBounds().Max().y, std::max(0.0f, -c.height), 1e-5f);
    }
}

// The limit applies to the size of the height, whatever its sign, and a tenth itself still gets no
// skirt.
INSTANTIATE_TEST_SUITE_P(Pedestals, PedestalSkirts,
                         ::testing::Values(PedestalCase{"Default", 1.0f, true}, PedestalCase{"ATenth", 0.1f, false},
                                           PedestalCase{"NegativeATenth", -0.1f, false},
                                           PedestalCase{"Upwards", -0.5f, true}),
                         [](const ::testing::TestParamInfo<PedestalCase>& info) { return info.param.name; });

TEST_F(SplineMeshTest, APedestalKeepsItsMeshWhenItsOutlineCannotBeFilled)
{
    SplinePedestal& pedestal = Make<SplinePedestal>("Plate", {Loop(6.0f)});
    pedestal.Rebuild();
    const engine::Mesh* built = pedestal.BuiltMesh();
    // Without this the later comparisons would also hold if nothing had ever been built, null
    // being equal to null.
    ASSERT_NE(built, nullptr);

    auto& container = *pedestal.GetComponent<engine::SplineContainer>();
    // The spline is swapped inside the container the pedestal already uses, so the next Rebuild
    // meets the crossing outline.
    container.GetSpline(0) = BowTie();
    pedestal.Rebuild();
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error,
                              "Cannot triangulate path. Rotated too many times subsequently with no improvements."));
    // The failed rebuild leaves both the component and the filter with the earlier mesh, so the
    // pedestal stays visible.
    EXPECT_EQ(pedestal.BuiltMesh(), built);
    EXPECT_EQ(pedestal.GetComponent<engine::MeshFilter>()->SharedMesh(), built);

    // Too short for 3 points at the spacing: nothing is built either.
    container.GetSpline(0) = Loop(0.2f);
    // This loop is only about 1.26 units round, so any spacing above 0.42 gives fewer than 3
    // points.
    pedestal.Rebuild();
    EXPECT_EQ(pedestal.BuiltMesh(), built);
}

TEST_F(SplineMeshTest, APedestalsPlateAndSkirtTakeRays)
{
    SplinePedestal& pedestal = Make<SplinePedestal>("Plate", {Loop(6.0f)});
    // Raises the plate to y = 2, so the hits show that the collider follows the object's position
    // and not just the mesh's own coordinates.
    pedestal.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    pedestal.Rebuild();
    engine.Step(2); // the collider follows its moved object at the next physics step
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({1.0f, 10.0f, 1.0f}, engine::Vec3::Down, hit, 20.0f));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    // At the default height of 1 the skirt spans y = 2 down to 1, so a level ray at 1.5 meets it.
    // The tolerance is wide because the skirt is flat between outline points and so runs slightly
    // inside the round curve.
    ASSERT_TRUE(engine::Physics::Raycast({-10.0f, 1.5f, 0.0f}, engine::Vec3::Right, hit, 20.0f));
    EXPECT_NEAR(hit.point.x, -6.0f, 0.05f) << "the skirt hangs below the rim";
}

// --- designer errors

struct MisconfiguredCase
{
    const char* name;
    // Damages a complete, valid component just before Rebuild. It gets the object for removing
    // components and the mesh for setting fields.
    std::function<void(engine::GameObject&, Quorvane::Splines::SplineMesh&)> spoil;
    bool pedestal;
    // The log has to name the component's type, its object and the field, so that a designer can
    // find the setting.
    std::string message;
};

class Misconfigured : public SplineMeshTest, public ::testing::WithParamInterface<MisconfiguredCase>
{
};

TEST_P(Misconfigured, ARebuildStopsWithAnErrorNamingTheComponentAndTheField)
{
    const MisconfiguredCase& c = GetParam();
    // The cast gives both branches the common base type; references to two different derived
    // classes could not meet in one conditional expression.
    Quorvane::Splines::SplineMesh& mesh =
        c.pedestal ? static_cast<Quorvane::Splines::SplineMesh&>(Make<SplinePedestal>("Plate", {Loop(6.0f)}))
                   : Make<SplineRoad>("Road", {Straight({0, 0, 0}, {0, 0, 20})});
    c.spoil(mesh.GetGameObject(), mesh);
    // Destroy takes effect only as the frame is processed. Without this step Rebuild would still
    // find the removed container or filter and would not fail.
    engine.Step(); // what was destroyed goes
    // The error is both thrown and logged, and it comes before any mesh is stored.
    EXPECT_THROW(mesh.Rebuild(), engine::ConfigurationError);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, c.message)) << engine.DumpLogs();
    EXPECT_EQ(mesh.BuiltMesh(), nullptr);
}

template <class T> auto Set(const char* field, T value)
{
    // Captured by value, because the function is kept in the case table long after this call. Only
    // the pointer to the field name is copied, so the name should be a string literal.
    return [field, value](engine::GameObject&, Quorvane::Splines::SplineMesh& mesh) { SetField(mesh, field, value); };
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Misconfigured,
    ::testing::Values(
        MisconfiguredCase{"Resolution", Set("resolution", 4), false,
                          "SplineRoad 'Road' has resolution 4 under its minimum 5"},
        MisconfiguredCase{"HeightResolution", Set("_heightResoliton", -1), false,
                          "SplineRoad 'Road' has _heightResoliton -1 under its minimum 0"},
        MisconfiguredCase{"UvScaler", Set("_uvScaler", 0.005f), false,
                          "SplineRoad 'Road' has _uvScaler 0.005 under its minimum 0.01"},
        MisconfiguredCase{"RaiseDistance", Set("_raiseDistance", -1.0f), false,
                          "SplineRoad 'Road' has _raiseDistance -1 under its minimum 0"},
        MisconfiguredCase{"FadeDistance", Set("_fadeDistance", -0.5f), false,
                          "SplineRoad 'Road' has _fadeDistance -0.5 under its minimum 0"},
        MisconfiguredCase{
            "NoContainer",
            [](engine::GameObject& object, Quorvane::Splines::SplineMesh&)
            { engine::Object::Destroy(object.GetComponent<engine::SplineContainer>()); },
            false, "SplineRoad 'Road' has no spline container (m_splineContainer is empty and its object has none)"},
        MisconfiguredCase{"NoMeshFilter",
                          [](engine::GameObject& object, Quorvane::Splines::SplineMesh&)
                          { engine::Object::Destroy(object.GetComponent<engine::MeshFilter>()); },
                          true, "SplinePedestal 'Plate' has no MeshFilter on its object"},
        MisconfiguredCase{"PointSpacing", Set("_distanceBetweenPoints", 0.2f), true,
                          "SplinePedestal 'Plate' has _distanceBetweenPoints 0.2 under its minimum 0.3"}),
    [](const ::testing::TestParamInfo<MisconfiguredCase>& info) { return info.param.name; });

TEST_F(SplineMeshTest, ASamplersIndexMustNameOneOfItsSplines)
{
    engine::GameObject& object = Scene().CreateGameObject("Sampler");
    object.AddComponent<engine::SplineContainer>().AddSpline(Straight({0, 0, 0}, {0, 0, 10}));
    auto& sampler = object.AddComponent<Quorvane::Splines::SplineSampler>();
    engine::Vector3 p1, p2, normal;
    // t = 0.5 on a line of 10 units is z = 5. The width is measured from the middle to each side,
    // so 2 gives x = -2 and x = 2, 4 units apart.
    sampler.SampleSplineWidth(0.5f, 2.0f, p1, p2, normal);
    EXPECT_EQ(p1, (engine::Vector3{-2, 0, 5}));
    EXPECT_EQ(p2, (engine::Vector3{2, 0, 5}));
    EXPECT_EQ(normal, engine::Vec3::Up);

    // With one spline only index 0 is valid, so 1 is the first value past the end. It is rejected
    // with an error, not clamped.
    SetField(sampler, "m_splineIndex", 1);
    EXPECT_THROW(sampler.SampleSplineWidth(0.5f, 2.0f, p1, p2, normal), engine::ConfigurationError);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error,
                              "SplineSampler 'Sampler' has m_splineIndex 1 outside its spline container's 1 splines"));
}

} // namespace
} // namespace QuorvaneTests
