// 200 trigger boxes and 50 colliders moving through them: the physics world's fixed step (transform sync,
// collision detection, trigger pair tracking and the enter/exit callbacks) against raw Bullet collision
// detection plus what a hand-written integration needs for the same events: Bullet's own contact manifolds,
// the overlapping trigger pairs of the step among them, compared with the last step's to find the ones that
// began and ended, on the same world.

#include "BenchRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <utility>
#include <vector>

namespace
{

using namespace engine;

class EventCounter final : public Component
{
public:
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
    long events = 0;
};

struct TriggerScene
{
    static constexpr int Triggers = 200;
    static constexpr int Movers = 50;

    TriggerScene()
    {
        world = &engine->AddModule<PhysicsWorld>();
        engine->Scenes().RegisterScene(
            "Bench",
            [this](Scene& scene)
            {
                for (int i = 0; i < Triggers; ++i)
                {
                    GameObject& zone = scene.CreateGameObject("Zone");
                    zone.GetTransform().SetPosition(
                        Vector3{static_cast<float>(i % 20) * 3.0f, 0.0f, static_cast<float>(i / 20) * 3.0f});
                    auto& box = zone.AddComponent<BoxCollider>();
                    box.SetSize(Vector3{2.0f});
                    box.SetIsTrigger(true);
                    zone.AddComponent<EventCounter>();
                }
                for (int i = 0; i < Movers; ++i)
                {
                    GameObject& mover = scene.CreateGameObject("Mover");
                    mover.AddComponent<SphereCollider>().SetRadius(0.4f);
                    movers.push_back(&mover.GetTransform());
                }
            });
        engine.LoadScene("Bench");
        Place(0);
        world->Simulate(0.02f);
        // The movers' Bullet objects, for the raw loop.
        const btCollisionObjectArray& objects = world->BulletWorld().getCollisionObjectArray();
        for (Transform* mover : movers)
            for (int i = 0; i < objects.size(); ++i)
                if (static_cast<Collider*>(objects[i]->getUserPointer()) ==
                    mover->GetGameObject().GetComponent<Collider>())
                    moverObjects.push_back(objects[i]);
    }

    // Each mover circles over the grid of zones, crossing one every few steps.
    Vector3 MoverPosition(int mover, long step) const
    {
        const float phase = static_cast<float>(mover) * 0.7f;
        const float angle = static_cast<float>(step) * 0.05f + phase;
        const Vector3 centre{static_cast<float>(mover % 10) * 6.0f + 3.0f, 0.0f,
                             static_cast<float>(mover / 10) * 6.0f + 1.5f};
        return centre + Vector3{std::cos(angle) * 4.0f, 0.0f, std::sin(angle) * 4.0f};
    }

    void Place(long step)
    {
        for (int i = 0; i < Movers; ++i)
            movers[static_cast<std::size_t>(i)]->SetPosition(MoverPosition(i, step));
    }

    testing::TestEngine engine;
    PhysicsWorld* world = nullptr;
    std::vector<Transform*> movers;
    std::vector<btCollisionObject*> moverObjects;
};

constexpr int Chunk = 50;

// A hand-written integration's trigger tracking: the overlapping trigger pairs of each step, sorted, merged
// with the last step's into enter and exit events.
class RawTriggerPairs
{
public:
    using Pair = std::pair<const btCollisionObject*, const btCollisionObject*>;

    void Update(btDispatcher& dispatcher)
    {
        _current.clear();
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m)
        {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            const btCollisionObject* a = manifold->getBody0();
            const btCollisionObject* b = manifold->getBody1();
            if (!((a->getCollisionFlags() | b->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE))
                continue;
            for (int c = 0; c < manifold->getNumContacts(); ++c)
                if (manifold->getContactPoint(c).getDistance() <= 0.0f)
                {
                    _current.push_back(a < b ? Pair{a, b} : Pair{b, a});
                    break;
                }
        }
        std::sort(_current.begin(), _current.end());
        _current.erase(std::unique(_current.begin(), _current.end()), _current.end());
        std::size_t i = 0, j = 0;
        while (i < _previous.size() || j < _current.size())
        {
            if (j == _current.size() || (i < _previous.size() && _previous[i] < _current[j]))
                ++i, ++events; // exit
            else if (i == _previous.size() || _current[j] < _previous[i])
                ++j, ++events; // enter
            else
                ++i, ++j;
        }
        _previous.swap(_current);
    }

    std::size_t PairCount() const { return _previous.size(); }
    long events = 0;

private:
    std::vector<Pair> _previous, _current;
};

void BM_TriggerDispatch(benchmark::State& state)
{
    TriggerScene scene;
    btDiscreteDynamicsWorld& world = scene.world->BulletWorld();
    btDispatcher& dispatcher = *world.getDispatcher();
    bench::SplitTimer timer;
    RawTriggerPairs raw;
    long step = 1, steps = 0;
    for (auto _ : state)
    {
        // Our fixed step: transforms picked up, detection, pair tracking, callbacks.
        timer.Ours(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                {
                    scene.Place(step++);
                    scene.world->Simulate(0.02f);
                }
            });
        // The raw library on the same world: objects moved directly, Bullet's narrow phase, a pair scan.
        auto& bulletDispatcher = static_cast<btCollisionDispatcher&>(dispatcher);
        const btNearCallback ours = bulletDispatcher.getNearCallback();
        bulletDispatcher.setNearCallback(&btCollisionDispatcher::defaultNearCallback);
        timer.Raw(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                {
                    for (int i = 0; i < TriggerScene::Movers; ++i)
                    {
                        btCollisionObject* object = scene.moverObjects[static_cast<std::size_t>(i)];
                        const Vector3 p = scene.MoverPosition(i, step);
                        object->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
                        object->forceActivationState(ACTIVE_TAG);
                    }
                    ++step;
                    world.performDiscreteCollisionDetection();
                    raw.Update(dispatcher);
                    benchmark::DoNotOptimize(raw.events);
                }
            });
        bulletDispatcher.setNearCallback(ours);
        steps += Chunk;
    }
    timer.Report(state, steps);
    state.counters["pairs"] = static_cast<double>(raw.PairCount());
    state.counters["raw_events"] = static_cast<double>(raw.events);
}

BENCHMARK(BM_TriggerDispatch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("TriggerDispatch (200 triggers, 50 moving colliders)", "BM_TriggerDispatch", 1.05);
    benchmark::Shutdown();
    return 0;
}
