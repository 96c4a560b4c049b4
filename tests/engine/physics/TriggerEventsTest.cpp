#include "PhysicsTestScene.h"
#include "engine/core/Object.h"
#include "engine/math/Quat.h"

#include <gtest/gtest.h>

namespace engine::testing
{
namespace
{

using Log = std::vector<std::string>;

class TriggerEventsTest : public ::testing::Test
{
protected:
    // A trigger box at the origin and a small sphere far to its left; both record what they hear.
    void SetUp() override
    {
        physics.Load(
            [this](Scene& scene)
            {
                GameObject& zone = PhysicsFixture::Box(scene, "Zone", Vector3{0.0f}, Vector3{2.0f}, true);
                zoneLog = &zone.AddComponent<TriggerRecorder>();
                GameObject& ball = PhysicsFixture::Sphere(scene, "Ball", Vector3{-5.0f, 0.0f, 0.0f}, 0.25f);
                ballLog = &ball.AddComponent<TriggerRecorder>();
                this->ball = &ball;
                this->zone = &zone;
            });
        physics.engine.Step(2);
    }

    void MoveBall(float x)
    {
        ball->GetTransform().SetPosition(Vector3{x, 0.0f, 0.0f});
        physics.engine.Step(2);
    }

    PhysicsFixture physics;
    GameObject* ball = nullptr;
    GameObject* zone = nullptr;
    TriggerRecorder* zoneLog = nullptr;
    TriggerRecorder* ballLog = nullptr;
};

TEST_F(TriggerEventsTest, PassingThroughRaisesEnterThenExitOnBothObjects)
{
    MoveBall(-0.5f);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball"}));
    EXPECT_EQ(ballLog->log, (Log{"enter:Zone"}));
    MoveBall(0.5f); // still inside: nothing new
    MoveBall(5.0f);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball", "exit:Ball"}));
    EXPECT_EQ(ballLog->log, (Log{"enter:Zone", "exit:Zone"}));
    EXPECT_EQ(physics.World().TriggerPairCount(), 0);
}

TEST_F(TriggerEventsTest, MovingStraightFromOneTriggerIntoAnotherHearsTheExitFirst)
{
    GameObject& other =
        PhysicsFixture::Box(physics.ActiveScene(), "Other", Vector3{5.0f, 0.0f, 0.0f}, Vector3{2.0f}, true);
    auto& otherLog = other.AddComponent<TriggerRecorder>();
    MoveBall(0.0f);
    MoveBall(5.0f); // out of the zone and into the other one in the same step
    EXPECT_EQ(ballLog->log, (Log{"enter:Zone", "exit:Zone", "enter:Other"}));
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball", "exit:Ball"}));
    EXPECT_EQ(otherLog.log, (Log{"enter:Ball"}));
    EXPECT_EQ(physics.World().TriggerPairCount(), 1);
}

TEST_F(TriggerEventsTest, StayingInsideRaisesNothingMore)
{
    MoveBall(0.0f);
    physics.engine.Step(30);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball"}));
    EXPECT_EQ(physics.World().TriggerPairCount(), 1);
}

TEST_F(TriggerEventsTest, DisablingTheColliderInsideRaisesExitAtOnce)
{
    MoveBall(0.0f);
    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball", "exit:Ball"}));
    // The ball's own recorder still hears it: only its collider was switched off.
    EXPECT_EQ(ballLog->log, (Log{"enter:Zone", "exit:Zone"}));
    physics.engine.Step(5);
    EXPECT_EQ(zoneLog->log.size(), 2u);

    ball->GetComponent<SphereCollider>()->SetEnabled(true);
    physics.engine.Step(2);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball", "exit:Ball", "enter:Ball"}));
}

TEST_F(TriggerEventsTest, DeactivatingTheObjectInsideRaisesExitOnTheOtherSideOnly)
{
    MoveBall(0.0f);
    ball->SetActive(false);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball", "exit:Ball"}));
    EXPECT_EQ(ballLog->log, (Log{"enter:Zone"}));
}

TEST_F(TriggerEventsTest, DestroyingTheObjectInsideRaisesExitByTheEndOfTheFrame)
{
    MoveBall(0.0f);
    Object::Destroy(*ball);
    physics.engine.Step(1);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball", "exit:Ball"}));
    physics.engine.Step(3);
    EXPECT_EQ(zoneLog->log.size(), 2u);
    EXPECT_EQ(physics.World().TriggerPairCount(), 0);
}

TEST_F(TriggerEventsTest, DisablingTheTriggerItselfLetsEverythingOut)
{
    MoveBall(0.0f);
    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(ballLog->log, (Log{"enter:Zone", "exit:Zone"}));
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball", "exit:Ball"}));
}

TEST_F(TriggerEventsTest, AHandlerSwitchingTheOtherColliderOffGetsAConsistentOrder)
{
    zoneLog->onEnter = [](Collider& other) { other.SetEnabled(false); };
    MoveBall(0.0f);
    // The zone hears enter and then the exit caused by its own handler; the ball hears only the exit, never
    // an enter after its exit.
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball", "exit:Ball"}));
    EXPECT_EQ(ballLog->log, (Log{"exit:Zone"}));
}

TEST_F(TriggerEventsTest, MovingOrGrowingTheTriggerWithoutMovingItsObjectIsNoticed)
{
    auto* box = zone->GetComponent<BoxCollider>();
    box->SetCenter(Vector3{-4.0f, 0.0f, 0.0f}); // over the ball
    physics.engine.Step(2);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball"}));
    box->SetCenter(Vector3{0.0f});
    physics.engine.Step(2);
    box->SetSize(Vector3{12.0f, 2.0f, 2.0f}); // reaching x = -6
    physics.engine.Step(2);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball", "exit:Ball", "enter:Ball"}));
}

TEST(TriggerShapes, OverlappingBoundsWithoutOverlappingShapesRaiseNothing)
{
    PhysicsFixture physics;
    TriggerRecorder* log = nullptr;
    physics.Load(
        [&](Scene& scene)
        {
            // A box turned 45 degrees: its bounds reach 1.41 out along x, its shape only 1 at the corner's height.
            GameObject& zone = PhysicsFixture::Box(scene, "Zone", Vector3{0.0f}, Vector3{2.0f}, true);
            zone.GetTransform().SetRotation(Quat::Euler(0.0f, 45.0f, 0.0f));
            log = &zone.AddComponent<TriggerRecorder>();
            // Near the bounds' corner (1.2, 0, 1.2) but well outside the turned box.
            PhysicsFixture::Sphere(scene, "Near", Vector3{1.2f, 0.0f, 1.2f}, 0.2f);
        });
    physics.engine.Step(5);
    EXPECT_TRUE(log->log.empty());
    EXPECT_EQ(physics.World().TriggerPairCount(), 0);

    // Along the turned box's face normal the sphere does touch.
    physics.ActiveScene().FindRoot("Near")->GetTransform().SetPosition(Vector3{0.8f, 0.0f, 0.8f});
    physics.engine.Step(2);
    EXPECT_EQ(log->log, (Log{"enter:Near"}));
}

TEST(TriggerLayers, LayersThatDoNotCollideRaiseNothing)
{
    PhysicsSettings settings;
    settings.layerNames[8] = "Ghost";
    settings.SetLayersCollide(0, 8, false);
    PhysicsFixture physics(settings);
    TriggerRecorder* log = nullptr;
    physics.Load(
        [&](Scene& scene)
        {
            GameObject& zone = PhysicsFixture::Box(scene, "Zone", Vector3{0.0f}, Vector3{2.0f}, true);
            log = &zone.AddComponent<TriggerRecorder>();
            GameObject& ghost = PhysicsFixture::Sphere(scene, "Ghost", Vector3{0.0f}, 0.3f);
            ghost.SetLayer(8);
            PhysicsFixture::Sphere(scene, "Solid", Vector3{0.5f, 0.0f, 0.0f}, 0.3f);
        });
    physics.engine.Step(3);
    EXPECT_EQ(log->log, (Log{"enter:Solid"}));

    // Moving the solid one onto the ghost layer at run time ends its pair.
    physics.ActiveScene().FindRoot("Solid")->SetLayer(8);
    physics.engine.Step(3);
    EXPECT_EQ(log->log, (Log{"enter:Solid", "exit:Solid"}));
}

TEST_F(TriggerEventsTest, APairFilterKeepsOutWhatItRefusesAndItsChangesEndOrBeginPairsOfStillColliders)
{
    auto* box = zone->GetComponent<BoxCollider>();
    auto* sphere = ball->GetComponent<SphereCollider>();
    box->SetPairFilter(~0u, ~2u);
    sphere->SetPairFilter(2u, ~0u);
    MoveBall(0.0f);
    EXPECT_TRUE(zoneLog->log.empty()) << "refused by the zone's mask";
    EXPECT_TRUE(ballLog->log.empty());

    // Let in while both stand still: the pair is made and enters at the next step.
    sphere->SetPairFilter(4u, ~0u);
    physics.engine.Step(2);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball"}));
    EXPECT_EQ(ballLog->log, (Log{"enter:Zone"}));

    // Refused and let in again before a step: the pair goes on as it was.
    box->SetPairFilter(~0u, ~4u);
    box->SetPairFilter(~0u, ~0u);
    physics.engine.Step(2);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball"}));

    // Refused from the ball's side while inside: it ends with exits on both sides at the next step.
    sphere->SetPairFilter(4u, ~1u);
    box->SetPairFilter(1u, ~0u);
    EXPECT_EQ(zoneLog->log.size(), 1u) << "not before the step";
    physics.engine.Step(2);
    EXPECT_EQ(zoneLog->log, (Log{"enter:Ball", "exit:Ball"}));
    EXPECT_EQ(ballLog->log, (Log{"enter:Zone", "exit:Zone"}));
    EXPECT_EQ(physics.World().TriggerPairCount(), 0);

    // The filter stays with the collider when it leaves the world and comes back.
    sphere->SetEnabled(false);
    sphere->SetEnabled(true);
    physics.engine.Step(2);
    EXPECT_EQ(zoneLog->log.size(), 2u);
}

// Counts the exits its object hears into a counter that outlives it.
class ExitCounter final : public Component
{
public:
    void OnTriggerExit(Collider&) override { ++*exits; }
    int* exits = nullptr;
};

TEST(TriggerScenes, ASceneBeingUnloadedHearsNoExitsButPersistentObjectsDo)
{
    PhysicsFixture physics;
    int zoneExits = 0;
    int keeperExits = 0;
    physics.Load(
        [&](Scene& scene)
        {
            GameObject& zone = PhysicsFixture::Box(scene, "Zone", Vector3{0.0f}, Vector3{2.0f}, true);
            zone.AddComponent<ExitCounter>().exits = &zoneExits;
            PhysicsFixture::Sphere(scene, "Ball", Vector3{0.0f}, 0.3f);
        });
    // A persistent object inside the zone.
    GameObject& keeper = physics.ActiveScene().CreateGameObject("Keeper");
    keeper.AddComponent<SphereCollider>().SetRadius(0.2f);
    keeper.AddComponent<ExitCounter>().exits = &keeperExits;
    Object::DontDestroyOnLoad(keeper);
    physics.engine.Step(2);
    ASSERT_EQ(physics.World().TriggerPairCount(), 2);

    physics.engine->Scenes().RegisterScene("Empty", [](Scene&) {});
    physics.engine.LoadScene("Empty");
    EXPECT_EQ(zoneExits, 0);
    EXPECT_EQ(keeperExits, 1);
    EXPECT_EQ(physics.World().TriggerPairCount(), 0);
}

} // namespace
} // namespace engine::testing

