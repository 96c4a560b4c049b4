// The rope: how it is laid out, one physics step worked by hand, stretched and moving ends, and its stop while
// no camera sees it.

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"
#include "game/level/Environment/Rope/Cable.h"
#include "tests/game/core/support/Fields.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Environment::Cable;
using Quorvane::Environment::CableParticle;

// Fixture for the rope tests, with physics, rendering and a camera that has the ropes in view.
// Rope() hands back a cable that has not started, so a test can still change its fields; the first
// Step() starts it and lays out its points.
class CableTest : public ::testing::Test
{
protected:
    CableTest()
    {
        // A frame is one physics step, so each Step() relaxes the rope once.
        engine.SetFrameTime(engine::Time::FixedDeltaTime());
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->AddModule<engine::RenderSystem>();
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        // Looking along +z from 20 units back: the ropes below stand in its view.
        auto& camera = Scene().CreateGameObject("Camera").AddComponent<engine::Camera>();
        // The ropes lie around z = 0, 20 units in front of the camera and well inside the far
        // plane of 100. Out of view a rope would stop, and a test would then check a frozen one.
        camera.GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
        camera.SetFarClipPlane(100.0f);
        this->camera = &camera;
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    engine::GameObject& Point(const std::string& name, const engine::Vector3& at)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(at);
        return object;
    }

    // A rope from `from` to an end at `to`; not started yet.
    Cable& Rope(const engine::Vector3& from, engine::GameObject& end, float length = 5.0f, float perUnit = 2.0f)
    {
        // The fields are written before the first Step(), because the points are laid out when the
        // cable starts. The segment count is length times segments per unit, rounded up: the
        // defaults here give 5 x 2 = 10 segments and so 11 points.
        Cable& cable = Point("Rope", from).AddComponent<Cable>();
        SetField(cable, "_endPoint", engine::Ref<engine::Transform>(end.GetTransform()));
        SetField(cable, "_cableLength", length);
        SetField(cable, "_segmentsPerUnit", perUnit);
        return cable;
    }

    static engine::Vector3 At(const Cable& cable, int i)
    {
        return cable.Particles()[static_cast<std::size_t>(i)].Position();
    }

    engine::testing::TestEngine engine;
    engine::Camera* camera = nullptr;
};

TEST_F(CableTest, TheDefaultRopeHasTenSegmentsLaidStraightOverItsOwnLength)
{
    engine::GameObject& end = Point("End", {8.0f, 0.0f, 0.0f});
    Cable& cable = Rope({0.0f, 0.0f, 0.0f}, end);
    SetField(cable, "_gravityMultiplier", 0.0f);
    engine.SetFrameTime(0.001f); // started, not yet stepped
    engine.Step();
    ASSERT_EQ(cable.Segments(), 10);
    ASSERT_EQ(cable.Particles().size(), 11u);
    // Ten segments over a length of 5 put the points 0.5 apart, so point 9 lies at x = 4.5. By the
    // same rule point 10 would come to 5.0, but it is tied to the end at 8 and is checked on its
    // own below.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(At(cable, i), (engine::Vector3{0.5f * static_cast<float>(i), 0.0f, 0.0f})) << i;
    EXPECT_EQ(At(cable, 10), (engine::Vector3{8.0f, 0.0f, 0.0f})) << "the end jumps to its transform";
    EXPECT_TRUE(cable.Particles().front().IsBound());
    EXPECT_TRUE(cable.Particles()[5].IsFree());

    const engine::LineRenderer& line = *cable.Line();
    EXPECT_EQ(line.PositionCount(), 11);
    EXPECT_EQ(line.StartWidth(), 0.1f);
    EXPECT_EQ(line.TextureMode(), engine::LineTextureMode::Tile);
    EXPECT_EQ(line.GetPosition(10), At(cable, 10));
}

