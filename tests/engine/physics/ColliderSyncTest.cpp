/*
 * Moves a ball's collider into and out of a trigger zone by changing transforms at different
 * levels of a rig, arm and ball hierarchy, and reads the zone's log to see whether physics
 * noticed. SetUp places the ball outside the zone; each move case then brings it in, steps, takes
 * it out and steps again. The log is compared whole, so a missed, repeated or stray event fails
 * the test.
 */
#include "PhysicsTestScene.h"
#include "engine/math/Quat.h"

#include <gtest/gtest.h>

namespace engine::testing
{
namespace
{

using Log = std::vector<std::string>;

// Colliders are synced only after their transform's change mark: every way of moving one must raise it.
class ColliderSyncTest : public ::testing::Test
{
protected:
    // A trigger box at the origin; a ball two levels below a rig far to its left.
    void SetUp() override
    {
        physics.Load(
            [this](Scene& scene)
            {
                // Spans -1 to 1 on each axis, so a ball of radius 0.25 is clear of it once its
                // centre is more than 1.25 away on one axis.
                GameObject& zone = PhysicsFixture::Box(scene, "Zone", Vector3{0.0f}, Vector3{2.0f}, true);
                zoneLog = &zone.AddComponent<TriggerRecorder>();
                rig = &scene.CreateGameObject("Rig");
                rig->GetTransform().SetPosition(Vector3{-10.0f, 0.0f, 0.0f});
                arm = &scene.CreateGameObject("Arm", &rig->GetTransform());
                arm->GetTransform().SetLocalPosition(Vector3{0.0f, 0.0f, 3.0f});
                GameObject& ball = PhysicsFixture::Sphere(scene, "Ball", Vector3{0.0f}, 0.25f);
                // Passing false keeps the ball's local position of zero instead of its world
                // position, so it jumps to the arm's place at (-10, 0, 3).
                ball.GetTransform().SetParent(&arm->GetTransform(), false);
                ballObject = &ball;
            });
        physics.engine.Step(2);
        // The cases expect exact logs, so the ball must not have touched the zone yet; a fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_TRUE(zoneLog->log.empty());
    }

