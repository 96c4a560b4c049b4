#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/splines/SplineContainer.h"
#include "engine/splines/SplinesRegistration.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace engine;
using engine::testing::TestEngine;

namespace
{
void ExpectNear(const Vector3& actual, const Vector3& expected, float eps, const char* what = "")
{
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

BezierKnot Knot(Vector3 position, Vector3 tangentIn = Vector3{0.0f}, Vector3 tangentOut = Vector3{0.0f},
                Quaternion rotation = Quat::Identity)
{
    return BezierKnot{position, tangentIn, tangentOut, rotation};
}

// The quarter circle of radius 2 from +x to +z in the x–z plane, by the usual four-point Bézier.
Spline QuarterCircle()
{
    const float k = 0.5522847498f * 2.0f;
    return Spline({Knot({2, 0, 0}, {0, 0, -k}, {0, 0, k}), Knot({0, 0, 2}, {k, 0, 0}, {-k, 0, 0})});
}
} // namespace

TEST(SplineTest, AStraightSegmentWithThirdTangentsIsTheLineAtEvenSpeed)
{
    Spline line({Knot({0, 0, 0}, {-1, 0, 0}, {1, 0, 0}), Knot({3, 0, 0}, {-1, 0, 0}, {1, 0, 0})});
    EXPECT_NEAR(line.GetLength(), 3.0f, 1e-5f);
    for (float t : {0.0f, 0.2f, 0.5f, 0.9f, 1.0f})
    {
        ExpectNear(line.EvaluatePosition(t), {3 * t, 0, 0}, 1e-4f);
        // The derivative of the Bézier itself: 3 × (control point − knot) at every point of this one.
        ExpectNear(line.EvaluateTangent(t), {3, 0, 0}, 1e-4f);
        ExpectNear(line.EvaluateUp(t), {0, 1, 0}, 1e-6f);
    }
    // An open spline clamps t.
    ExpectNear(line.EvaluatePosition(-0.5f), {0, 0, 0}, 1e-6f);
    ExpectNear(line.EvaluatePosition(1.5f), {3, 0, 0}, 1e-6f);
}

// The parameter is the fraction of the length: with zero tangents the Bézier's own parameter runs slowly near
// the knots (u = 0.25 lies at x = 0.625 of 4), but t = 0.25 lies a quarter of the way along.
TEST(SplineTest, TheParameterIsTheFractionOfTheLengthWhateverTheCurvesOwnSpeed)
{
    Spline line({Knot({0, 0, 0}), Knot({4, 0, 0})});
    EXPECT_NEAR(line.GetLength(), 4.0f, 1e-4f);
    for (float t : {0.1f, 0.25f, 0.5f, 0.75f, 0.95f})
        ExpectNear(line.EvaluatePosition(t), {4 * t, 0, 0}, 2e-3f);
    EXPECT_NEAR(line.GetCurve(0).Position(0.25f).x, 0.625f, 1e-6f);
    // Zero tangents: no speed at the knots.
    ExpectNear(line.EvaluateTangent(0.0f), {0, 0, 0}, 1e-6f);
    ExpectNear(line.EvaluateUp(0.0f), {0, 1, 0}, 1e-6f);
}

TEST(SplineTest, AQuarterCircleHasItsArcLengthAndItsPointsOnTheCircle)
{
    const Spline arc = QuarterCircle();
    const float pi = 3.14159265f;
    EXPECT_NEAR(arc.GetLength(), pi, 2e-3f);
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
    {
        const Vector3 p = arc.EvaluatePosition(t);
        EXPECT_NEAR(Vec::Magnitude(p), 2.0f, 2e-3f) << t;
        // Evenly by length is evenly by angle on a circle.
        const float angle = std::atan2(p.z, p.x);
        EXPECT_NEAR(angle, t * pi / 2, 2e-3f) << t;
        // The tangent runs along the circle, the up is the plane's normal.
        EXPECT_NEAR(Vec::Dot(Vec::Normalized(arc.EvaluateTangent(t)), Vec::Normalized(p)), 0.0f, 2e-3f) << t;
        ExpectNear(arc.EvaluateUp(t), {0, 1, 0}, 1e-5f);
    }
    ExpectNear(arc.EvaluateTangent(0.0f), {0, 0, 3 * 0.5522847498f * 2.0f}, 1e-4f);
}

TEST(SplineTest, SeveralKnotsJoinTheirSegmentsByLength)
{
    // An L of 3 then 4 units, with zero tangents (uneven speed inside each leg).
    Spline l({Knot({0, 0, 0}), Knot({3, 0, 0}), Knot({3, 0, 4})});
    EXPECT_EQ(l.CurveCount(), 2);
    EXPECT_NEAR(l.GetLength(), 7.0f, 1e-4f);
    ExpectNear(l.EvaluatePosition(3.0f / 7.0f), {3, 0, 0}, 2e-3f);
    ExpectNear(l.EvaluatePosition(5.0f / 7.0f), {3, 0, 2}, 2e-3f);
    ExpectNear(l.EvaluatePosition(1.0f), {3, 0, 4}, 1e-6f);
    // A knot added later is measured again.
    l.Add(Knot({0, 0, 4}));
    EXPECT_NEAR(l.GetLength(), 10.0f, 1e-4f);
    ExpectNear(l.EvaluatePosition(0.85f), {1.5f, 0, 4}, 2e-3f);
}

TEST(SplineTest, AClosedSplineJoinsItsLastKnotToItsFirstAndWrapsT)
{
    Spline square({Knot({0, 0, 0}), Knot({2, 0, 0}), Knot({2, 0, 2}), Knot({0, 0, 2})}, true);
    EXPECT_TRUE(square.Closed());
    EXPECT_EQ(square.CurveCount(), 4);
    EXPECT_NEAR(square.GetLength(), 8.0f, 1e-4f);
    // The closing side, from (0, 0, 2) back to the start.
    ExpectNear(square.EvaluatePosition(0.875f), {0, 0, 1}, 2e-3f);
    ExpectNear(square.EvaluatePosition(1.0f), {0, 0, 0}, 1e-5f);
    ExpectNear(square.EvaluatePosition(1.125f), square.EvaluatePosition(0.125f), 1e-5f);
    ExpectNear(square.EvaluatePosition(-0.125f), {0, 0, 1}, 2e-3f);

    square.SetClosed(false);
    EXPECT_EQ(square.CurveCount(), 3);
    EXPECT_NEAR(square.GetLength(), 6.0f, 1e-4f);
    ExpectNear(square.EvaluatePosition(1.125f), {0, 0, 2}, 1e-5f);
}

TEST(SplineTest, UpFollowsTheKnotsAndStaysPerpendicularToTheTravel)
{
    // Both knots rolled 90 degrees about the travel (+z): up becomes sideways.
    const Quaternion roll = Quat::Euler(0, 0, 90);
    Spline rolled({Knot({0, 0, 0}, {}, {0, 0, 1}, roll), Knot({0, 0, 3}, {0, 0, -1}, {}, roll)});
    ExpectNear(rolled.EvaluateUp(0.5f), roll * Vec3::Up, 1e-5f);
    EXPECT_NEAR(std::abs(rolled.EvaluateUp(0.5f).y), 0.0f, 1e-5f);

    // Knots pitched 45 degrees: their up leans along the travel, and only the part across it is kept.
    const Quaternion pitch = Quat::Euler(45, 0, 0);
    Spline pitched({Knot({0, 0, 0}, {}, {0, 0, 1}, pitch), Knot({0, 0, 3}, {0, 0, -1}, {}, pitch)});
    ExpectNear(pitched.EvaluateUp(0.3f), {0, 1, 0}, 1e-5f);

    // Half-way between an upright knot and a rolled one, up lies between the two.
    Spline twisting({Knot({0, 0, 0}, {}, {0, 0, 1}), Knot({0, 0, 3}, {0, 0, -1}, {}, roll)});
    const Vector3 half = twisting.EvaluateUp(0.5f);
    EXPECT_NEAR(Vec::Magnitude(half), 1.0f, 1e-5f);
    EXPECT_NEAR(Vec::Angle(half, Vec3::Up), 45.0f, 0.5f);
}

TEST(SplineTest, DegenerateSplinesEvaluateWithoutFailing)
{
    Spline none;
    EXPECT_EQ(none.CurveCount(), 0);
    EXPECT_EQ(none.GetLength(), 0.0f);
    ExpectNear(none.EvaluatePosition(0.5f), {0, 0, 0}, 0.0f);
    ExpectNear(none.EvaluateUp(0.5f), {0, 1, 0}, 0.0f);

    Spline one({Knot({1, 2, 3})});
    ExpectNear(one.EvaluatePosition(0.7f), {1, 2, 3}, 0.0f);
    ExpectNear(one.EvaluateTangent(0.7f), {0, 0, 0}, 0.0f);

    // Two knots in one place: no length, and no division by it.
    Spline point({Knot({1, 1, 1}), Knot({1, 1, 1})});
    EXPECT_EQ(point.GetLength(), 0.0f);
    const Vector3 p = point.EvaluatePosition(0.5f);
    ExpectNear(p, {1, 1, 1}, 1e-6f);
    ExpectNear(point.EvaluateUp(0.5f), {0, 1, 0}, 1e-6f);

    EXPECT_THROW(one.GetKnot(1), std::out_of_range);
}

TEST(SplineContainerTest, HoldsSeveralSplinesAndAnswersInWorldSpace)
{
    TestEngine t;
    t->Scenes().RegisterScene("Test", [](Scene&) {});
    t.LoadScene("Test");
    GameObject& road = t->Scenes().ActiveScene()->CreateGameObject("Road");
    auto& container = road.AddComponent<SplineContainer>();
    EXPECT_EQ(container.AddSpline(Spline({Knot({0, 0, 0}), Knot({0, 0, 3})})), 0);
    EXPECT_EQ(container.AddSpline(QuarterCircle()), 1);
    EXPECT_EQ(container.SplineCount(), 2);
    EXPECT_FALSE(container.IsClosed(1));

    // At the origin, unrotated: world is local.
    ExpectNear(container.EvaluatePosition(0.5f), {0, 0, 1.5f}, 2e-3f);
    ExpectNear(container.EvaluatePosition(1, 1.0f), {0, 0, 2}, 1e-5f);
    EXPECT_NEAR(container.CalculateLength(1), 3.14159265f, 2e-3f);

    // Moved, turned a quarter about y and doubled: positions, lengths and directions follow the transform.
    Transform& transform = road.GetTransform();
    transform.SetPosition({10, 0, 0});
    transform.SetRotation(Quat::Euler(0, 90, 0));
    transform.SetLocalScale({2, 2, 2});
    ExpectNear(container.EvaluatePosition(0, 1.0f), {16, 0, 0}, 1e-4f);
    ExpectNear(container.EvaluatePosition(0, 0.5f), {13, 0, 0}, 4e-3f);
    EXPECT_NEAR(container.CalculateLength(0), 6.0f, 1e-3f);
    EXPECT_NEAR(container.CalculateLocalLength(0), 3.0f, 1e-4f);
    EXPECT_NEAR(container.CalculateLength(1), 2 * 3.14159265f, 4e-3f);
    ExpectNear(Vec::Normalized(container.EvaluateTangent(1, 0.0f)), {1, 0, 0}, 1e-5f);
    ExpectNear(container.EvaluateUp(1, 0.5f), {0, 1, 0}, 1e-5f);

    // Local and world convert both ways.
    ExpectNear(container.LocalToWorld({0, 0, 1}), {12, 0, 0}, 1e-5f);
    ExpectNear(container.WorldToLocal({12, 0, 0}), {0, 0, 1}, 1e-5f);
    ExpectNear(container.LocalToWorldVector({0, 0, 1}), {2, 0, 0}, 1e-5f);
    ExpectNear(container.WorldToLocalVector({2, 0, 0}), {0, 0, 1}, 1e-5f);

    container.RemoveSpline(0);
    EXPECT_EQ(container.SplineCount(), 1);
    EXPECT_THROW(container.GetSpline(1), std::out_of_range);
    EXPECT_TRUE(t.HasLog(LogLevel::Error, "SplineContainer on 'Road' has no spline 1 (it holds 1)"));
}

TEST(SplineContainerTest, ContentNamesTheContainerWithItsSplinesKnotsAndClosedFlag)
{
    TestEngine t;
    // Through the engine's one list of its types.
    RegisterEngineTypes(t->Components());
    Scene& scene = t.LoadSceneFromJson(R"({"objects": [
        {"name": "Roads", "transform": {"position": [0, 5, 0]}, "components": [
            {"type": "SplineContainer", "fields": {"_splines": [
                {"_knots": [
                    {"position": [0, 0, 0], "tangentOut": [1, 0, 0]},
                    {"position": [3, 0, 0], "tangentIn": [-1, 0, 0], "rotation": [0, 0, 90]}]},
                {"_closed": true, "_knots": [
                    {"position": [0, 0, 0]}, {"position": [2, 0, 0]}, {"position": [2, 0, 2]}]}]}}]}]})");
    t.Step(1);
    auto* container = scene.FindRoot("Roads")->GetComponent<SplineContainer>();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->SplineCount(), 2);
    const Spline& first = container->GetSpline(0);
    ASSERT_EQ(first.Count(), 2);
    ExpectNear(first.GetKnot(0).tangentOut, {1, 0, 0}, 0.0f);
    ExpectNear(first.GetKnot(1).rotation * Vec3::Up, Quat::Euler(0, 0, 90) * Vec3::Up, 1e-6f);
    EXPECT_FALSE(first.Closed());
    EXPECT_NEAR(container->CalculateLength(0), 3.0f, 1e-4f);
    ExpectNear(container->EvaluatePosition(1.0f), {3, 5, 0}, 1e-5f);
    EXPECT_TRUE(container->IsClosed(1));
    EXPECT_NEAR(container->CalculateLength(1), 4.0f + 2.0f * std::sqrt(2.0f), 1e-3f);
}

TEST(SplineTest, OnceMeasuredItEvaluatesWithoutAllocating)
{
    Spline arc = QuarterCircle();
    arc.Add(Knot({-2, 0, 0}, {0, 0, 1.1f}, {0, 0, -1.1f}));
    EXPECT_GT(arc.GetLength(), 0.0f);
    Vector3 sum{0.0f};
    const std::size_t allocations = engine::testing::AllocationsDuring(
        [&]
        {
            for (int i = 0; i <= 100; ++i)
            {
                Vector3 position, tangent, up;
                arc.Evaluate(static_cast<float>(i) / 100.0f, position, tangent, up);
                sum += position + tangent + up;
            }
        });
    EXPECT_EQ(allocations, 0u);
    EXPECT_TRUE(std::isfinite(sum.x));
}