namespace engine::testing
{
namespace
{

// Appends "<object>:<enter|exit>:<other>" to one journal shared by every object, so that the order across objects
// shows.
class JournalRecorder final : public Component
{
public:
    void OnTriggerEnter(Collider& other) override
    {
        journal->push_back(GetGameObject().Name() + ":enter:" + other.GetGameObject().Name());
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Collider& other) override
    {
        journal->push_back(GetGameObject().Name() + ":exit:" + other.GetGameObject().Name());
    }

    Log* journal = nullptr;
    std::function<void(Collider&)> onEnter;
};

// Two trigger zones (Zone at the origin, Far at x = 5) and two balls waiting at x = -5 and -7, registered in that
// order; the Ghost layer does not meet the zones' layer.
class TriggerPairWorld
{
public:
    TriggerPairWorld() : physics(Settings())
    {
        physics.Load(
            [this](Scene& scene)
            {
                Add(PhysicsFixture::Box(scene, "Zone", Vector3{0.0f}, Vector3{2.0f}, true));
                Add(PhysicsFixture::Box(scene, "Far", Vector3{5.0f, 0.0f, 0.0f}, Vector3{2.0f}, true));
                Add(PhysicsFixture::Sphere(scene, "Ball", Vector3{-5.0f, 0.0f, 0.0f}, 0.25f));
                Add(PhysicsFixture::Sphere(scene, "Ball2", Vector3{-7.0f, 0.0f, 0.0f}, 0.25f));
            });
        physics.engine.Step(2);
    }

