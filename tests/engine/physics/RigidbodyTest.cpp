/*
 * Checks how a rigid body reacts to gravity, forces, frozen axes, kinematic mode, teleports and
 * triggers. Before each test a new scene is loaded, and its build callback stores the pointers to
 * the ball and its body. A test then changes the body, advances the engine and reads the pose back
 * from the object's transform, so the simulation and the update of the object are checked
 * together.
 */
#include "engine/physics/Rigidbody.h"

#include "PhysicsTestScene.h"

#include <gtest/gtest.h>

namespace engine::testing
{
namespace
{

// A floor whose top is at y = 0 and a ball of radius 0.5 with a body, 3 units above it.
class RigidbodyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        physics.Load(
            [this](Scene& scene)
            {
                PhysicsFixture::Box(scene, "Floor", Vector3{0.0f, -0.5f, 0.0f}, Vector3{40.0f, 1.0f, 40.0f});
                ball = &PhysicsFixture::Sphere(scene, "Ball", Vector3{0.0f, 3.0f, 0.0f}, 0.5f);
                body = &ball->AddComponent<Rigidbody>();
            });
    }

    float Height() const { return ball->GetTransform().Position().y; }

    PhysicsFixture physics;
    GameObject* ball = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnTheFloor)
{
    physics.engine.StepSeconds(0.5);
    EXPECT_LT(Height(), 2.0f); // about 1.8 after half a second of free fall
    physics.engine.StepSeconds(2.5);
    // At rest the centre is one radius above the floor's top, at 0.5.
    EXPECT_NEAR(Height(), 0.5f, 0.05f);
    EXPECT_NEAR(body->Velocity().y, 0.0f, 0.1f);
}

TEST_F(RigidbodyTest, WithoutGravityItKeepsItsVelocity)
{
    body->SetUseGravity(false);
    body->SetVelocity(Vector3{2.0f, 0.0f, 0.0f});
    physics.engine.StepSeconds(1.0);
    EXPECT_NEAR(ball->GetTransform().Position().x, 2.0f, 0.1f);
    EXPECT_NEAR(Height(), 3.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ForcesAndImpulsesFollowTheirModes)
{
    body->SetUseGravity(false);
    body->SetMass(2.0f);
    // An impulse is divided by the mass: 2 / 2 gives a speed of 1.
    body->AddForce(Vector3{2.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-4f);
    // A velocity change ignores the mass, so 3 stays 3.
    body->AddForce(Vector3{0.0f, 0.0f, 3.0f}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->Velocity().z, 3.0f, 1e-4f);
}

TEST_F(RigidbodyTest, FrozenAxesDoNotMove)
{
    body->SetConstraints(RigidbodyConstraints::FreezePositionY);
    body->SetVelocity(Vector3{1.0f, 0.0f, 0.0f});
    physics.engine.StepSeconds(1.0);
    // Gravity is still on here, so only the frozen axis keeps the height.
    EXPECT_NEAR(Height(), 3.0f, 1e-3f);
    EXPECT_GT(ball->GetTransform().Position().x, 0.8f);
}

TEST_F(RigidbodyTest, KinematicBodiesStayWhereCodePutsThem)
{
    body->SetIsKinematic(true);
    physics.engine.StepSeconds(1.0);
    EXPECT_EQ(Height(), 3.0f);
    EXPECT_EQ(body->Velocity(), Vector3{0.0f});
    body->MovePosition(Vector3{1.0f, 2.0f, 0.0f});
    physics.engine.Step(2);
    EXPECT_EQ(ball->GetTransform().Position(), (Vector3{1.0f, 2.0f, 0.0f}));

    body->SetIsKinematic(false);
    physics.engine.StepSeconds(0.5);
    // Half a second of free fall from y = 2 drops the ball by about 1.2.
    EXPECT_LT(Height(), 1.5f);
}

TEST_F(RigidbodyTest, MovingTheObjectTeleportsTheBody)
{
    physics.engine.Step(5);
    ball->GetTransform().SetPosition(Vector3{5.0f, 4.0f, 0.0f});
    physics.engine.Step(1);
    EXPECT_NEAR(ball->GetTransform().Position().x, 5.0f, 1e-3f);
    EXPECT_GT(Height(), 3.5f);
}

TEST_F(RigidbodyTest, AFallingBodyEntersATrigger)
{
    // The zone spans y = 1.75 to 2.25, and the resting ball's top is at 1, so it falls right
    // through.
    GameObject& zone =
        PhysicsFixture::Box(physics.ActiveScene(), "Zone", Vector3{0.0f, 2.0f, 0.0f}, Vector3{2.0f, 0.5f, 2.0f}, true);
    auto& log = zone.AddComponent<TriggerRecorder>();
    physics.engine.StepSeconds(2.0);
    EXPECT_EQ(log.log, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
}

} // namespace
} // namespace engine::testing
