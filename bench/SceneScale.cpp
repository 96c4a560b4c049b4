// Loading, running and unloading scenes of 1k, 10k and 50k trigger objects (half of them active, a tenth
// of them moving): the time per object at 50k against that at 1k, for each of the three.
//
// Bullet's own cost per object grows with the world (deeper bounding-volume trees, caches outgrown), so the
// same run builds the same scene in raw Bullet and the goal is on the engine's growth against the library's:
// the engine must add no growth of its own. The same scenes without colliders (a plain component in place of
// each trigger) show the engine's growth alone, for the record.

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

// The plain scenes' stand-in for a trigger: a component with no per-frame work.
class Marker final : public Component
{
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

// The same scene in raw Bullet, in a world of its own built and used as the engine uses its own: the active half of
// the trigger boxes added one by one (a load), the engine's fixed steps of the moving tenth moved directly, the rest
// left asleep, then detection, the trees rebuilt once after the bulk add (the frames), and the boxes removed one by
// one in the order they came (an unload).
// What the engine's figures add to these is its own work.
void RawBulletScene(int count, int steps, Timing& timing)
{
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setForceUpdateAllAabbs(false);
    const int side = static_cast<int>(std::sqrt(static_cast<float>(count))) + 1;
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> movers;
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
        if (i % 10 == 0)
            movers.push_back(object.get());
        objects.push_back(std::move(object));
    }
    timing.rawLoad = Seconds(start);
    start = std::chrono::steady_clock::now();
    for (int step = 0; step < steps; ++step)
    {
        const float angle = static_cast<float>(step) * 0.05f;
        for (btCollisionObject* object : movers)
        {
            btTransform pose = object->getWorldTransform();
            pose.getOrigin() += btVector3(std::cos(angle) * 0.05f, 0.0f, std::sin(angle) * 0.05f);
            object->setWorldTransform(pose);
            object->forceActivationState(ACTIVE_TAG);
        }
        world.performDiscreteCollisionDetection();
        if (step == 0)
            for (int i = 0; i < static_cast<int>(objects.size()); ++i)
                if (i % 5 != 0)
                    objects[static_cast<std::size_t>(i)]->forceActivationState(ISLAND_SLEEPING);
        // As the engine does after a bulk add of 1024 or more (and a quarter of the world): the trees rebuilt
        // balanced once the batch reached the fixed tree. A smaller load is left as Bullet built it.
        if (step == 2 && objects.size() >= 1024)
            broadphase.optimize();
    }
    timing.rawFrames = Seconds(start);
    start = std::chrono::steady_clock::now();
    for (auto& object : objects)
        world.removeCollisionObject(object.get());
    timing.rawUnload = Seconds(start);
    objects.clear();
    shapes.clear();
}

Timing Run(int count, bool triggers)
{
    testing::TestEngine engine;
    PhysicsWorld& physics = engine->AddModule<PhysicsWorld>();
    engine->Scenes().RegisterScene("Empty", [](Scene&) {});
    engine->Scenes().RegisterScene("Crowd",
                                   [count, triggers](Scene& scene)
                                   {
                                       const int side = static_cast<int>(std::sqrt(static_cast<float>(count))) + 1;
                                       for (int i = 0; i < count; ++i)
                                       {
                                           GameObject& go = scene.CreateGameObject("Zone");
                                           go.GetTransform().SetPosition(Vector3{static_cast<float>(i % side) * 3.0f,
                                                                                 0.0f,
                                                                                 static_cast<float>(i / side) * 3.0f});
                                           if (triggers)
                                               go.AddComponent<BoxCollider>().SetIsTrigger(true);
                                           else
                                               go.AddComponent<Marker>();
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
    start = std::chrono::steady_clock::now();
    engine.LoadScene("Empty");
    timing.unload = Seconds(start);
    if (triggers)
        RawBulletScene(count, static_cast<int>(physics.StepCount()), timing);
    return timing;
}

void BM_SceneScale(benchmark::State& state)
{
    std::array<Timing, Sizes.size()> total{};
    for (auto _ : state)
        for (std::size_t s = 0; s < Sizes.size(); ++s)
        {
            const Timing t = Run(Sizes[s], state.range(0) == 1);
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
    const auto growth = [&](double Timing::*part) { return perObject(2, part) / perObject(0, part); };
    state.counters["load_ratio"] = growth(&Timing::load);
    state.counters["frames_ratio"] = growth(&Timing::frames);
    state.counters["unload_ratio"] = growth(&Timing::unload);
    if (state.range(0) == 0)
        return;
    state.counters["raw_bullet_load_ratio"] = growth(&Timing::rawLoad);
    state.counters["raw_bullet_frames_ratio"] = growth(&Timing::rawFrames);
    state.counters["raw_bullet_unload_ratio"] = growth(&Timing::rawUnload);
    state.counters["load_against_bullet"] = growth(&Timing::load) / growth(&Timing::rawLoad);
    state.counters["frames_against_bullet"] = growth(&Timing::frames) / growth(&Timing::rawFrames);
    state.counters["unload_against_bullet"] = growth(&Timing::unload) / growth(&Timing::rawUnload);
}

// 1: trigger objects, 0: plain objects.
BENCHMARK(BM_SceneScale)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* triggers = "BM_SceneScale/1/iterations:3";
    const char* plain = "BM_SceneScale/0/iterations:3";
    const struct
    {
        const char* phase;
        const char* name;
    } phases[] = {{"load", "load"}, {"60 frames", "frames"}, {"unload", "unload"}};
    for (const auto& p : phases)
    {
        const std::string name = p.name;
        reporter.PrintCounterRecord(std::string("SceneScale trigger objects, ") + p.phase +
                                        " (per object, 50k against 1k)",
                                    triggers, name + "_ratio");
        reporter.PrintCounterRecord(std::string("SceneScale raw Bullet, same scene, ") + p.phase +
                                        " (per object, 50k against 1k)",
                                    triggers, "raw_bullet_" + name + "_ratio");
        reporter.PrintCounterRatio(std::string("SceneScale ") + p.phase + " growth, engine against raw Bullet",
                                   triggers, name + "_against_bullet", 1.5);
        reporter.PrintCounterRecord(std::string("SceneScale plain objects, ") + p.phase +
                                        " (per object, 50k against 1k)",
                                    plain, name + "_ratio");
    }
    benchmark::Shutdown();
    return 0;
}