TEST_F(CableTest, OneStepIntegratesUnderGravityThenRelaxesThePairsInOrder)
{
    // Three segments of 1 between ends 3 apart: only gravity moves the two free points, then the pairs pull.
    engine::GameObject& end = Point("End", {3.0f, 0.0f, 0.0f});
    Cable& cable = Rope({0.0f, 0.0f, 0.0f}, end, 3.0f, 1.0f);
    engine.Step();

    const float dt = engine::Time::FixedDeltaTime();
    // The points start at rest, so one step moves a free point by dt squared times gravity and by
    // no earlier velocity.
    const engine::Vector3 g = dt * dt * engine::Physics::Gravity();
    engine::Vector3 p1{1.0f, 0.0f, 0.0f}, p2{2.0f, 0.0f, 0.0f};
    const engine::Vector3 p0{0.0f}, p3{3.0f, 0.0f, 0.0f};
    p1 += g;
    p2 += g;
    // The share of the vector between two points that exceeds the rest length of 1. For points
    // 1.25 apart it gives 0.25 / 1.25 = 0.2, and 0.2 of the vector is the surplus of 0.25.
    auto c = [](const engine::Vector3& a, const engine::Vector3& b)
    {
        const float d = std::sqrt(glm::dot(b - a, b - a));
        return (d - 1.0f) / d;
    };
    p1 -= c(p0, p1) * (p1 - p0); // only A bound: B moves the whole way
    // The vector and its share are taken before either point moves. If p2's line worked them out
    // afresh it would see the moved p1, and the two halves would no longer be equal.
    const engine::Vector3 d12 = p2 - p1;
    const float c12 = c(p1, p2);
    p1 += 0.5f * c12 * d12; // both free: half each, after the first pair's pull
    p2 -= 0.5f * c12 * d12;
    p2 += c(p2, p3) * (p3 - p2); // only B bound

    EXPECT_EQ(At(cable, 0), p0);
    EXPECT_NEAR(glm::distance(At(cable, 1), p1), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::distance(At(cable, 2), p2), 0.0f, 1e-6f);
    EXPECT_EQ(At(cable, 3), p3);
}

TEST_F(CableTest, ARopeWithItsEndOnItsStartPilesUpThereWithoutAZeroDivision)
{
    engine::GameObject& end = Point("End", {0.0f, 0.0f, 0.0f});
    Cable& cable = Rope({0.0f, 0.0f, 0.0f}, end);
    // With gravity off nothing moves the points away from the origin. Start and end coincide, so
    // the rope's direction and the distances between its points are zero; a division by them would
    // give NaN, which compares unequal to zero and fails the check.
    SetField(cable, "_gravityMultiplier", 0.0f);
    engine.Step(3);
    for (const CableParticle& point : cable.Particles())
        EXPECT_EQ(point.Position(), engine::Vec3::Zero);
}

TEST_F(CableTest, ARopeShorterThanItsEndsDistanceHangsStretchedBetweenThem)
{
    engine::GameObject& end = Point("End", {10.0f, 0.0f, 0.0f});
    Cable& cable = Rope({0.0f, 0.0f, 0.0f}, end);
    // The rope is 5 long over a span of 10, so its pairs keep pulling without reaching their rest
    // length. The ends must stay exactly in place while the points between them keep their order.
    engine.Step(120);
    EXPECT_EQ(At(cable, 0), engine::Vec3::Zero);
    EXPECT_EQ(At(cable, 10), (engine::Vector3{10.0f, 0.0f, 0.0f}));
    EXPECT_EQ(cable.Line()->GetPosition(0), engine::Vec3::Zero);
    EXPECT_EQ(cable.Line()->GetPosition(10), At(cable, 10));
    for (int i = 1; i < 10; ++i)
        EXPECT_GT(At(cable, i).x, At(cable, i - 1).x) << "in order along the span";
}

TEST_F(CableTest, ALongerRopeSagsAndItsEndFollowsAMovedTransformAtTheNextStep)
{
    engine::GameObject& end = Point("End", {4.0f, 0.0f, 0.0f});
    Cable& cable = Rope({0.0f, 0.0f, 0.0f}, end);
    engine.Step(240);
    // Pulled into a V over a span of 4, a rope of 5 would hang sqrt(2.5 squared - 2 squared) = 1.5
    // deep at its middle. A hanging curve is shallower than that, so the limit is 1.
    EXPECT_LT(At(cable, 5).y, -1.0f) << "5 wu of rope over 4 wu sags";
    end.GetTransform().SetPosition({4.0f, 2.0f, 1.0f});
    engine.Step();
    EXPECT_EQ(At(cable, 10), (engine::Vector3{4.0f, 2.0f, 1.0f}));
}

