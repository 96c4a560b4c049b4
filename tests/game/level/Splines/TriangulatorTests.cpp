/*
 * Checks the ear-clipping triangulation of flat outlines and the geometric helpers around it:
 * segment crossings, the point-in-polygon test, winding, bounds, path rotation and the merging of
 * vertices into a mesh. Triangulation returns an optional, so a failed outline shows as an empty
 * result together with a log entry, which the fixture's engine captures. Two parameterised tables
 * hold the outlines and the segment pairs with their exact expected results. The order of
 * triangles and of their corners is part of what is checked.
 */
#include "engine/testing/TestEngine.h"
#include "game/level/Splines/Triangulator.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Splines::Triangulator;
using Triangle = Triangulator::Triangle;
using Path = std::vector<engine::Vector2>;

constexpr const char* RotatedTooManyTimes =
    "Cannot triangulate path. Rotated too many times subsequently with no improvements.";

// Used in failure messages, so that a wrong result shows all its triangles and not just the first
// mismatch.
std::string Describe(const std::vector<Triangle>& tris)
{
    std::string text;
    for (const Triangle& t : tris)
        text += "(" + std::to_string(t.a.x) + "," + std::to_string(t.a.y) + " " + std::to_string(t.b.x) + "," +
                std::to_string(t.b.y) + " " + std::to_string(t.c.x) + "," + std::to_string(t.c.y) + ") ";
    return text;
}

// Compares corner by corner, so the same triangle starting from another corner counts as
// different. Coordinates must be exactly equal, which the small whole numbers in the table allow.
bool Same(const Triangle& t, const Triangle& expected)
{
    return t.a == expected.a && t.b == expected.b && t.c == expected.c;
}

// Runs counter-clockwise from (radius, 0) and does not repeat the first point at the end: 4 points
// lie at 0, 90, 180 and 270 degrees.
Path Circle(int count, float radius)
{
    Path path;
    path.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        path.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return path;
}

// Captures the warnings and errors of the triangulation, which logs through the current engine.
class TriangulatorTest : public ::testing::Test
{
protected:
    engine::testing::TestEngine engine;
};

struct TriangulationCase
{
    const char* name;
    Path path;
    // In the order they are cut, each as the ear's vertex, the next vertex and the previous one.
    std::vector<Triangle> triangles;
};

class TriangulationTable : public TriangulatorTest, public ::testing::WithParamInterface<TriangulationCase>
{
};

TEST_P(TriangulationTable, CutsTheEarsInOrder)
{
    const TriangulationCase& c = GetParam();
    const auto result = Triangulator::Triangulate(c.path, 0);
    ASSERT_TRUE(result.has_value()) << engine.DumpLogs();
    // Stops on a different count before the loop indexes both lists.
    ASSERT_EQ(result->size(), c.triangles.size()) << Describe(*result);
    for (std::size_t i = 0; i < c.triangles.size(); ++i)
        EXPECT_TRUE(Same((*result)[i], c.triangles[i])) << "triangle " << i << " of " << Describe(*result);
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 0);
}

// In the square, vertex (0, 0) is cut with its next (1, 0) and its previous (0, 1), and the three
// points left form the second triangle. In the other outline one turn brings (0, 3) to the front;
// it is cut with (0, 0) and (1, 1), then (0, 0) with (3, -1) and (1, 1). Two more turns bring (1,
// 1) back to the front for the last triangle.
INSTANTIATE_TEST_SUITE_P(
    Outlines, TriangulationTable,
    ::testing::Values(
        // Both ears are taken at their first vertex: no rotation.
        TriangulationCase{
            "Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{{0, 0}, {1, 0}, {0, 1}}, {{1, 0}, {1, 1}, {0, 1}}}},
        // The first vertex is the notch's reflex one: its diagonal lies outside, so the path turns once.
        // The last three turn twice more: the first two diagonals' rays count the diagonal's own edge.
        TriangulationCase{"ReflexFirstVertex",
                          {{1, 1}, {0, 3}, {0, 0}, {3, -1}, {4, 3}},
                          {{{0, 3}, {0, 0}, {1, 1}}, {{0, 0}, {3, -1}, {1, 1}}, {{1, 1}, {3, -1}, {4, 3}}}}),
    [](const ::testing::TestParamInfo<TriangulationCase>& info) { return info.param.name; });

TEST_F(TriangulatorTest, AnOutlineThatNeverOffersAnEarFailsWithTheError)
{
    // A bow tie: its edges cross in the middle.
    const auto result = Triangulator::Triangulate({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 0);
    EXPECT_FALSE(result.has_value()) << Describe(*result);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, RotatedTooManyTimes)) << engine.DumpLogs();
    // The failure is reported once, however many turns were tried before giving up.
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 1);
}

