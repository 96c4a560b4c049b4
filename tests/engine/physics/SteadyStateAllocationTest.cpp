/*
 * Counts the allocations made while frames run and expects none once the scene has warmed up. The
 * first test shows that the counter sees the kinds of allocation involved, since a zero would
 * otherwise prove nothing. The others build a scene, run it until its pools and buffers have
 * grown, and then measure further work inside AllocationsDuring. Small components keep the frames
 * busy with moves, queries and new destinations, and a second check in each of those tests
 * confirms that there was real activity behind the zero.
 */
#include "PhysicsTestScene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BulletBlockPool.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/AllocationCounter.h"

#include <DetourAlloc.h>
#include <LinearMath/btAlignedAllocator.h>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace engine::testing
{
namespace
{

// Plain counters are used because a recorder that appends strings to a log would itself allocate
// during the measured frames.
class CountsTriggers final : public Component
{
public:
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
    long enters = 0, exits = 0;
};

// Moves in a circle and asks the world what is around it, every frame, as game code would.
class Prober final : public Component
{
public:
    float phase = 0.0f;
    long found = 0;

protected:
    void Update() override
    {
        // The phase is an angle in radians added to the time, so probes with different phases
        // follow each other round the same circle.
        const float t = Time::TimeSinceStart() + phase;
        GetTransform().SetPosition(Vector3{std::cos(t) * 6.0f, 0.5f, std::sin(t) * 6.0f});
        RaycastHit hit;
        // The ray starts at y = 3.5 and reaches 10 down, past the floor's top at y = 0.
        found += Physics::Raycast(GetTransform().Position() + Vector3{0.0f, 3.0f, 0.0f}, Vector3{0.0f, -1.0f, 0.0f},
                                  hit, 10.0f)
                     ? 1
                     : 0;
        found += Physics::SphereCastAll(GetTransform().Position(), 0.5f, Vector3{1.0f, 0.0f, 0.0f}, _hits, 3.0f);
        found += Physics::OverlapSphere(GetTransform().Position(), 1.5f, _colliders);
    }

private:
    // Both result buffers have a fixed size and live in the component, so the queries have storage
    // that never needs to grow.
    std::array<RaycastHit, 16> _hits{};
    std::array<Collider*, 16> _colliders{};
};

class Walker final : public Component
{
protected:
    void Update() override
    {
        // The result is used without a check, so the object needs a CharacterController before its
        // first update.
        auto* controller = GetComponent<CharacterController>();
        const float t = Time::TimeSinceStart();
        // The heading turns by one radian per second at a speed of 5, so an unblocked walk is a
        // circle of radius 5, which stays on the floor. The small downward part keeps pressing the
        // controller towards the ground.
        controller->Move(Vector3{std::cos(t), 0.0f, std::sin(t)} * 5.0f * Time::DeltaTime() +
                         Vector3{0.0f, -0.5f * Time::DeltaTime(), 0.0f});
    }
};

// An optimiser may drop a new-expression whose storage nobody reads (`delete new int(1)`), but not a direct call
// to an allocation function, and not one whose pointer is written to a volatile.
void* volatile allocated = nullptr;

TEST(SteadyStateAllocation, TheCounterSeesEveryKindOfAllocation)
{
    // Expecting exactly one also shows that the matching delete is not counted.
    EXPECT_EQ(AllocationsDuring(
                  []
                  {
                      allocated = ::operator new(sizeof(int));
                      ::operator delete(allocated);
                  }),
              1u);
    EXPECT_EQ(AllocationsDuring(
                  []
                  {
                      allocated = ::operator new[](16);
                      ::operator delete[](allocated);
                  }),
              1u);
    EXPECT_EQ(AllocationsDuring(
                  []
                  {
                      // The aligned form is a separate overload that a counter has to cover too,
                      // and its memory must be released with the same alignment.
                      allocated = ::operator new (64, std::align_val_t{64});
                      ::operator delete (allocated, std::align_val_t{64});
                  }),
              1u);
    // Bullet's blocks come from the engine's pool, which takes what it lacks from operator new (a block larger
    // than any it keeps always does).
    EXPECT_EQ(AllocationsDuring([] { btAlignedFree(btAlignedAlloc(4096, 16)); }), 1u);
    // Detour's own allocations must show in the count, or the navigation test would miss them.
    EXPECT_EQ(AllocationsDuring([] { dtFree(dtAlloc(64, DT_ALLOC_TEMP)); }), 1u);
}

TEST(SteadyStateAllocation, PhysicsFramesAllocateNothing)
{
    PhysicsFixture physics;
    CountsTriggers* counts = nullptr;
    physics.Load(
        [&](Scene& scene)
        {
            PhysicsFixture::Box(scene, "Floor", Vector3{0.0f, -0.5f, 0.0f}, Vector3{40.0f, 1.0f, 40.0f});
            for (int i = 0; i < 20; ++i)
            {
                // 0.314159 is a twentieth of a full turn, so the 20 zones are spread evenly on the
                // circle of radius 6 that the probes follow.
                const float angle = static_cast<float>(i) * 0.314159f;
                GameObject& zone = PhysicsFixture::Box(
                    scene, "Zone", Vector3{std::cos(angle) * 6.0f, 0.5f, std::sin(angle) * 6.0f}, Vector3{1.0f}, true);
                // Only the first zone, at angle 0, gets the counter; after that the pointer is
                // set.
                if (!counts)
                    counts = &zone.AddComponent<CountsTriggers>();
            }
            // Phases run from 0 to 5.6 in steps of 0.8, so a probe comes past a given zone about
            // every 0.8 seconds.
            for (int i = 0; i < 8; ++i)
                PhysicsFixture::Sphere(scene, "Probe", Vector3{0.0f}, 0.3f).AddComponent<Prober>().phase =
                    static_cast<float>(i) * 0.8f;
            GameObject& hero = scene.CreateGameObject("Hero");
            hero.GetTransform().SetPosition(Vector3{2.0f, 0.1f, 0.0f});
            hero.AddComponent<CharacterController>().SetCenter(Vector3{0.0f, 1.0f, 0.0f});
            hero.AddComponent<Walker>();
            GameObject& crate = PhysicsFixture::Box(scene, "Crate", Vector3{-2.0f, 4.0f, 0.0f}, Vector3{0.5f});
            crate.AddComponent<Rigidbody>();
        });
    physics.engine.Step(240); // warm up: every pool and buffer reaches its size
    // Taken after the warm-up, so that only enters from the measured frames can satisfy the last
    // check.
    const long enters = counts->enters;
    const std::size_t allocations = AllocationsDuring([&] { physics.engine.Step(300); });
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(counts->enters, enters) << "the probes should keep entering the zones";
}

// A pooled item's collider leaves the world when the item goes back to its pool and joins it again when the item
// is taken out: once the first round has left its blocks in Bullet's pool, later rounds allocate nothing.
TEST(SteadyStateAllocation, ACollidersLeavingAndRejoiningTheWorldAllocatesNothing)
{
    PhysicsFixture physics;
    std::vector<GameObject*> items;
    physics.Load(
        [&](Scene& scene)
        {
            PhysicsFixture::Box(scene, "Floor", Vector3{0.0f, -0.5f, 0.0f}, Vector3{40.0f, 1.0f, 40.0f});
            for (int i = 0; i < 6; ++i)
                items.push_back(&PhysicsFixture::Box(scene, "Item", Vector3{static_cast<float>(i), 0.5f, 0.0f},
                                                     Vector3{0.5f}, i % 2 == 0));
        });
    // Stepping after each switch makes the world run once without the items and once with them
    // back. Half of the items are triggers, so both kinds of collider take part.
    const auto round = [&]
    {
        for (GameObject* item : items)
            item->SetActive(false);
        physics.engine.Step(2);
        for (GameObject* item : items)
            item->SetActive(true);
        physics.engine.Step(2);
    };
    round();
    round();
    EXPECT_GT(BulletBlockPool::FreeBlockCount(), 0u) << "the blocks the colliders left wait in the pool";
    // The comma operator runs the three rounds one after another.
    EXPECT_EQ(AllocationsDuring([&] { round(), round(), round(); }), 0u);
}

// Sends its agent to a new corner of the floor every two seconds.
class Wanderer final : public Component
{
public:
    int index = 0;

protected:
    void Update() override
    {
        // The wait starts at zero, so the first update already sets a destination.
        _wait -= Time::DeltaTime();
        if (_wait > 0.0f)
            return;
        _wait = 2.0f;
        ++index;
        // Indices 1, 2, 3 and 4 give (8, 8), (-8, -8), (8, -8) and (-8, 8) as x and z, then the
        // cycle repeats. Two of the legs are diagonals through the origin, where the rock forces a
        // detour.
        const float x = (index % 2) ? 8.0f : -8.0f, z = (index % 4) < 2 ? 8.0f : -8.0f;
        GetComponent<NavMeshAgent>()->SetDestination(Vector3{x, 0.0f, z});
    }

private:
    float _wait = 0.0f;
};

TEST(SteadyStateAllocation, NavigationFramesAllocateNothing)
{
    TestEngine engine;
    NavMeshSettings settings;
    settings.cellSize = 0.25f;
    engine->AddModule<NavigationWorld>(settings);
    engine->Scenes().RegisterScene(
        "Walk",
        [](Scene& scene)
        {
            scene.CreateGameObject("Floor").AddComponent<NavMeshSource>().SetBox(Vector3{0.0f, -0.5f, 0.0f},
                                                                                 Vector3{24.0f, 1.0f, 24.0f});
            GameObject& rock = scene.CreateGameObject("Rock");
            rock.GetTransform().SetPosition(Vector3{0.0f, 1.0f, 0.0f});
            auto& source = rock.AddComponent<NavMeshSource>();
            source.SetBox(Vector3{0.0f}, Vector3{3.0f, 2.0f, 3.0f});
            source.SetWalkable(false);
            for (int i = 0; i < 20; ++i)
            {
                GameObject& walker = scene.CreateGameObject("Walker");
                // Five columns by four rows, 2 apart: walker 7 is in column 2 and row 1, so it
                // starts at x = 0, z = -7. The last row is at z = -3, clear of the rock.
                walker.GetTransform().SetPosition(
                    Vector3{static_cast<float>(i % 5) * 2.0f - 4.0f, 0.0f, static_cast<float>(i / 5) * 2.0f - 9.0f});
                walker.AddComponent<NavMeshAgent>().SetStoppingDistance(0.5f);
                // Different starting indices send neighbouring walkers to different corners.
                walker.AddComponent<Wanderer>().index = i;
            }
        });
    engine.LoadScene("Walk");
    // Warm-up: paths are requested and buffers grow before counting starts.
    engine.Step(240);
    const std::size_t allocations = AllocationsDuring([&] { engine.Step(300); });
    EXPECT_EQ(allocations, 0u);
    // Confirms that all twenty agents were placed, so the zero does not come from an idle world.
    EXPECT_EQ(engine->Module<NavigationWorld>().PlacedAgentCount(), 20);
}

} // namespace
} // namespace engine::testing
