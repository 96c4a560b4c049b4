/*
 * Runs agents, path queries and mesh sampling against a real engine with a navigation module, on
 * small scenes built in code or read from JSON. The fixture adds the module first; a test then
 * loads its scene, which builds the mesh from the sources in it and places the agents. After that,
 * tests change objects or agents, advance time through the engine, and compare positions,
 * velocities and logs with values worked out from the floor's size, the agent radius and the
 * walking speed. Calls made between two steps show what takes effect at once, while walking needs
 * steps.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationRegistration.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/testing/TestEngine.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::testing
{
namespace
{

// The tolerances in the tests lean on these sizes: sampling near an edge allows 0.4, two cells of
// 0.2, and standing heights allow 0.15 to 0.2, at most two cells of 0.1. Coarser values here would
// need wider tolerances there.
NavMeshSettings CoarseSettings()
{
    NavMeshSettings settings;
    settings.cellSize = 0.2f;
    settings.cellHeight = 0.1f;
    settings.tileSize = 48;
    return settings;
}

// A 24 x 24 walkable floor with its top at y = 0, and whatever the test adds.
class NavigationTest : public ::testing::Test
{
protected:
    // The member engine already exists when this body runs, so the module is in place before any
    // scene loads. A derived fixture can hand in other settings; with none given, the coarse ones
    // apply.
    explicit NavigationTest(NavMeshSettings settings = CoarseSettings())
    {
        engine->AddModule<NavigationWorld>(settings);
    }

    // Takes the test's additions as a function because the scene is filled only when it is loaded.
    // A null function leaves the bare floor.
    void Load(std::function<void(Scene&)> extra)
    {
        engine->Scenes().RegisterScene(
            "Nav",
            [extra](Scene& scene)
            {
                // The box is centred at y = -0.5 and is 1 high, so its top lies at 0. It spans -12
                // to 12 in x and z, and with an agent radius of 0.5 the mesh ends near 11.5, a
                // number several tests rely on.
                GameObject& floor = scene.CreateGameObject("Floor");
                floor.AddComponent<NavMeshSource>().SetBox(Vector3{0.0f, -0.5f, 0.0f}, Vector3{24.0f, 1.0f, 24.0f});
                if (extra)
                    extra(scene);
            });
        engine.LoadScene("Nav");
    }

    // The box is centred on the object itself, so the object's position alone places it. Being
    // unwalkable, it cuts a hole in the mesh that is wider than the box by the agent radius on
    // each side.
    static GameObject& Obstacle(Scene& scene, const std::string& name, const Vector3& center, const Vector3& size)
    {
        GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition(center);
        auto& source = object.AddComponent<NavMeshSource>();
        source.SetBox(Vector3{0.0f}, size);
        source.SetWalkable(false);
        return object;
    }

    // The position is set before the component is added because, in a running scene, adding the
    // agent places it on the mesh at once, where its object then stands.
    static NavMeshAgent& Agent(Scene& scene, const std::string& name, const Vector3& position)
    {
        GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<NavMeshAgent>();
    }

    NavigationWorld& World() { return engine->Module<NavigationWorld>(); }
    // Dereferences the active scene, so a scene must have been loaded first.
    Scene& ActiveScene() { return *engine->Scenes().ActiveScene(); }

    // gtest builds a new fixture object for each test, so no scene, agent or module carries over
    // from one test to the next.
    TestEngine engine;
};

// The straight line from x = -8 to x = 8 runs through the rock. The way round it is about 17 units
// long, roughly 5 s at 3.5 m/s, so the frames stepped below leave ample time to come to rest.
TEST_F(NavigationTest, AnAgentWalksAroundAnObstacleAndStopsWithinItsStoppingDistance)
{
    NavMeshAgent* agent = nullptr;
    Load(
        [&](Scene& scene)
        {
            Obstacle(scene, "Rock", Vector3{0.0f, 1.0f, 0.0f}, Vector3{4.0f, 2.0f, 4.0f});
            agent = &Agent(scene, "Walker", Vector3{-8.0f, 0.0f, 0.0f});
            // Well beyond the crowd's own slow-down near the end, so that only braking stops it this far out.
            agent->SetStoppingDistance(3.0f);
        });
    ASSERT_TRUE(World().HasMesh());
    ASSERT_TRUE(agent->IsOnNavMesh());
    const Vector3 goal{8.0f, 0.0f, 0.0f};
    ASSERT_TRUE(agent->SetDestination(goal));
    // Either answer will do here: the path may still be waiting to be worked out just after the
    // destination is accepted.
    EXPECT_TRUE(agent->HasPath() || agent->PathPending());

    // Counts frames, not a distance: one is added for each frame in which the agent's centre is
    // over the rock's 4 x 4 footprint.
    float longestInside = 0.0f;
    for (int frame = 0; frame < 60 * 10; ++frame)
    {
        engine.Step(1);
        const Vector3 p = agent->GetTransform().Position();
        if (std::abs(p.x) < 2.0f && std::abs(p.z) < 2.0f)
            longestInside += 1.0f;
    }
    EXPECT_EQ(longestInside, 0.0f) << "walked through the obstacle";
    // It brakes once within its stopping distance: it comes to rest inside it, but no nearer than the distance
    // it takes to brake from full speed (3.5 m/s at 8 m/s2: 0.77 m).
    const Vector3 end = agent->GetTransform().Position();
    EXPECT_LE(Vec::Distance(end, goal), 3.0f + 0.05f);
    EXPECT_GE(Vec::Distance(end, goal), 3.0f - 0.8f);
    EXPECT_NEAR(end.y, 0.0f, 0.2f);
    EXPECT_FALSE(agent->PathPending());
    // Stopping within the stopping distance does not drop the path, so the remaining distance can
    // still be read: about 3 less the braking way, hence between 2.2 and 3.
    EXPECT_TRUE(agent->HasPath());
    EXPECT_LE(agent->RemainingDistance(), agent->StoppingDistance());
    EXPECT_GE(agent->RemainingDistance(), 3.0f - 0.8f);
    EXPECT_LT(Vec::Magnitude(agent->Velocity()), 0.1f);
}

// Both agents walk the same line toward each other's start, so without avoidance their distance
// would fall to about zero halfway. Each has 12 units to go, about 3.5 s at full speed, which
// leaves time for the detour.
TEST_F(NavigationTest, AgentsAvoidEachOtherOnTheWay)
{
    NavMeshAgent* a = nullptr;
    NavMeshAgent* b = nullptr;
    Load(
        [&](Scene& scene)
        {
            a = &Agent(scene, "A", Vector3{-6.0f, 0.0f, 0.0f});
            b = &Agent(scene, "B", Vector3{6.0f, 0.0f, 0.0f});
        });
    ASSERT_TRUE(a->SetDestination(Vector3{6.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(b->SetDestination(Vector3{-6.0f, 0.0f, 0.0f}));
    // Any start value above the first distance of 12 works, since the loop only ever lowers it.
    float closest = 100.0f;
    for (int frame = 0; frame < 60 * 8; ++frame)
    {
        engine.Step(1);
        closest = std::min(closest, Vec::Distance(a->GetTransform().Position(), b->GetTransform().Position()));
    }
    EXPECT_GT(closest, 0.7f); // two radii of 0.5, give or take the crowd's separation
    EXPECT_LT(Vec::Distance(a->GetTransform().Position(), Vector3{6.0f, 0.0f, 0.0f}), 0.3f);
    EXPECT_LT(Vec::Distance(b->GetTransform().Position(), Vector3{-6.0f, 0.0f, 0.0f}), 0.3f);
}

// One row of the sampling table. The expected point is read only when a hit is expected, so rows
// without one carry a zero there.
struct SampleCase
{
    const char* name;
    Vector3 from;
    float maxDistance;
    bool found;
    Vector3 expected;
};

TEST_F(NavigationTest, SamplingFindsTheNearestMeshPointWithinTheDistance)
{
    Load([](Scene& scene) { Obstacle(scene, "Rock", Vector3{0.0f, 1.0f, 0.0f}, Vector3{4.0f, 2.0f, 4.0f}); });
    // The first two rows ask from the same point 3 above the floor: a reach of 4 finds it, a reach
    // of 2 does not. Inside the rock the mesh begins at 2 + 0.5 = 2.5, one unit from the query;
    // beside the floor it ends at 12 - 0.5 = 11.5, 1.5 units away. From x = 50 the gap is 38.5,
    // far over the reach of 5.
    const std::array cases{
        SampleCase{"above the floor", Vector3{5.0f, 3.0f, 5.0f}, 4.0f, true, Vector3{5.0f, 0.0f, 5.0f}},
        SampleCase{"above the floor, too far", Vector3{5.0f, 3.0f, 5.0f}, 2.0f, false, Vector3{0.0f}},
        // Inside the rock the mesh's edge is its half size plus the agent radius away.
        SampleCase{"inside the obstacle", Vector3{1.5f, 0.0f, 0.0f}, 3.0f, true, Vector3{2.5f, 0.0f, 0.0f}},
        SampleCase{"beside the floor", Vector3{13.0f, 0.0f, 0.0f}, 3.0f, true, Vector3{11.5f, 0.0f, 0.0f}},
        SampleCase{"far off the mesh", Vector3{50.0f, 0.0f, 0.0f}, 5.0f, false, Vector3{0.0f}},
    };
    for (const SampleCase& c : cases)
    {
        // A new hit for each row keeps one row's result from passing for the next one's. The
        // return value and the flag inside the hit must agree.
        NavMeshHit hit;
        ASSERT_EQ(NavMesh::SamplePosition(c.from, hit, c.maxDistance), c.found) << c.name;
        EXPECT_EQ(hit.hit, c.found) << c.name;
        if (!c.found)
            continue;
        EXPECT_LT(Vec::Distance(hit.position, c.expected), 0.4f) << c.name; // voxels round the mesh's edges
        // The distance is measured from the point asked about to the point returned, height
        // included: about 3 for the first row.
        EXPECT_NEAR(hit.distance, Vec::Distance(c.from, hit.position), 1e-4f) << c.name;
        EXPECT_LE(hit.distance, c.maxDistance) << c.name;
    }
}

TEST_F(NavigationTest, PathCornersGoAroundTheObstacleAndFallBackToAStraightLine)
{
    Load([](Scene& scene) { Obstacle(scene, "Rock", Vector3{0.0f, 1.0f, 0.0f}, Vector3{4.0f, 2.0f, 4.0f}); });
    const Vector3 from{-6.0f, 0.0f, 0.0f}, to{6.0f, 0.0f, 0.0f};
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // The straight line is blocked, so there must be at least one bend between the two ends. The
    // check also has to come before the first and last corners are read.
    ASSERT_GE(path.CornerCount(), 3);
    EXPECT_LT(Vec::Distance(path.Corners().front(), from), 0.2f);
    EXPECT_LT(Vec::Distance(path.Corners().back(), to), 0.2f);
    for (const Vector3& corner : path.Corners())
        EXPECT_FALSE(std::abs(corner.x) < 2.0f && std::abs(corner.z) < 2.0f);

    std::array<Vector3, 128> corners{};
    // The array has far more room than this path needs, so the count written equals the path's own
    // count.
    EXPECT_EQ(NavMesh::CalculatePathCorners(from, to, corners), path.CornerCount());
    std::array<Vector3, 2> two{};
    // A buffer too short for the path is filled with its first corners, and the number written is
    // returned. The second entry is therefore the first bend, not the goal.
    EXPECT_EQ(NavMesh::CalculatePathCorners(from, to, two), 2);
    EXPECT_EQ(two[1], path.Corners()[1]);

    const Vector3 nowhere{60.0f, 0.0f, 0.0f};
    // The path object still holds the corners of the earlier success; a failed calculation must
    // empty it.
    EXPECT_FALSE(NavMesh::CalculatePath(from, nowhere, NavMesh::AllAreas, path));
    EXPECT_EQ(path.CornerCount(), 0);
    // With no path, the corner query still gives a line to draw or follow: the two points exactly
    // as passed in, not moved onto the mesh.
    ASSERT_EQ(NavMesh::CalculatePathCorners(from, nowhere, corners), 2);
    EXPECT_EQ(corners[0], from);
    EXPECT_EQ(corners[1], nowhere);
}

// The wall is 30 long across a floor 24 wide, so it splits the mesh in two with no way round its
// ends.
TEST_F(NavigationTest, RemovingABlockingWallAtRunTimeOpensThePath)
{
    NavMeshAgent* agent = nullptr;
    Load(
        [&](Scene& scene)
        {
            Obstacle(scene, "Wall", Vector3{0.0f, 1.0f, 0.0f}, Vector3{1.0f, 2.0f, 30.0f});
            agent = &Agent(scene, "Walker", Vector3{-6.0f, 0.0f, 0.0f});
        });
    const Vector3 goal{6.0f, 0.0f, 0.0f};
    NavMeshPath path;
    // An unreachable goal on the mesh still counts as success: the path leads as near as it can
    // and its status says partial. A caller that needs to arrive has to look at the status as well
    // as the return value.
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3{-6.0f, 0.0f, 0.0f}, goal, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    ASSERT_TRUE(agent->SetDestination(goal));
    engine.StepSeconds(5.0);
    EXPECT_LT(agent->GetTransform().Position().x, 0.0f); // waits at the wall

    // Switching the object off takes its source out of the mesh, but the mesh changes only at the
    // next rebuild, so the step must come before the path is asked for again.
    ActiveScene().FindRoot("Wall")->SetActive(false);
    engine.Step(1); // the tiles under the wall are rebuilt before the crowd moves
    ASSERT_TRUE(NavMesh::CalculatePath(agent->GetTransform().Position(), goal, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // No new destination is given: the agent must take up its old goal by itself. From the wall's
    // near side, around x = -1, it has about 7 units left, 2 s of walking.
    engine.StepSeconds(6.0);
    EXPECT_LT(Vec::Distance(agent->GetTransform().Position(), goal), 0.3f);
}

TEST_F(NavigationTest, OpeningNewGroundAtRunTimeExtendsTheMesh)
{
    Load(nullptr);
    NavMeshHit hit;
    // The mesh ends near x = 11.5, 8.5 units from this point, so a reach of 1 finds nothing.
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3{20.0f, 0.0f, 0.0f}, hit, 1.0f));
    // A new tile of ground beside the floor, as an opened world tile would add.
    GameObject& ground = ActiveScene().CreateGameObject("NewGround");
    // The ground spans x = 12 to 24 and so touches the floor's edge at 12. The complete path below
    // shows that the two are joined, with no gap of an agent radius left at the seam.
    ground.AddComponent<NavMeshSource>().SetBox(Vector3{18.0f, -0.5f, 0.0f}, Vector3{12.0f, 1.0f, 12.0f});
    engine.Step(1);
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3{20.0f, 0.0f, 0.0f}, hit, 1.0f));
    NavMeshPath path;
    ASSERT_TRUE(
        NavMesh::CalculatePath(Vector3{-8.0f, 0.0f, 0.0f}, Vector3{20.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
}

// A destination with no mesh near it stays the destination: the agent walks to the mesh's edge nearest it, and on
// to it once ground reaches it.
TEST_F(NavigationTest, ADestinationFarOffTheMeshIsKeptAndWalkedOnToOnceGroundReachesIt)
{
    // The goal is at x = 40, but the floor's mesh ends near 11.5. That first leg is about 19.6
    // units, under 6 s of the 8 stepped.
    NavMeshAgent* agent = nullptr;
    Load([&](Scene& scene) { agent = &Agent(scene, "Walker", Vector3{-8.0f, 0.0f, 0.0f}); });
    const Vector3 target{40.0f, 0.0f, 2.0f};
    ASSERT_TRUE(agent->SetDestination(target));
    // The destination is reported exactly as given, not as the mesh point the agent can reach for
    // now. Otherwise it could not carry on once ground arrives.
    EXPECT_EQ(agent->Destination(), target);
    engine.StepSeconds(8.0);
    EXPECT_NEAR(agent->GetTransform().Position().x, 11.5f, 0.6f);
    EXPECT_NEAR(agent->GetTransform().Position().z, 2.0f, 0.6f);
    GameObject& ground = ActiveScene().CreateGameObject("NewGround");
    // Spans x = 12 to 48, from the floor's edge to past the goal. The remaining 28.5 units take a
    // little over 8 s, within the 12 stepped.
    ground.AddComponent<NavMeshSource>().SetBox(Vector3{30.0f, -0.5f, 0.0f}, Vector3{36.0f, 1.0f, 12.0f});
    engine.StepSeconds(12.0);
    EXPECT_LT(Vec::Distance(agent->GetTransform().Position(), target), 0.3f);
    EXPECT_EQ(agent->Destination(), target);
}

// A raid's chain of grounds, each attached beyond the last and the one before last taken away: every attach
// builds only its own tiles, far past the room the first mesh was made with, and an agent walking elsewhere
// walks on through each without being taken off the crowd.
TEST_F(NavigationTest, GroundAttachedFarBeyondTheMeshGetsItsOwnTilesAndAgentsElsewhereWalkOn)
{
    NavMeshAgent* agent = nullptr;
    Load([&](Scene& scene) { agent = &Agent(scene, "Walker", Vector3{-10.0f, 0.0f, -10.0f}); });
    const int tilesAtLoad = World().TileCount();
    std::vector<GameObject*> chain;
    // The diagonal is about 28 units, some 8 s of walking, while the twelve rounds step only 4.8 s
    // in all. The agent is therefore still under way at the last attach.
    ASSERT_TRUE(agent->SetDestination(Vector3{10.0f, 0.0f, 10.0f}));
    for (int k = 1; k <= 12; ++k)
    {
        engine.StepSeconds(0.4);
        // Taken after the step and compared exactly at the end of the round. No time passes in
        // between, so only the rebuild could change it; an agent taken off the crowd and put back
        // would show here.
        const Vector3 velocity = agent->Velocity();
        ASSERT_GT(Vec::Magnitude(velocity), 1.0f) << k;

        GameObject& ground = ActiveScene().CreateGameObject("Chunk" + std::to_string(k));
        ground.GetTransform().SetPosition(Vector3{0.0f, 0.0f, static_cast<float>(k) * 24.0f});
        // The centres are 24 apart and each ground is 24.5 deep, so neighbours overlap by 0.5 and
        // their meshes join.
        ground.AddComponent<NavMeshSource>().SetBox(Vector3{0.0f, -0.5f, 0.0f}, Vector3{24.0f, 1.0f, 24.5f});
        chain.push_back(&ground);
        // The entry at k - 3 is ground k - 2: at k = 3 the first one goes, leaving grounds 2 and
        // 3. Only the newest two stay at any time.
        if (k >= 3)
            chain[static_cast<std::size_t>(k - 3)]->SetActive(false);
        // Rebuilds directly instead of stepping the engine, so the mesh changes while the agents
        // stand still in time.
        World().RebuildChanged();

        NavMeshHit hit;
        EXPECT_TRUE(
            World().SamplePosition(Vector3{5.0f, 0.0f, static_cast<float>(k) * 24.0f}, 0.5f, NavMesh::AllAreas, hit))
            << k;
        if (k >= 3)
        {
            EXPECT_FALSE(World().SamplePosition(Vector3{5.0f, 0.0f, static_cast<float>(k - 2) * 24.0f}, 0.5f,
                                                NavMesh::AllAreas, hit))
                << k;
        }
        EXPECT_EQ(agent->Velocity(), velocity) << "the crowd kept him, walking, at attach " << k;
    }
    EXPECT_GT(World().TileCount(), tilesAtLoad);
    // The last two grounds join: a path runs from one into the other.
    NavMeshPath path;
    // Runs from z = 258 to z = 294, across the seam at 276 between grounds 11 and 12.
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3{0.0f, 0.0f, 11.0f * 24.0f - 6.0f},
                                       Vector3{0.0f, 0.0f, 12.0f * 24.0f + 6.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavigationTest, TheCrowdMakesRoomForMoreAgentsAndTheFirstWalksOn)
{
    NavMeshAgent* first = nullptr;
    Load([&](Scene& scene) { first = &Agent(scene, "First", Vector3{10.0f, 0.0f, -10.0f}); });
    // Read before the extra agents come, so their number can exceed whatever room the crowd starts
    // with.
    const int capacity = World().CrowdCapacity();
    const Vector3 goal{10.0f, 0.0f, 10.0f};
    ASSERT_TRUE(first->SetDestination(goal));
    engine.StepSeconds(0.5);
    const Vector3 at = first->GetTransform().Position();
    const Vector3 velocity = first->Velocity();
    // Standing a unit apart beside his way, more than the crowd had room for.
    const int added = capacity + 40;
    for (int i = 0; i < added; ++i)
        Agent(ActiveScene(), "Agent" + std::to_string(i),
              Vector3{static_cast<float>(i % 18) - 11.5f, 0.0f, static_cast<float>(i / 18) - 11.5f});
    EXPECT_GT(World().CrowdCapacity(), capacity);
    EXPECT_EQ(World().PlacedAgentCount(), added + 1);
    EXPECT_FALSE(engine.HasLogContaining(LogLevel::Error, "could not join the crowd")) << engine.DumpLogs();
    // No step has run since these values were taken, so they must match exactly: making room has
    // to carry over each agent's position, velocity and destination.
    EXPECT_EQ(first->GetTransform().Position(), at);
    EXPECT_EQ(first->Velocity(), velocity);
    EXPECT_EQ(first->Destination(), goal);
    engine.StepSeconds(8.0);
    EXPECT_LT(Vec::Distance(first->GetTransform().Position(), goal), 0.5f);
}

TEST_F(NavigationTest, EnablingPlacesTheAgentAndOffMeshAgentsRefuseDestinations)
{
    NavMeshAgent* agent = nullptr;
    NavMeshAgent* stray = nullptr;
    Load(
        [&](Scene& scene)
        {
            agent = &Agent(scene, "Walker", Vector3{-3.0f, 0.4f, 2.0f});
            stray = &Agent(scene, "Stray", Vector3{40.0f, 0.0f, 0.0f});
        });
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(agent->GetTransform().Position().y, 0.0f, 0.15f); // placed onto the mesh
    EXPECT_FALSE(stray->IsOnNavMesh());
    EXPECT_TRUE(
        engine.HasLog(LogLevel::Warning, "Failed to create agent because it is not close enough to the NavMesh"));
    // A refused destination shows both as a false return and as an error in the log, so a caller
    // that ignores the result still leaves a trace.
    EXPECT_FALSE(stray->SetDestination(Vector3{0.0f}));
    EXPECT_TRUE(
        engine.HasLog(LogLevel::Error,
                      "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh."));

    // Off and on again somewhere else: placed where it now stands, with no path.
    ASSERT_TRUE(agent->SetDestination(Vector3{8.0f, 0.0f, 0.0f}));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->IsOnNavMesh());
    agent->GetTransform().SetPosition(Vector3{5.0f, 0.0f, -5.0f});
    // Enabling places the agent at once, without a step, at its object's new position.
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->HasPath());
    // If the old destination had survived the switch, the agent would walk off toward x = 8 during
    // this second.
    engine.StepSeconds(1.0);
    EXPECT_LT(Vec::Distance(agent->GetTransform().Position(), Vector3{5.0f, 0.0f, -5.0f}), 0.2f);
}

TEST_F(NavigationTest, TheNextScenesAgentsArePlacedOnItsOwnMeshNotOnTheOneBefore)
{
    // Leaves a first mesh around the origin, so that a wrong placement has something to go wrong
    // against.
    Load(nullptr);
    NavMeshAgent* agent = nullptr;
    engine->Scenes().RegisterScene(
        "Far",
        [&](Scene& scene)
        {
            GameObject& floor = scene.CreateGameObject("Floor");
            // This floor spans x = 88 to 112. An agent placed while the earlier mesh was still in
            // use would be nearly 90 units from it and would log the warning checked below.
            floor.GetTransform().SetPosition(Vector3{100.0f, 0.0f, 0.0f});
            floor.AddComponent<NavMeshSource>().SetBox(Vector3{0.0f, -0.5f, 0.0f}, Vector3{24.0f, 1.0f, 24.0f});
            agent = &Agent(scene, "Walker", Vector3{100.0f, 0.4f, 0.0f});
        });
    engine.LoadScene("Far");
    EXPECT_FALSE(
        engine.HasLog(LogLevel::Warning, "Failed to create agent because it is not close enough to the NavMesh"));
    ASSERT_TRUE(agent->IsOnNavMesh());
    EXPECT_TRUE(agent->SetDestination(Vector3{105.0f, 0.0f, 5.0f}));
}

TEST_F(NavigationTest, WarpAndMoveKeepTheAgentOnTheMesh)
{
    NavMeshAgent* agent = nullptr;
    Load(
        [&](Scene& scene)
        {
            Obstacle(scene, "Rock", Vector3{0.0f, 1.0f, 0.0f}, Vector3{4.0f, 2.0f, 4.0f});
            agent = &Agent(scene, "Walker", Vector3{-6.0f, 0.0f, 0.0f});
        });
    // A warp to a point with no mesh near it reports failure; the next one, onto the floor,
    // succeeds and moves the object without a step.
    EXPECT_FALSE(agent->Warp(Vector3{60.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(agent->Warp(Vector3{-5.0f, 0.0f, 0.0f}));
    EXPECT_LT(Vec::Distance(agent->GetTransform().Position(), Vector3{-5.0f, 0.0f, 0.0f}), 0.2f);

    // Unhindered, this would end at x = -1, inside the rock. The mesh edge is at -2 - 0.5 = -2.5,
    // and the bounds of -2.8 and -2.4 leave room for the cell size. The move shows at once, with
    // no step.
    agent->Move(Vector3{4.0f, 0.0f, 0.0f}); // into the rock: stops at the mesh's edge
    const Vector3 p = agent->GetTransform().Position();
    EXPECT_LT(p.x, -2.4f);
    EXPECT_GT(p.x, -2.8f);
    EXPECT_NEAR(p.z, 0.0f, 0.1f);

    // Code moving the object is followed along the surface at the next step.
    agent->GetTransform().SetPosition(Vector3{-5.0f, 0.0f, 5.0f});
    engine.Step(1);
    EXPECT_LT(Vec::Distance(agent->GetTransform().Position(), Vector3{-5.0f, 0.0f, 5.0f}), 0.2f);
}

// Without its path an agent brakes at its acceleration and slides on; a zero velocity stops it where it stands.
TEST_F(NavigationTest, SettingTheVelocityToZeroStopsTheAgentWithoutItsBrakingSlide)
{
    NavMeshAgent* sliding = nullptr;
    NavMeshAgent* stopped = nullptr;
    NavMeshAgent* off = nullptr;
    Load(
        [&](Scene& scene)
        {
            // The lanes are 8 units apart, so neither agent has to avoid the other and both reach
            // the same speed.
            sliding = &Agent(scene, "Sliding", Vector3{-8.0f, 0.0f, -4.0f});
            stopped = &Agent(scene, "Stopped", Vector3{-8.0f, 0.0f, 4.0f});
            off = &Agent(scene, "Off", Vector3{60.0f, 0.0f, 0.0f});
        });
    ASSERT_TRUE(sliding->SetDestination(Vector3{8.0f, 0.0f, -4.0f}));
    ASSERT_TRUE(stopped->SetDestination(Vector3{8.0f, 0.0f, 4.0f}));
    // Full speed is reached after 3.5 / 8, about 0.44 s, and the 16 units take over 4 s, so both
    // are in full stride here.
    engine.StepSeconds(2.0);
    ASSERT_NEAR(Vec::Magnitude(stopped->Velocity()), 3.5f, 0.1f);
    const Vector3 slidFrom = sliding->GetTransform().Position();
    const Vector3 stoppedAt = stopped->GetTransform().Position();
    // Both lose their paths; only the second also has its velocity zeroed, so any difference in
    // how far they go afterwards comes from that call.
    sliding->ResetPath();
    stopped->ResetPath();
    stopped->SetVelocity(Vector3{0.0f});
    EXPECT_EQ(stopped->Velocity(), Vector3{0.0f});
    engine.StepSeconds(1.0);
    // 3.5 wu/s braked at 8 wu/s² slides about 0.77 wu.
    EXPECT_GT(Vec::Distance(sliding->GetTransform().Position(), slidFrom), 0.5f);
    EXPECT_LT(Vec::Distance(stopped->GetTransform().Position(), stoppedAt), 0.05f);
    EXPECT_EQ(stopped->Velocity(), Vector3{0.0f});

    // Off the mesh there is no velocity to set.
    ASSERT_FALSE(off->IsOnNavMesh());
    // The call is ignored rather than stored: the velocity still reads zero.
    off->SetVelocity(Vector3{1.0f, 0.0f, 0.0f});
    EXPECT_EQ(off->Velocity(), Vector3{0.0f});
}

class SmallCrowdTest : public NavigationTest
{
protected:
    // Static because it runs while the base class is being constructed, before this object is
    // ready for use.
    static NavMeshSettings TwoAgents()
    {
        NavMeshSettings settings = CoarseSettings();
        // The crowd grows on demand, but not past this limit, which is why a third agent is turned
        // away.
        settings.maxAgents = 2;
        return settings;
    }
    SmallCrowdTest() : NavigationTest(TwoAgents()) {}
};

TEST_F(SmallCrowdTest, AFullCrowdRefusesAnAgentUntilAPlaceIsFree)
{
    std::array<NavMeshAgent*, 3> agents{};
    Load(
        [&](Scene& scene)
        {
            // Places go in the order the agents are created, so the last one, Agent2, is the one
            // left out.
            for (int i = 0; i < 3; ++i)
                agents[static_cast<std::size_t>(i)] =
                    &Agent(scene, "Agent" + std::to_string(i), Vector3{static_cast<float>(i) * 2.0f, 0.0f, 3.0f});
        });
    EXPECT_TRUE(agents[0]->IsOnNavMesh());
    EXPECT_TRUE(agents[1]->IsOnNavMesh());
    EXPECT_FALSE(agents[2]->IsOnNavMesh());
    EXPECT_TRUE(engine.HasLog(LogLevel::Error,
                              "NavMeshAgent on 'Agent2' could not join the crowd: all 2 agent places are taken"));
    EXPECT_EQ(World().PlacedAgentCount(), 2);

    // Disabling the first agent frees its place. The third was refused when it was enabled and has
    // to be switched off and on to ask again.
    agents[0]->SetEnabled(false);
    agents[2]->SetEnabled(false);
    agents[2]->SetEnabled(true);
    EXPECT_TRUE(agents[2]->IsOnNavMesh());
    // The freed place is not taken over behind anyone's back: the first agent is off the mesh now.
    EXPECT_FALSE(agents[0]->IsOnNavMesh());
    EXPECT_TRUE(agents[2]->SetDestination(Vector3{5.0f, 0.0f, 5.0f}));
}

// A floor, a rock on it and an agent, as content writes them, each designer field set away from its default.
constexpr const char* NavigationContent = R"({"objects": [
    {"name": "Floor", "components": [{"type": "NavMeshSource", "fields": {"_shape": "Box", "_walkable": true,
        "_center": [0, -0.5, 0], "_size": [24, 1, 24]}}]},
    {"name": "Rock", "transform": {"position": [0, 1, 0]}, "components": [{"type": "NavMeshSource", "fields": {
        "_walkable": false, "_size": [4, 2, 4]}}]},
    {"name": "Ramp", "active": false, "components": [{"type": "NavMeshSource", "fields": {"_shape": "Mesh",
        "_vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 1]], "_triangles": [0, 1, 2]}}]},
    {"name": "Walker", "transform": {"position": [-8, 0, 0]}, "components": [{"type": "NavMeshAgent", "fields": {
        "_speed": 5, "_angularSpeed": 240, "_acceleration": 20, "_stoppingDistance": 1.5, "_radius": 0.4,
        "_height": 1.8, "_baseOffset": 0.25, "_updateRotation": false, "_obstacleAvoidance": "High"}}]}]})";

TEST(NavigationRegistration, ComponentsAreRegisteredByName)
{
    TestEngine engine;
    engine->AddModule<NavigationWorld>(CoarseSettings());
    // Has to come before the JSON is loaded, since the scene names its component types by text.
    RegisterNavigationComponents(engine->Components());
    Scene& scene = engine.LoadSceneFromJson(NavigationContent);

    // The ramp is inactive in the content, yet its component exists and holds its fields.
    auto* ramp = scene.FindRoot("Ramp")->GetComponent<NavMeshSource>();
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp->Shape(), NavMeshSourceShape::Mesh);
    auto* agent = scene.FindRoot("Walker")->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->Speed(), 5.0f);
    EXPECT_FLOAT_EQ(agent->AngularSpeed(), 240.0f);
    EXPECT_FLOAT_EQ(agent->Acceleration(), 20.0f);
    EXPECT_FLOAT_EQ(agent->StoppingDistance(), 1.5f);
    EXPECT_FLOAT_EQ(agent->Radius(), 0.4f);
    EXPECT_FLOAT_EQ(agent->Height(), 1.8f);
    EXPECT_FLOAT_EQ(agent->BaseOffset(), 0.25f);
    EXPECT_FALSE(agent->UpdateRotation());

    // The sources built the mesh: walkable floor, no ground where the rock stands; the agent walks on it.
    NavigationWorld& world = engine->Module<NavigationWorld>();
    ASSERT_TRUE(world.HasMesh());
    NavMeshHit hit;
    // The first point is open floor. The second is the middle of the rock, about 2 units or more
    // from any mesh, so a reach of 0.5 finds nothing.
    EXPECT_TRUE(world.SamplePosition(Vector3{8.0f, 0.0f, 8.0f}, 0.5f, NavMesh::AllAreas, hit));
    EXPECT_FALSE(world.SamplePosition(Vector3{0.0f, 0.0f, 0.0f}, 0.5f, NavMesh::AllAreas, hit));
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(Vector3{8.0f, 0.0f, 0.0f}));
    engine.StepSeconds(8.0);
    const Vector3 end = agent->GetTransform().Position();
    // Height is left out because the base offset holds the object above the goal's level, which
    // would add to the measured distance.
    EXPECT_LE(Vec::Distance(Vector3{end.x, 0.0f, end.z}, Vector3{8.0f, 0.0f, 0.0f}), 1.5f + 0.05f);
    EXPECT_NEAR(end.y, 0.25f, 0.2f) << "the base offset lifts the object above the mesh";
}

TEST(NavigationSettings, UnusableSettingsAreRefused)
{
    TestEngine engine;
    NavMeshSettings settings;
    // Zero is the boundary value, already refused. The other settings keep their defaults, so the
    // radius alone causes the failure.
    settings.agentRadius = 0.0f;
    // The exception reaches whoever adds the module, and the reason is also logged, so the engine
    // must still be usable for the log check after the throw.
    EXPECT_THROW(engine->AddModule<NavigationWorld>(settings), std::invalid_argument);
    EXPECT_TRUE(engine.HasLog(LogLevel::Error, "Navigation settings: agent radius must be above 0"));
}

} // namespace
} // namespace engine::testing
