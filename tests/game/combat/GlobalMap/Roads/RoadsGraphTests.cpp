// The map's roads: sampling a road into a world-space polyline, the graph over the road ends, and the shortest
// route between two map points. A is at the map's origin, B 3 to its right, C 4 above B; the roads run along
// straight legs, so their lengths are exact.

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vec.h"
#include "game/level/Arrows/Contracts/PointsPath.h"
#include "tests/game/combat/GlobalMap/Roads/RoadsFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Environment::PointingArrows::PointsPath;

namespace
{
constexpr engine::Vector3 A{0.0f, 0.0f, 0.0f};
constexpr engine::Vector3 B{3.0f, 0.0f, 0.0f};
constexpr engine::Vector3 C{3.0f, 4.0f, 0.0f};

std::vector<engine::Vector3> PathPoints(const PointsPath& path)
{
    std::vector<engine::Vector3> points;
    for (int i = 0; i < path.PointsCount(); ++i)
        points.push_back(path[i] - RoadsFixture::MapOrigin);
    return points;
}

void ExpectPoints(const std::vector<engine::Vector3>& actual, const std::vector<engine::Vector3>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
    {
        SCOPED_TRACE("point " + std::to_string(i));
        ExpectNear(actual[i], expected[i]);
    }
}
} // namespace

class RoadsGraphTest : public RoadsFixture
{
protected:
    engine::Component& a = Point("A", A);
    engine::Component& b = Point("B", B);
    engine::Component& c = Point("C", C);
    PointsPath path{64};
};

// The direct road A–C goes up 4.5, right 3 and down 0.5 (length 8), or up 4 and right 3 (length 7).
struct RouteCase
{
    const char* name;
    float directLength;
    bool reversedBC;
    std::vector<engine::Vector3> expected;
};

TEST_F(RoadsGraphTest, RouteTakesTheShortestRoadsAndKeepsTheFirstOfEqualOnes)
{
    const RouteCase cases[] = {
        // 3 + 4 < 8: through B, the A–B points then the B–C points, B twice.
        {"through B", 8.0f, false, {A, B, B, C}},
        // 7 = 3 + 4: C got 7 when A was taken out, and the route through B does not lower it strictly.
        {"direct kept", 7.0f, false, {A, {0, 4, 0}, C}},
        // The road listed from C to B is walked backwards from B to C.
        {"reversed", 8.0f, true, {A, B, B, C}},
    };
    for (const RouteCase& routeCase : cases)
    {
        SCOPED_TRACE(routeCase.name);
        roads.clear();
        RoadsGraph& caseGraph = map->AddComponent<RoadsGraph>();
        graph = &caseGraph;
        Road("AB", a, b, {A, B});
        if (routeCase.reversedBC)
            Road("CB", c, b, {C, B});
        else
            Road("BC", b, c, {B, C});
        if (routeCase.directLength == 8.0f)
            Road("AC", a, c, {A, {0, 4.5f, 0}, {3, 4.5f, 0}, C});
        else
            Road("AC", a, c, {A, {0, 4, 0}, C});
        BuildGraph();

        graph->CalculatePath(a.GetTransform(), c.GetTransform(), path);
        ExpectPoints(PathPoints(path), routeCase.expected);
        EXPECT_NEAR(path.TotalDistance(), 7.0f, 1e-3f);

        // Back from C to A: the same roads walked the other way.
        graph->CalculatePath(c.GetTransform(), a.GetTransform(), path);
        std::vector<engine::Vector3> back(routeCase.expected.rbegin(), routeCase.expected.rend());
        ExpectPoints(PathPoints(path), back);
    }
}