TEST_F(TriangulatorTest, RotationsAlreadySpentCountTowardsTheLimit)
{
    // A path of 5 that needs one turn at once still gets it with 5 turns spent before, not with 6.
    const Path reflexFirst{{1, 1}, {0, 3}, {0, 0}, {3, -1}, {4, 3}};
    // This outline needs three turns in all, one before its first ear and two before its last.
    // That it succeeds with 5 already spent shows that the count does not run on from one ear to
    // the next.
    EXPECT_TRUE(Triangulator::Triangulate(reflexFirst, 5).has_value());
    EXPECT_FALSE(Triangulator::Triangulate(reflexFirst, 6).has_value());
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, RotatedTooManyTimes));
}

TEST_F(TriangulatorTest, UnderThreePointsWarnsAndGivesNothing)
{
    // Too few points is only a warning, unlike an outline that runs out of turns, but the result
    // is empty in both cases.
    EXPECT_FALSE(Triangulator::Triangulate({{0, 0}, {1, 0}}, 0).has_value());
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Warning,
                              "Cannot triangulate path with less than 3 vertices. Path has 2 vertices."));
}

TEST_F(TriangulatorTest, ALongOutlineTriangulatesWithoutExhaustingTheStack)
{
    // An outline of n points gives n - 2 triangles, here 4998. One nested call for each ear would
    // go that deep.
    const Path circle = Circle(5000, 50.0f);
    const auto result = Triangulator::Triangulate(circle, 0);
    ASSERT_TRUE(result.has_value()) << engine.DumpLogs();
    EXPECT_EQ(result->size(), circle.size() - 2);
}

struct SegmentCase
{
    const char* name;
    engine::Vector2 p1, p2, p3, p4;
    bool onLine; // with allowOnLine
    bool strict; // without
    // The expected point where a crossing is found; on a miss the function gives zero instead.
    engine::Vector2 intersection;
};

class SegmentTable : public TriangulatorTest, public ::testing::WithParamInterface<SegmentCase>
{
};

TEST_P(SegmentTable, FindsCrossingsAndTellsTouchesApart)
{
    const SegmentCase& c = GetParam();
    // Starts at a value no case expects, so a zero after a miss proves that the function wrote it.
    // The second call likewise has to clear the point left by the first: a touch at (1, 1) becomes
    // (0, 0) in strict mode.
    engine::Vector2 at{9.0f};
    EXPECT_EQ(Triangulator::LineSegmentsIntersection(c.p1, c.p2, c.p3, c.p4, at, true), c.onLine);
    EXPECT_EQ(at, c.onLine ? c.intersection : engine::Vector2{0.0f});
    EXPECT_EQ(Triangulator::LineSegmentsIntersection(c.p1, c.p2, c.p3, c.p4, at, false), c.strict);
    EXPECT_EQ(at, c.strict ? c.intersection : engine::Vector2{0.0f});
}

