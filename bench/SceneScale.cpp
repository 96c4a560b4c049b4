// Loading, running and unloading scenes of 1k, 10k and 50k trigger objects (half of them active, a tenth
// of them moving): the time per object at 50k against that at 1k, for each of the three, should stay flat.
// Beside the frames, the same run times raw Bullet steps on the same world (the moving tenth moved directly,
// then collision detection), to show how much of the growth is the library's own.

#include "BenchRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/TestEngine.h"

#include <array>
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

using namespace engine;

class Mover final : public Component
{
protected:
    void Update() override
    {
        _angle += 0.05f;
        GetTransform().SetLocalPosition(_origin + Vector3{std::cos(_angle), 0.0f, std::sin(_angle)});
    }
    void Start() override { _origin = GetTransform().LocalPosition(); }

private:
    Vector3 _origin{0.0f};
    float _angle = 0.0f;
};

constexpr std::array<int, 3> Sizes{1'000, 10'000, 50'000};
constexpr int Frames = 60;

struct Timing
{
    double load = 0.0, frames = 0.0, unload = 0.0, rawFrames = 0.0, rawLoad = 0.0, rawUnload = 0.0;
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Frames steps of raw Bullet on the world: the movers' objects moved as the engine moves them, then detection.
double RawBulletFrames(PhysicsWorld& physics)
{
    btDiscreteDynamicsWorld& world = physics.BulletWorld();
    std::vector<btCollisionObject*> movers;
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (auto* collider = static_cast<Collider*>(objects[i]->getUserPointer());
            collider && collider->GetGameObject().GetComponent<Mover>())
            movers.push_back(objects[i]);
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < Frames; ++frame)
    {
        const float angle = static_cast<float>(frame) * 0.05f;
        for (btCollisionObject* object : movers)
        {
            btTransform pose = object->getWorldTransform();
            pose.getOrigin() += btVector3(std::cos(angle) * 0.05f, 0.0f, std::sin(angle) * 0.05f);
            object->setWorldTransform(pose);
            object->activate(true);
        }
        world.performDiscreteCollisionDetection();
    }
    return Seconds(start);
}

// Raw Bullet's share of a load and an unload: the active half of the trigger boxes added to a world of its
// own one by one, one detection step, then removed one by one (as a scene's colliders join and leave).
void RawBulletLoadUnload(int count, Timing& timing)
{
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    world.setForceUpdateAllAabbs(false);
    const int side = static_cast<int>(std::sqrt(static_cast<float>(count))) + 1;
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; i += 2)
    {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shapes.back().get());
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        btTransform pose;
        pose.setIdentity();
        pose.setOrigin(btVector3(static_cast<float>(i % side) * 3.0f, 0.0f, static_cast<float>(i / side) * 3.0f));
        object->setWorldTransform(pose);
        world.addCollisionObject(object.get());
        objects.push_back(std::move(object));
    }
    world.performDiscreteCollisionDetection();
    timing.rawLoad = Seconds(start);
    start = std::chrono::steady_clock::now();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        world.removeCollisionObject(it->get());
    objects.clear();
    shapes.clear();
    timing.rawUnload = Seconds(start);
}

Timing Run(int count)
{
    testing::TestEngine engine;
    PhysicsWorld& physics = engine->AddModule<PhysicsWorld>();
    engine->Scenes().RegisterScene("Empty", [](Scene&) {});
    engine->Scenes().RegisterScene("Crowd",
                                   [count](Scene& scene)
                                   {
                                       const int side = static_cast<int>(std::sqrt(static_cast<float>(count))) + 1;
                                       for (int i = 0; i < count; ++i)
                                       {
                                           GameObject& go = scene.CreateGameObject("Zone");
                                           go.GetTransform().SetPosition(Vector3{static_cast<float>(i % side) * 3.0f,
                                                                                 0.0f,
                                                                                 static_cast<float>(i / side) * 3.0f});
                                           auto& box = go.AddComponent<BoxCollider>();
                                           box.SetIsTrigger(true);
                                           if (i % 10 == 0)
                                               go.AddComponent<Mover>();
                                           if (i % 2 == 1)
                                               go.SetActive(false);
                                       }
                                   });
    engine.LoadScene("Empty");
    Timing timing;
    auto start = std::chrono::steady_clock::now();
    engine.LoadScene("Crowd");
    timing.load = Seconds(start);
    start = std::chrono::steady_clock::now();
    engine.Step(Frames);
    timing.frames = Seconds(start);
    timing.rawFrames = RawBulletFrames(physics);
    start = std::chrono::steady_clock::now();
    engine.LoadScene("Empty");
    timing.unload = Seconds(start);
    RawBulletLoadUnload(count, timing);
    return timing;
}