TEST_F(RoadsGraphTest, NodesFollowTheRoadsAndASecondRoadBetweenTwoPointsIsIgnored)
{
    Road("AB", a, b, {A, B});
    Road("BC", b, c, {B, C});
    // Shorter, but listed after the first A–B road.
    Road("AB again", b, a, {B, {1.5f, -0.01f, 0}, A}, 0.1f, 1.0f);
    BuildGraph();

    ASSERT_EQ(graph->NodesCount(), 3);
    EXPECT_EQ(graph->GetNode(0).Origin(), &a.GetTransform());
    EXPECT_EQ(graph->GetNode(1).Origin(), &b.GetTransform());
    EXPECT_EQ(graph->GetNode(2).Origin(), &c.GetTransform());
    EXPECT_EQ(graph->GetNode(0).ConnectionsCount(), 1);
    EXPECT_EQ(graph->GetNode(1).ConnectionsCount(), 2);
    const Quorvane::Map::Roads::RoadNodeConnection* connection = nullptr;
    ASSERT_TRUE(graph->GetNode(1).HasConnectionWith(graph->GetNode(0), connection));
    EXPECT_EQ(connection->Road.Get(), roads[0].Get());
    EXPECT_TRUE(connection->IsReverse);

    graph->CalculatePath(a.GetTransform(), b.GetTransform(), path);
    ExpectPoints(PathPoints(path), {A, B});
    EXPECT_NEAR(path.TotalDistance(), 3.0f, 1e-3f);
}

TEST_F(RoadsGraphTest, PointsOffTheRoadsOrUnreachableGetTheStraightRouteWithAWarning)
{
    engine::Component& d = Point("D", {10, 0, 0});
    engine::Component& e = Point("E", {10, 5, 0});
    engine::Component& f = Point("F", {-2, 0, 0});
    Road("AB", a, b, {A, B});
    Road("DE", d, e, {{10, 0, 0}, {10, 5, 0}});
    BuildGraph();

    // The same point: the two-point route of no length, nothing to warn about.
    graph->CalculatePath(a.GetTransform(), a.GetTransform(), path);
    ExpectPoints(PathPoints(path), {A, A});
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Warning), 0);

    // F is on no road.
    graph->CalculatePath(a.GetTransform(), f.GetTransform(), path);
    ExpectPoints(PathPoints(path), {A, {-2, 0, 0}});
    EXPECT_NEAR(path.TotalDistance(), 2.0f, 1e-4f);
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "'A' And 'F' Are Not Both On The Roads"));

    // D is a node, but no road leads there from A: the route would be empty and the icon nowhere.
    graph->CalculatePath(a.GetTransform(), d.GetTransform(), path);
    ExpectPoints(PathPoints(path), {A, {10, 0, 0}});
    EXPECT_NEAR(path.TotalDistance(), 10.0f, 1e-4f);
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "'D' Cannot Be Reached From 'A'"));

    // The graph still answers after a failed search.
    graph->CalculatePath(d.GetTransform(), e.GetTransform(), path);
    ExpectPoints(PathPoints(path), {{10, 0, 0}, {10, 5, 0}});
}

// A quarter circle of radius 2 about the map's origin, from (2, 0) to (0, 2), as one Bézier segment.
engine::Spline QuarterArc()
{
    constexpr float k = 0.5522847f * 2.0f;
    return engine::Spline(
        {engine::BezierKnot{{2, 0, 0}, {0, -k, 0}, {0, k, 0}}, engine::BezierKnot{{0, 2, 0}, {k, 0, 0}, {-k, 0, 0}}});
}

