/*
 * Walks a character controller over a flat floor, against a wall, steps and ramps, off a height
 * and through a trigger, and checks where its feet end up and whether it reports ground. Build has
 * to run first in a test: it loads the scene, sets `controller` and lets the hero settle. Walk
 * then alternates one Move with one engine step, while some tests call Move directly to look at a
 * single call.
 */
#include "engine/physics/CharacterController.h"

#include "PhysicsTestScene.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/PhysicsQueries.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine::testing
{
namespace
{

constexpr float Dt = 1.0f / 60.0f;

// A 40 x 40 floor whose top is at y = 0, and a hero capsule of height 2 and radius 0.5 standing on it at
// the origin (its transform at the feet).
class CharacterControllerTest : public ::testing::Test
{
protected:
    // `extra` adds a test's own obstacles while the scene loads, so they are in place before the
    // hero settles; an empty function, as in Build(nullptr), leaves the bare floor.
    void Build(std::function<void(Scene&)> extra)
    {
        physics.Load(
            [this, extra](Scene& scene)
            {
                PhysicsFixture::Box(scene, "Floor", Vector3{0.0f, -0.5f, 0.0f}, Vector3{40.0f, 1.0f, 40.0f});
                GameObject& hero = scene.CreateGameObject("Hero");
                // Starts slightly above the floor rather than in it; the ten settling frames ask
                // for about 0.037 of descent in total.
                hero.GetTransform().SetPosition(Vector3{0.0f, 0.1f, 0.0f});
                controller = &hero.AddComponent<CharacterController>();
                // Lifts the capsule by half its height, so that the transform marks the feet and
                // Feet() can be compared with the floor directly.
                controller->SetCenter(Vector3{0.0f, 1.0f, 0.0f});
                if (extra)
                    extra(scene);
            });
        physics.engine.Step(1);
        Walk(Vector3{0.0f}, 10); // settle onto the floor
    }

    // Moves along `direction` at 6 units per second (plus the grounded gravity push) for `frames` frames.
    void Walk(const Vector3& direction, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            // A frame covers 6 / 60 = 0.1 units. The push of about 0.0037 down keeps the capsule
            // pressed to the ground, and it is the whole motion when Build passes a zero
            // direction, for which Normalized has to give zero.
            controller->Move(Vec::Normalized(direction) * 6.0f * Dt + Vector3{0.0f, -0.1f * Dt - 0.002f, 0.0f});
            physics.engine.Step(1);
        }
    }

    Vector3 Feet() const { return controller->GetTransform().Position(); }

    PhysicsFixture physics;
    CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, StandsOnTheFloorOneSkinAboveIt)
{
    Build(nullptr);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Feet().y, controller->SkinWidth(), 0.02f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallInsteadOfPassingIt)
{
    // A wall whose face is at x = 2.5.
    Build(
        [](Scene& scene) {
            PhysicsFixture::Box(scene, "Wall", Vector3{3.0f, 1.5f, 0.0f}, Vector3{1.0f, 3.0f, 40.0f});
        });
    // The diagonal gives each axis about 0.071 a frame, or 6.4 over 90 frames. Unhindered, x would
    // get that far too; the wall holds the feet one radius short of its face, at 2.0 less the
    // skin.
    Walk(Vector3{1.0f, 0.0f, 1.0f}, 90);
    EXPECT_LE(Feet().x, 2.0f);
    EXPECT_GT(Feet().x, 1.8f);
    // Sliding keeps the part of the motion along the wall: well beyond what a stop would leave.
    EXPECT_GT(Feet().z, 6.0f);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_TRUE(controller->LastCollisionFlags() & CollisionFlags::Sides);
}

// Each case sets one of the two obstacles; a zero leaves the other one out.
struct ClimbCase
{
    const char* name;
    float stepHeight;  // > 0: a step of this height at x = 2
    float rampDegrees; // > 0: a ramp rising from x = 2
    bool climbs;
};

class CharacterControllerClimbTest : public CharacterControllerTest, public ::testing::WithParamInterface<ClimbCase>
{
};

TEST_P(CharacterControllerClimbTest, ClimbsOnlyWhatItMay)
{
    const ClimbCase c = GetParam();
    Build(
        [&](Scene& scene)
        {
            // The box runs from x = 2 to 6, and half the height as its centre puts its base on the
            // floor.
            if (c.stepHeight > 0.0f)
                PhysicsFixture::Box(scene, "Step", Vector3{4.0f, c.stepHeight * 0.5f, 0.0f},
                                    Vector3{4.0f, c.stepHeight, 8.0f});
            if (c.rampDegrees > 0.0f)
            {
                const float a = c.rampDegrees * Mathf::Deg2Rad;
                const Vector3 along{std::cos(a), std::sin(a), 0.0f};
                const Vector3 up{-std::sin(a), std::cos(a), 0.0f};
                const float length = 8.0f, thickness = 0.2f;
                // Half the length along the slope and half the thickness back below it make the
                // top surface start at (2, 0). At 25 degrees the centre comes to about (5.67,
                // 1.60).
                GameObject& ramp = PhysicsFixture::Box(
                    scene, "Ramp", Vector3{2.0f, 0.0f, 0.0f} + along * (length * 0.5f) - up * (thickness * 0.5f),
                    Vector3{length, thickness, 8.0f});
                ramp.GetTransform().SetRotation(Quat::AngleAxis(c.rampDegrees, Vector3{0.0f, 0.0f, 1.0f}));
            }
        });
    // 45 frames ask for 4.5 units, so a hero that gets past x = 3 is well onto the obstacle, while
    // a blocked one stays short of its edge at 2.
    Walk(Vector3{1.0f, 0.0f, 0.0f}, 45);
    if (c.climbs)
    {
        EXPECT_GT(Feet().x, 3.0f) << c.name;
        EXPECT_GT(Feet().y, 0.15f) << c.name;
        EXPECT_TRUE(controller->IsGrounded()) << c.name;
    }
    else
    {
        EXPECT_LT(Feet().x, 2.0f) << c.name;
        EXPECT_LT(Feet().y, controller->StepOffset() + controller->SkinWidth()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, CharacterControllerClimbTest,
                         ::testing::Values(ClimbCase{"step below the step offset", 0.25f, 0.0f, true},
                                           ClimbCase{"step above the step offset", 0.5f, 0.0f, false},
                                           ClimbCase{"walkable ramp", 0.0f, 25.0f, true},
                                           ClimbCase{"ramp steeper than the slope limit", 0.0f, 60.0f, false}),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in these names, so the case's own text
                             // can't serve; the index keeps them unique: Step0, Step1, Ramp2,
                             // Ramp3.
                             return std::string(info.param.stepHeight > 0 ? "Step" : "Ramp") +
                                    std::to_string(info.index);
                         });

TEST_F(CharacterControllerTest, FallsOffALedgeAndLandsBelow)
{
    Build(nullptr);
    controller->GetTransform().SetPosition(Vector3{0.0f, 3.0f, 0.0f});
    // A tiny move in mid-air has the controller look for ground again; if it still counted as
    // grounded, the loop below would never run.
    controller->Move(Vector3{0.0f, -0.01f, 0.0f});
    EXPECT_FALSE(controller->IsGrounded());
    float fall = 0.0f;
    // The speed grows by 10 / 60 a frame, so the 3 units take about 46 frames; the limit of 120
    // ends the loop if no landing comes.
    for (int i = 0; i < 120 && !controller->IsGrounded(); ++i)
    {
        fall += 10.0f * Dt;
        controller->Move(Vector3{0.0f, -fall * Dt, 0.0f});
        physics.engine.Step(1);
    }
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Feet().y, controller->SkinWidth(), 0.02f);
}

TEST_F(CharacterControllerTest, IgnoresTriggersAndMovesItsCollisionAtOnce)
{
    Build(
        [](Scene& scene) {
            PhysicsFixture::Box(scene, "Zone", Vector3{2.0f, 1.0f, 0.0f}, Vector3{1.0f, 2.0f, 4.0f}, true);
        });
    // 30 frames make 3.0 units, right through the zone at x 1.5 to 2.5; a solid box would have
    // stopped the feet before it.
    Walk(Vector3{1.0f, 0.0f, 0.0f}, 30);
    EXPECT_GT(Feet().x, 2.9f);
    // Queries see the capsule where Move left it, before any physics step.
    controller->Move(Vector3{5.0f, 0.0f, 0.0f});
    RaycastHit hit;
    ASSERT_TRUE(physics.World().Queries().Raycast(Feet() + Vector3{0.0f, 1.0f, 3.0f}, Vector3{0.0f, 0.0f, -1.0f}, 10.0f,
                                                  QueryFilter{}, hit));
    EXPECT_EQ(&hit.collider->GetGameObject(), &controller->GetGameObject());
}

TEST_F(CharacterControllerTest, DisabledControllerDoesNotMove)
{
    Build(nullptr);
    const Vector3 before = Feet();
    controller->SetEnabled(false);
    EXPECT_EQ(controller->Move(Vector3{1.0f, 0.0f, 0.0f}), CollisionFlags::None);
    EXPECT_EQ(Feet(), before);
    EXPECT_TRUE(physics.engine.HasLog(LogLevel::Warning, "CharacterController.Move called on inactive controller"));
}

} // namespace
} // namespace engine::testing