TEST_F(CableTest, ARigidBodyEndLeadsByItsVelocityStepHalvedWhenInterpolated)
{
    for (bool interpolated : {false, true})
    {
        SCOPED_TRACE(interpolated ? "interpolated" : "plain");
        engine::GameObject& end = Point("End", {4.0f, 0.0f, 0.0f});
        end.AddComponent<engine::SphereCollider>();
        auto& body = end.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        if (interpolated)
            body.SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
        Cable& cable = Rope({0.0f, 0.0f, 0.0f}, end);
        engine.Step();
        body.SetVelocity({0.0f, 0.0f, 3.0f});
        const engine::Vector3 before = body.Position();
        engine.Step();
        // The rope's end runs ahead of the body's earlier position by one step of its velocity, or
        // by half of that when interpolated. With a step of 0.02 s the leads would be 0.06 and
        // 0.03.
        const float lead = (interpolated ? 0.5f : 1.0f) * 3.0f * engine::Time::FixedDeltaTime();
        EXPECT_NEAR(At(cable, 10).z, before.z + lead, 1e-4f);
        engine::Object::Destroy(end);
        engine::Object::Destroy(cable.GetGameObject());
        engine.Step();
    }
}

TEST_F(CableTest, ADestroyedEndLeavesItsPointFree)
{
    engine::GameObject& end = Point("End", {4.0f, 0.0f, 0.0f});
    Cable& cable = Rope({0.0f, 0.0f, 0.0f}, end);
    engine.Step(60);
    const float hung = At(cable, 10).y;
    engine::Object::Destroy(end);
    engine.Step(30);
    EXPECT_FALSE(cable.Particles().back().IsBound());
    EXPECT_LT(At(cable, 10).y, hung - 0.5f) << "it falls";
    EXPECT_EQ(At(cable, 0), engine::Vec3::Zero);
}

TEST_F(CableTest, OffScreenTheRopeStopsAndSeenAgainItGoesOn)
{
    engine::GameObject& end = Point("End", {4.0f, 0.0f, 0.0f});
    Cable& cable = Rope({0.0f, 0.0f, 0.0f}, end);
    engine.Step(10);
    ASSERT_TRUE(cable.Enabled());
    // Half a turn about y points the view along -z, which puts the rope at z = 0 behind the
    // camera.
    camera->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f}); // looking away
    engine.Step();
    EXPECT_FALSE(cable.Enabled());
    const engine::Vector3 frozen = At(cable, 5);
    end.GetTransform().SetPosition({4.0f, 3.0f, 0.0f});
    engine.Step(10);
    EXPECT_EQ(At(cable, 5), frozen);
    EXPECT_EQ(At(cable, 10), (engine::Vector3{4.0f, 0.0f, 0.0f})) << "not even its end follows";

    camera->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    engine.Step(2);
    EXPECT_TRUE(cable.Enabled());
    EXPECT_EQ(At(cable, 10), (engine::Vector3{4.0f, 3.0f, 0.0f}));

    // With culling off it keeps working out of view.
    SetField(cable, "_cullingEnabled", false);
    camera->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    engine.Step(2);
    EXPECT_TRUE(cable.Enabled());
}

TEST_F(CableTest, ARopeOfNoSegmentStopsWithAnErrorNamingIt)
{
    engine::GameObject& end = Point("End", {4.0f, 0.0f, 0.0f});
    // 0 units x 2 per unit is 0 segments, below the minimum of 1. The count is checked when the
    // rope starts, so making it succeeds and the first Step() throws; the error with the object's
    // name is in the log as well.
    Rope({0.0f, 0.0f, 0.0f}, end, 0.0f);
    EXPECT_THROW(engine.Step(), engine::ConfigurationError);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error,
                              "Cable 'Rope' has 0 segments (_cableLength x _segmentsPerUnit, rounded up) under its "
                              "minimum 1"))
        << engine.DumpLogs();
}

} // namespace
} // namespace QuorvaneTests