void BM_SceneScale(benchmark::State& state)
{
    std::array<Timing, Sizes.size()> total{};
    for (auto _ : state)
        for (std::size_t s = 0; s < Sizes.size(); ++s)
        {
            const Timing t = Run(Sizes[s]);
            total[s].load += t.load;
            total[s].frames += t.frames;
            total[s].unload += t.unload;
            total[s].rawFrames += t.rawFrames;
            total[s].rawLoad += t.rawLoad;
            total[s].rawUnload += t.rawUnload;
        }
    const double runs = static_cast<double>(state.iterations());
    // Microseconds an object.
    auto perObject = [&](std::size_t s, double Timing::*part) { return total[s].*part / runs / Sizes[s] * 1e6; };
    const char* names[] = {"1k", "10k", "50k"};
    for (std::size_t s = 0; s < Sizes.size(); ++s)
    {
        state.counters[std::string("load_us_") + names[s]] = perObject(s, &Timing::load);
        state.counters[std::string("frames_us_") + names[s]] = perObject(s, &Timing::frames);
        state.counters[std::string("unload_us_") + names[s]] = perObject(s, &Timing::unload);
        state.counters[std::string("raw_bullet_frames_us_") + names[s]] = perObject(s, &Timing::rawFrames);
        state.counters[std::string("raw_bullet_load_us_") + names[s]] = perObject(s, &Timing::rawLoad);
        state.counters[std::string("raw_bullet_unload_us_") + names[s]] = perObject(s, &Timing::rawUnload);
    }
    state.counters["load_ratio"] = perObject(2, &Timing::load) / perObject(0, &Timing::load);
    state.counters["frames_ratio"] = perObject(2, &Timing::frames) / perObject(0, &Timing::frames);
    state.counters["unload_ratio"] = perObject(2, &Timing::unload) / perObject(0, &Timing::unload);
    state.counters["raw_bullet_frames_ratio"] = perObject(2, &Timing::rawFrames) / perObject(0, &Timing::rawFrames);
    state.counters["raw_bullet_load_ratio"] = perObject(2, &Timing::rawLoad) / perObject(0, &Timing::rawLoad);
    state.counters["raw_bullet_unload_ratio"] = perObject(2, &Timing::rawUnload) / perObject(0, &Timing::rawUnload);
}

BENCHMARK(BM_SceneScale)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintCounterRatio("SceneScale load (per object, 50k against 1k)", "BM_SceneScale/iterations:3",
                               "load_ratio", 1.5);
    reporter.PrintCounterRatio("SceneScale 60 frames (per object, 50k against 1k)", "BM_SceneScale/iterations:3",
                               "frames_ratio", 1.5);
    reporter.PrintCounterRatio("SceneScale unload (per object, 50k against 1k)", "BM_SceneScale/iterations:3",
                               "unload_ratio", 1.5);
    reporter.PrintCounterRecord("SceneScale raw Bullet steps (per object, 50k against 1k)",
                                "BM_SceneScale/iterations:3", "raw_bullet_frames_ratio");
    reporter.PrintCounterRecord("SceneScale raw Bullet adds and a step (per object, 50k against 1k)",
                                "BM_SceneScale/iterations:3", "raw_bullet_load_ratio");
    reporter.PrintCounterRecord("SceneScale raw Bullet removals (per object, 50k against 1k)",
                                "BM_SceneScale/iterations:3", "raw_bullet_unload_ratio");
    benchmark::Shutdown();
    return 0;
}
