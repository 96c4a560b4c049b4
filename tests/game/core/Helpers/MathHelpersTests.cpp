/*
 * Checks the maths helpers against values that can be worked out by hand: angles, remapping, local
 * and world rotations, ranges, damping and canvas positions. Approximate or accumulated results
 * are compared with a tolerance, exact ones without. Rotations are compared by the angle between
 * them or by dot product where their components may differ slightly. Tests that touch transforms,
 * random draws or frame time keep a TestEngine alive for their whole body.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/testing/TestEngine.h"
#include "game/core/Helpers/CanvasUtils.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"
#include "game/core/Helpers/MathExtensions.h"
#include "game/core/Helpers/QuaternionUtil.h"
#include "game/core/Helpers/RangeFloat.h"
#include "game/core/Helpers/VectorExtensions.h"

#include <gtest/gtest.h>

using namespace Quorvane::Helpers;
using engine::Vector3;

namespace
{

TEST(MathExtensionsTest, FastAtan2IsCloseToTheArcTangent)
{
    EXPECT_NEAR(MathExtensions::FastAtan2(1, 1), 0.785f, 0.002f);
    EXPECT_NEAR(MathExtensions::FastAtan2(-1, -1), -2.356f, 0.002f);
    // The arguments are in the order y, x: y = 0 with x = -1 points along negative X, which is pi.
    EXPECT_NEAR(MathExtensions::FastAtan2(0, -1), 3.1416f, 0.002f);
    EXPECT_NEAR(MathExtensions::FastAtan2(0, 1), 0.0f, 0.002f);
}

TEST(MathExtensionsTest, AngleDifferenceAndTurnDirection)
{
    // The result is signed: turning from +X to +Z counts as +90 degrees, and swapping the
    // arguments swaps the sign.
    EXPECT_NEAR(MathExtensions::AngleDifferenceXZ({1, 0, 0}, {0, 0, 1}), 90.0f, 0.2f);
    EXPECT_NEAR(MathExtensions::AngleDifferenceXZ({0, 0, 1}, {1, 0, 0}), -90.0f, 0.2f);
    // The turn takes the short way across zero: from 10 to 350 is -20 degrees, not +340, hence -1.
    // From 12 to 10 is 2 degrees, inside the tolerance of 5, hence 0.
    EXPECT_EQ(MathExtensions::GetDirectionForAngle(10, 350, 5), -1);
    EXPECT_EQ(MathExtensions::GetDirectionForAngle(350, 10, 5), 1);
    EXPECT_EQ(MathExtensions::GetDirectionForAngle(12, 10, 5), 0);
}

TEST(MathExtensionsTest, RemapAndNormalizeAreNotClamped)
{
    // Maps -1..1 onto 0..1 as (dot + 1) / 2.
    EXPECT_FLOAT_EQ(MathExtensions::NormalizeDotProduct(-1), 0.0f);
    EXPECT_FLOAT_EQ(MathExtensions::NormalizeDotProduct(1), 1.0f);
    // 15 is one and a half times the source range, so the result runs past 100 to 150.
    EXPECT_FLOAT_EQ(MathExtensions::Remap(15, 0, 10, 0, 100), 150.0f);
    const Vector3 d = MathExtensions::AngleRadToDirectionXZ(0.0f);
    EXPECT_FLOAT_EQ(d.x, 1.0f);
    EXPECT_FLOAT_EQ(d.z, 0.0f);
}

TEST(MathExtensionsTest, RotationsBetweenLocalAndWorld)
{
    engine::testing::TestEngine engine;
    auto& parent = engine->Scenes().PersistentScene().CreateGameObject("Parent");
    parent.GetTransform().SetRotation(engine::Quat::Euler(0, 90, 0));
    parent.GetTransform().SetPosition({1, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    const engine::Quaternion local = engine::Quat::Euler(0, 30, 0);
    // The parent's 90 degrees about Y and the local 30 add up to 120. The inverse call below has
    // to bring back the 30.
    const engine::Quaternion world = MathExtensions::LocalToWorldRotation(local, parent.GetTransform());
    EXPECT_NEAR(engine::Quat::Angle(world, engine::Quat::Euler(0, 120, 0)), 0.0f, 0.01f);
    EXPECT_NEAR(engine::Quat::Angle(MathExtensions::WorldRotationToLocal(world, parent.GetTransform()), local), 0.0f,
                0.01f);

    const Quorvane::LocalTransformData data({0, 0, 1}, {1, 2, 3});
    const auto worldData = data.ToWorldData(parent.GetTransform());
    EXPECT_NEAR(worldData.Position.x, 3.0f, 1e-4f); // rotated +Z becomes +X, scaled by 2, moved by 1
    // The local Y scale of 2 is multiplied by the parent's 2.
    EXPECT_NEAR(worldData.Scale.y, 4.0f, 1e-4f);
    const auto defaults = Quorvane::LocalTransformData::Default();
    EXPECT_EQ(defaults.Scale, Vector3(1.0f));
    EXPECT_EQ(defaults.Position, Vector3(0.0f));
}

TEST(VectorExtensionsTest, RandomDirectionsStayOnTheGround)
{
    engine::testing::TestEngine engine;
    for (int i = 0; i < 200; ++i)
    {
        const Vector3 d = VectorExtensions::RandomDirectionXZ();
        EXPECT_EQ(d.y, 0.0f);
        const float length = std::sqrt(d.x * d.x + d.z * d.z);
        // A zero vector is accepted beside unit ones, so a caller must not count on a length of 1.
        EXPECT_TRUE(length == 0.0f || std::fabs(length - 1.0f) < 1e-4f);
    }
    // Height is ignored: 3 * 3 + 4 * 4 = 25, although the points differ by 7 in y.
    EXPECT_FLOAT_EQ(VectorExtensions::SquareDistanceXZ({0, 5, 0}, {3, -2, 4}), 25.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::DistanceXZ({0, 5, 0}, {3, -2, 4}), 5.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::SquareDistance({0, 0, 0}, {1, 2, 2}), 9.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::AverageOfComponents({1, 2, 6}), 3.0f);
}

TEST(RangeFloatTest, DrawsWithinBothEnds)
{
    engine::testing::TestEngine engine;
    const RangeFloat point(1, 1);
    EXPECT_FLOAT_EQ(point.RandomValue(), 1.0f);
    const RangeFloat range(2, 4);
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(range.IsValueIn(range.AsRandomRange()));
    EXPECT_TRUE(range.IsValueIn(2));
    EXPECT_TRUE(range.IsValueIn(4));
    EXPECT_FALSE(range.IsValueIn(4.001f));
}

TEST(QuaternionUtilTest, SmoothDampMovesTowardTheTargetAndStopsWithoutFrameTime)
{
    engine::testing::TestEngine engine;
    const engine::Quaternion from = engine::Quat::Identity;
    const engine::Quaternion to = engine::Quat::Euler(0, 90, 0);
    engine::Vector4 velocity{0.0f};
    EXPECT_EQ(QuaternionUtil::SmoothDamp(from, to, velocity, 0.1f), from) << "no frame has run: no time passed";
    // One step gives the frame a length above zero. The loop doesn't step again, so its 120 calls
    // use the same frame time, and velocity carries the motion from one call to the next.
    engine.Step();
    engine::Quaternion current = from;
    for (int i = 0; i < 120; ++i)
        current = QuaternionUtil::SmoothDamp(current, to, velocity, 0.1f);
    EXPECT_LT(engine::Quat::Angle(current, to), 0.5f);
    // The far side of the sphere is damped the short way.
    engine::Vector4 v2{0.0f};
    // Negating all four components (w first) gives the same rotation. Damping the raw components
    // would head for the opposite point of the sphere, so the sign has to be matched first; a dot
    // product near 1 shows that the result stayed at the start.
    const engine::Quaternion flipped(-to.w, -to.x, -to.y, -to.z);
    EXPECT_GT(glm::dot(QuaternionUtil::SmoothDamp(to, flipped, v2, 0.1f), to), 0.99f);
}

TEST(QuaternionUtilTest, IntegratingAnAngularVelocityTurns)
{
    // A quarter turn per second for 1000 steps of 0.001 s makes 90 degrees. The one-degree
    // tolerance leaves room for error that builds up over the steps.
    const engine::Vector3 spin{0, engine::Mathf::PI / 2, 0};
    engine::Quaternion q = engine::Quat::Identity;
    for (int i = 0; i < 1000; ++i)
        q = QuaternionUtil::IntegrateRotation(q, spin, 0.001f);
    EXPECT_LT(engine::Quat::Angle(q, engine::Quat::AngleAxis(90, {0, 1, 0})), 1.0f);
    // Converting to a quaternion derivative and back must return the same angular velocity.
    const engine::Vector3 back = QuaternionUtil::DerivToAngVel(q, QuaternionUtil::AngVelToDeriv(q, spin));
    EXPECT_NEAR(back.y, spin.y, 1e-4f);
}

TEST(CanvasUtilsTest, ViewportPositionsAreMeasuredFromTheCanvasCentre)
{
    const engine::Rect canvas(0, 0, 1080, 1920);
    const engine::Vector2 centre = CanvasUtils::ConvertViewportPositionToCanvas({0.5f, 0.5f}, canvas);
    EXPECT_FLOAT_EQ(centre.x, 0.0f);
    EXPECT_FLOAT_EQ(centre.y, 0.0f);
    // From the centre, x is (1 - 0.5) * 1080 = 540 and y is (0 - 0.5) * 1920 = -960.
    const engine::Vector2 corner = CanvasUtils::ConvertViewportPositionToCanvas({1, 0}, canvas);
    EXPECT_FLOAT_EQ(corner.x, 540.0f);
    EXPECT_FLOAT_EQ(corner.y, -960.0f);
}

} // namespace