    static PhysicsSettings Settings()
    {
        PhysicsSettings settings;
        settings.layerNames[8] = "Ghost";
        settings.SetLayersCollide(0, 8, false);
        return settings;
    }
    GameObject& Object(const std::string& name) { return *physics.ActiveScene().FindRoot(name); }
    JournalRecorder& Recorder(const std::string& name) { return *Object(name).GetComponent<JournalRecorder>(); }
    void Move(const std::string& name, float x) { Object(name).GetTransform().SetPosition(Vector3{x, 0.0f, 0.0f}); }
    void Step() { physics.engine.Step(2); }

    PhysicsFixture physics;
    Log journal;

private:
    void Add(GameObject& object) { object.AddComponent<JournalRecorder>().journal = &journal; }
};

struct PairCase
{
    const char* name;
    std::function<void(TriggerPairWorld&)> act;
    Log journal;
    int pairsAfter;
};

class TriggerPairTableTest : public ::testing::TestWithParam<PairCase>
{
};

TEST_P(TriggerPairTableTest, EventsComeInTodaysOrder)
{
    TriggerPairWorld world;
    GetParam().act(world);
    EXPECT_EQ(world.journal, GetParam().journal);
    EXPECT_EQ(world.physics.World().TriggerPairCount(), GetParam().pairsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerPairTableTest,
    ::testing::Values(
        // The trigger's side hears first; between pairs, the one of the earlier registered colliders first.
        PairCase{"Enter",
                 [](TriggerPairWorld& w)
                 {
                     w.Move("Ball2", 0.3f);
                     w.Move("Ball", 0.0f);
                     w.Step();
                 },
                 {"Zone:enter:Ball", "Ball:enter:Zone", "Zone:enter:Ball2", "Ball2:enter:Zone"},
                 2},
        PairCase{"Stay",
                 [](TriggerPairWorld& w)
                 {
                     w.Move("Ball", 0.0f);
                     w.Step();
                     for (float x : {0.5f, -0.5f, 0.2f})
                     {
                         w.Move("Ball", x);
                         w.Step();
                     }
                 },
                 {"Zone:enter:Ball", "Ball:enter:Zone"},
                 1},
        // Exits of a step come before its enters, whatever the keys.
        PairCase{"ExitThenEnter",
                 [](TriggerPairWorld& w)
                 {
                     w.Move("Ball", 0.0f);
                     w.Step();
                     w.Move("Ball", 5.0f);
                     w.Move("Ball2", 0.0f);
                     w.Step();
                 },
                 {"Zone:enter:Ball", "Ball:enter:Zone", "Zone:exit:Ball", "Ball:exit:Zone", "Zone:enter:Ball2",
                  "Ball2:enter:Zone", "Far:enter:Ball", "Ball:enter:Far"},
                 2},
        // A collider in two zones leaves both at once, in key order (the two zones' own pair stays).
        PairCase{"RemovedWhileOverlapping",
                 [](TriggerPairWorld& w)
                 {
                     w.Object("Far").GetTransform().SetPosition(Vector3{0.5f, 0.0f, 0.0f});
                     w.Move("Ball", 0.2f);
                     w.Step();
                     w.journal.clear();
                     w.Object("Ball").GetComponent<SphereCollider>()->SetEnabled(false);
                 },
                 {"Zone:exit:Ball", "Ball:exit:Zone", "Far:exit:Ball", "Ball:exit:Far"},
                 1},
        PairCase{"LayerChange",
                 [](TriggerPairWorld& w)
                 {
                     w.Move("Ball", 0.0f);
                     w.Step();
                     w.Object("Ball").SetLayer(8);
                     w.Step();
                     w.Object("Ball").SetLayer(0);
                     w.Step();
                 },
                 {"Zone:enter:Ball", "Ball:enter:Zone", "Zone:exit:Ball", "Ball:exit:Zone", "Zone:enter:Ball",
                  "Ball:enter:Zone"},
                 1},
        // The zone's enter handler switches the ball off: the ball hears only the exit.
        PairCase{"EnteredAndLeftInOneStep",
                 [](TriggerPairWorld& w)
                 {
                     w.Recorder("Zone").onEnter = [](Collider& other) { other.SetEnabled(false); };
                     w.Move("Ball", 0.0f);
                     w.Step();
                 },
                 {"Zone:enter:Ball", "Zone:exit:Ball", "Ball:exit:Zone"},
                 0},
        // In and out again between two steps: the step sees nothing.
        PairCase{"InAndOutBetweenSteps",
                 [](TriggerPairWorld& w)
                 {
                     w.Move("Ball", 0.0f);
                     w.Move("Ball", -5.0f);
                     w.Step();
                 },
                 {},
                 0}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::testing