// Overlapping segments on one line count as no crossing in either mode, like parallel ones, since
// they share no single point. In the last case the lines would meet at (2, 0), beyond the first
// segment's end at (1, 0).
INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentTable,
    ::testing::Values(SegmentCase{"Crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true, {1, 1}},
                      SegmentCase{"TouchingAtAnEnd", {0, 0}, {1, 1}, {1, 1}, {2, 0}, true, false, {1, 1}},
                      SegmentCase{"EndOnTheOther", {0, 0}, {2, 0}, {1, 0}, {1, 1}, true, false, {1, 0}},
                      SegmentCase{"Parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, false, {0, 0}},
                      SegmentCase{"CollinearOverlapping", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, false, {0, 0}},
                      SegmentCase{"Apart", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false, false, {0, 0}}),
    [](const ::testing::TestParamInfo<SegmentCase>& info) { return info.param.name; });

TEST_F(TriangulatorTest, ARayThroughAVertexCountsBothItsEdges)
{
    const Path diamond{{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // The ray runs to the right and crosses one edge, at (0.5, 0.5): odd, so inside.
    EXPECT_TRUE(Triangulator::IsPointInsidePolygon(diamond, {0.0f, 0.5f}));
    // From the middle the ray leaves through the right corner, two edges at once: even, so "outside".
    EXPECT_FALSE(Triangulator::IsPointInsidePolygon(diamond, {0.0f, 0.0f}));
    // Nothing lies to the right of x = 2, so there are no crossings, which is even.
    EXPECT_FALSE(Triangulator::IsPointInsidePolygon(diamond, {2.0f, 0.5f}));
}

TEST_F(TriangulatorTest, OrientationByTheShoelaceSum)
{
    // Up, right, then down is clockwise with y pointing up; the next outline visits the same
    // corners the other way round.
    EXPECT_TRUE(Triangulator::IsPolygonClockwise({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_FALSE(Triangulator::IsPolygonClockwise({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    // Points on one line enclose no area, so their sum is 0, and zero falls on the clockwise side.
    EXPECT_TRUE(Triangulator::IsPolygonClockwise({{0, 0}, {1, 0}, {2, 0}})) << "a degenerate one counts as clockwise";
    EXPECT_THROW(Triangulator::IsPolygonClockwise({{0, 0}, {1, 0}}), std::invalid_argument);

    const Triangle counter{{0, 0}, {1, 0}, {0, 1}};
    // Turning a triangle swaps its second and third corners and keeps the first. One that already
    // has the requested order comes back unchanged, as the last check shows.
    const Triangle turned = Triangulator::CertifyWindingOrder(counter, true);
    EXPECT_TRUE(Same(turned, {{0, 0}, {0, 1}, {1, 0}}));
    EXPECT_TRUE(Same(Triangulator::CertifyWindingOrder(turned, true), turned));
}

TEST_F(TriangulatorTest, BoundsAndRotationOfAPath)
{
    const engine::Rect bounds = Triangulator::aabbFromPath({{1, 2}, {-1, 5}, {3, 0}});
    // The rectangle is given as its lowest corner and its size: x from -1 to 3 is 4 wide, y from 0
    // to 5 is 5 high.
    EXPECT_EQ(bounds, engine::Rect(-1.0f, 0.0f, 4.0f, 5.0f));
    EXPECT_THROW(Triangulator::aabbFromPath({}), std::invalid_argument);

    Path path{{0, 0}, {1, 0}, {2, 0}};
    // Works in place, moving the first vertex to the end. An empty path only brings a warning
    // here, while the bounds of an empty path throw.
    Triangulator::RotatePathClockwise(path);
    EXPECT_EQ(path, (Path{{1, 0}, {2, 0}, {0, 0}}));
    Path empty;
    Triangulator::RotatePathClockwise(empty);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Warning, "Attempting to rotate a path with no vertices."));
}

TEST_F(TriangulatorTest, VerticesMergeWithinTheRelativeTolerance)
{
    std::vector<engine::Vector3> vertices;
    std::vector<int> indices;
    Triangulator::AddVertexToMesh(vertices, indices, {1000.0f, 0.0f, 0.0f});
    // The tolerance grows with the coordinate: at 1000 it is 0.001, so a difference of 0.0005
    // reuses index 0, while 0.01 makes a new vertex.
    Triangulator::AddVertexToMesh(vertices, indices, {1000.0005f, 0.0f, 0.0f}); // within 1e-6 of 1000
    Triangulator::AddVertexToMesh(vertices, indices, {1000.01f, 0.0f, 0.0f});
    Triangulator::AddVertexToMesh(vertices, indices, {0.0f, 0.0f, 0.0f});
    Triangulator::AddVertexToMesh(vertices, indices, {0.0f, 1e-7f, 0.0f}); // no relative slack at 0
    EXPECT_EQ(vertices.size(), 4u);
    EXPECT_EQ(indices, (std::vector<int>{0, 0, 1, 2, 3}));

    // Triangles go in ordered as asked; a shared corner is stored once.
    vertices.clear();
    // Indices are positions in `vertices`, so the two lists are emptied together.
    indices.clear();
    // The last two arguments are the z given to the flat points and the request for clockwise
    // order. Both triangles are counter-clockwise, so each has its last two corners swapped: the
    // first becomes (0, 0), (0, 1), (1, 0) with indices 0, 1, 2, and the second (1, 0), (0, 1),
    // (1, 1) with 2, 1, 3.
    Triangulator::AddTrianglesToMesh(vertices, indices, {{{0, 0}, {1, 0}, {0, 1}}, {{1, 0}, {1, 1}, {0, 1}}}, 2.0f,
                                     true);
    EXPECT_EQ(vertices.size(), 4u);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(vertices[1], (engine::Vector3{0.0f, 1.0f, 2.0f}));
}

} // namespace
} // namespace QuorvaneTests