TEST_F(RoadsGraphTest, ASampledArcIsSimplifiedWithinItsToleranceInWorldSpace)
{
    engine::Component& start = Point("ArcStart", {2, 0, 0});
    engine::Component& end = Point("ArcEnd", {0, 2, 0});
    MapRoad& road = SplineRoad("Arc", start, end, QuarterArc(), 0.1f, 0.025f);
    BuildGraph();

    const float length = road.TotalLength();
    EXPECT_NEAR(length, engine::Mathf::PI, 0.01f); // a quarter of 2π · 2
    const int samples = static_cast<int>(std::floor(length / 0.1f)) + 1;
    const std::vector<engine::Vector3>& points = road.Points();
    ASSERT_GE(points.size(), 4u);
    EXPECT_LT(static_cast<int>(points.size()), samples / 2);
    ExpectNear(points.front(), MapOrigin + engine::Vector3{2, 0, 0});
    ExpectNear(points.back(), MapOrigin + engine::Vector3{0, 2, 0});

    // Every kept point lies on the arc, and the arc never strays from the polyline by more than the tolerance
    // (plus the Bézier's own small error against the circle).
    auto distanceToPolyline = [&](const engine::Vector3& p)
    {
        float best = 1e9f;
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
        {
            const engine::Vector3 segment = points[i + 1] - points[i];
            const float t =
                engine::Mathf::Clamp01(engine::Vec::Dot(p - points[i], segment) / engine::Vec::Dot(segment, segment));
            best = std::fmin(best, engine::Vec::Magnitude(p - (points[i] + segment * t)));
        }
        return best;
    };
    for (const engine::Vector3& point : points)
        EXPECT_NEAR(engine::Vec::Magnitude(point - MapOrigin), 2.0f, 0.002f);
    for (int i = 0; i <= 100; ++i)
    {
        const float angle = engine::Mathf::PI * 0.5f * static_cast<float>(i) / 100.0f;
        const engine::Vector3 onArc = MapOrigin + engine::Vector3{2 * std::cos(angle), 2 * std::sin(angle), 0};
        EXPECT_LE(distanceToPolyline(onArc), 0.025f + 0.002f) << "at angle " << angle;
    }
}

TEST_F(RoadsGraphTest, SampleStepsAreEvenAndNeverBelowTheLeast)
{
    engine::Component& start = Point("ArcStart", {2, 0, 0});
    engine::Component& end = Point("ArcEnd", {0, 2, 0});
    // Tolerance 0 keeps every sample of a curve.
    MapRoad& even = SplineRoad("Even", start, end, QuarterArc(), 0.5f, 0.0f);
    MapRoad& fine = SplineRoad("TooFine", start, end, QuarterArc(), 0.001f, 0.0f);
    BuildGraph();

    const int evenCount = static_cast<int>(std::floor(even.TotalLength() / 0.5f)) + 1;
    ASSERT_EQ(static_cast<int>(even.Points().size()), evenCount);
    // The parameter is the fraction of the length: neighbouring samples are equally far apart.
    const float chord = engine::Vec::Magnitude(even.Points()[1] - even.Points()[0]);
    for (std::size_t i = 1; i < even.Points().size(); ++i)
        EXPECT_NEAR(engine::Vec::Magnitude(even.Points()[i] - even.Points()[i - 1]), chord, 0.005f);

    EXPECT_EQ(static_cast<int>(fine.Points().size()),
              static_cast<int>(std::floor(fine.TotalLength() / MapRoad::MIN_SAMLE_DISATNCE)) + 1);
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "Map Road 'TooFine' Samples Every"));
}

TEST_F(RoadsGraphTest, ARoadShorterThanOneStepKeepsBothEnds)
{
    engine::Component& near = Point("Near", {0.05f, 0, 0});
    MapRoad& road = Road("Short", a, near, {A, {0.05f, 0, 0}}, 0.1f);
    BuildGraph();

    ASSERT_EQ(road.Points().size(), 2u);
    ExpectNear(road.Points()[0], MapOrigin + A);
    ExpectNear(road.Points()[1], MapOrigin + engine::Vector3{0.05f, 0, 0});
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "Map Road 'Short' Is Shorter"));

    graph->CalculatePath(a.GetTransform(), near.GetTransform(), path);
    EXPECT_NEAR(path.TotalDistance(), 0.05f, 1e-4f);
}

TEST_F(RoadsGraphTest, ARoadWithoutItsSplineIsAConfigurationError)
{
    MapRoad& road = Road("AB", a, b, {A, B});
    SetField(road, "_spline", engine::Ref<engine::SplineContainer>());
    EXPECT_THROW(BuildGraph(), std::logic_error);
}

} // namespace QuorvaneTests