    PhysicsFixture physics;
    TriggerRecorder* zoneLog = nullptr;
    GameObject* rig = nullptr;
    GameObject* arm = nullptr;
    GameObject* ballObject = nullptr;
};

// The moves are plain function pointers, so the lambdas can't capture anything; the objects to
// move come in as arguments.
struct MoveCase
{
    // Also becomes the test's suffix, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Brings the ball into the zone, then takes it out again.
    void (*in)(GameObject& rig, GameObject& arm, GameObject& ball);
    void (*out)(GameObject& rig, GameObject& arm, GameObject& ball);
};

class ColliderSyncMoveTest : public ColliderSyncTest, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(ColliderSyncMoveTest, EachWayOfMovingIsNoticed)
{
    GetParam().in(*rig, *arm, *ballObject);
    // The ball's own transform is not written in most cases, so an enter here shows that a change
    // higher up reached its collider.
    physics.engine.Step(2);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball"}));
    GetParam().out(*rig, *arm, *ballObject);
    physics.engine.Step(2);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball", "exit:Ball"}));
}

INSTANTIATE_TEST_SUITE_P(Moves, ColliderSyncMoveTest,
                         ::testing::Values(MoveCase{"RootPosition",
                                                    [](GameObject& r, GameObject&, GameObject&) {
                                                        // The arm holds the ball 3 ahead of the rig, so a
                                                        // rig at z = -3 puts the ball at the origin.
                                                        r.GetTransform().SetPosition(Vector3{0.0f, 0.0f, -3.0f});
                                                    },
                                                    [](GameObject& r, GameObject&, GameObject&) {
                                                        r.GetTransform().SetPosition(Vector3{-10.0f, 0.0f, 0.0f});
                                                    }},
                                           MoveCase{"RootLocalPosition",
                                                    [](GameObject& r, GameObject&, GameObject&) {
                                                        // The rig has no parent, so this reaches the same
                                                        // place as SetPosition, but through the other
                                                        // setter.
                                                        r.GetTransform().SetLocalPosition(Vector3{0.0f, 0.0f, -3.0f});
                                                    },
                                                    [](GameObject& r, GameObject&, GameObject&) {
                                                        // Takes the ball from the origin to x = 9, beyond
                                                        // the zone's edge at 1.
                                                        r.GetTransform().Translate(Vector3{9.0f, 0.0f, 0.0f});
                                                    }},
                                           MoveCase{"RootRotation",
                                                    [](GameObject& r, GameObject&, GameObject&) {
                                                        r.GetTransform().SetPosition(Vector3{0.0f, 0.0f, -3.0f});
                                                    },
                                                    // The arm swings round the rig's origin, out of the zone.
                                                    [](GameObject& r, GameObject&, GameObject&) {
                                                        // The rig stays at z = -3 and the ball, 3 away from
                                                        // it, ends up 3 to the side, so rotation alone takes
                                                        // it out.
                                                        r.GetTransform().Rotate(Vector3{0.0f, 90.0f, 0.0f});
                                                    }},
                                           MoveCase{"ArmLocalPosition",
                                                    [](GameObject& r, GameObject& a, GameObject&)
                                                    {
                                                        // Changes the middle of the chain: the arm's 10
                                                        // cancels the rig's -10, and the rig itself is left
                                                        // alone.
                                                        a.GetTransform().SetLocalPosition(Vector3{10.0f, 0.0f, 0.0f});
                                                        (void)r;
                                                    },
                                                    [](GameObject&, GameObject& a, GameObject&) {
                                                        a.GetTransform().SetLocalPosition(Vector3{0.0f, 0.0f, 3.0f});
                                                    }},
                                           MoveCase{"RootScale",
                                                    [](GameObject& r, GameObject& a, GameObject&)
                                                    {
                                                        // The scale multiplies the arm's offset: -30 + 30 *
                                                        // 1 = 0. No step runs between the three calls, so
                                                        // physics meets just their joint result. Setting the
                                                        // scale back to 1 leaves the ball at z = -29,
                                                        // outside the zone.
                                                        r.GetTransform().SetPosition(Vector3{0.0f, 0.0f, -30.0f});
                                                        a.GetTransform().SetLocalPosition(Vector3{0.0f, 0.0f, 1.0f});
                                                        r.GetTransform().SetLocalScale(
                                                            Vector3{30.0f}); // the ball lands at the origin, grown
                                                    },
                                                    [](GameObject& r, GameObject&, GameObject&)
                                                    { r.GetTransform().SetLocalScale(Vector3{1.0f}); }},
                                           MoveCase{"Reparenting",
                                                    [](GameObject&, GameObject&, GameObject& b)
                                                    {
                                                        // Without a parent the ball's local zero is the
                                                        // world origin, inside the zone. The way out hangs
                                                        // it directly on the rig, not the arm, which puts it
                                                        // at (-10, 0, 0).
                                                        b.GetTransform().SetParent(nullptr, false);
                                                        b.GetTransform().SetLocalPosition(Vector3{0.0f});
                                                    },
                                                    [](GameObject& r, GameObject&, GameObject& b)
                                                    { b.GetTransform().SetParent(&r.GetTransform(), false); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColliderSyncTest, AnIdleColliderIsNotReadAgainAndAMarkAloneMovesNothing)
{
    // Raising the mark without a real change keeps the pair state as it is.
    rig->GetTransform().SetPosition(rig->GetTransform().Position());
    // The rig was given the position it already had, so the ball is still 10 to the left and no
    // enter may appear.
    physics.engine.Step(2);
    EXPECT_TRUE(zoneLog->log.empty());
    // A destroyed ball leaves the watch list of its ancestors: moving them afterwards is harmless.
    Object::Destroy(*ballObject);
    // Gives the destruction a step to go through before the former ancestor moves.
    physics.engine.Step();
    rig->GetTransform().SetPosition(Vector3{0.0f});
    physics.engine.Step(2);
    EXPECT_TRUE(zoneLog->log.empty());
}

} // namespace
} // namespace engine::testing
