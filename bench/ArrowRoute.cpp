// The arrow path's frame with its origin walking 0.5 units a frame round a 40-unit loop about a block, toward a
// target behind a wall: each frame (the path's update distance is set just under the step, so that rounding never
// skips one) the route is worked out again from the navigation mesh, four arrows are laid
// along it, ray-cast onto the ground and glide there. Against it, a plain loop making the same engine calls: the
// route's corners into 128 points, four places along it, the same four ground rays and four pose sets. Each frame of
// either side is a whole engine frame (the other side's objects idle), so that both carry the same engine work. The
// sides alternate over several rounds; the ratio of the minima is the figure, the ratio of the medians is kept beside
// it.

#include "BenchRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/registration/EngineTypes.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/GameTypes.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/level/Arrows/ArrowCreatorPooled.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/PointingArrow.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace
{

using namespace engine;
using Quorvane::Environment::PointingArrows::ArrowCreatorPooled;
using Quorvane::Environment::PointingArrows::ArrowPathVisualization;

constexpr float FrameTime = 1.0f / 60.0f;
constexpr float Step = 0.5f;      // [Units: wu] a frame
constexpr float LoopSide = 10.0f; // a square loop of 40 units
constexpr int WarmUpFrames = 80;
constexpr int TimedFrames = 240;
constexpr int Rounds = 9;
constexpr int GroundMask = 1 << 1; // Static
const Vector3 Target{20.0f, 0.0f, 0.0f};

// No effects: the pops of a bench are counted by nobody.
class SilentParticles final : public Component, public Quorvane::VFX::IInstancedParticlesPlayer
{
public:
    void PlayParticles(Quorvane::VFX::ParticlesType, const Vector3&, const Quaternion&, const Vector3&) override {}
    void PlayParticles(Quorvane::VFX::ParticlesType, const Quorvane::LocalTransformData::WorldData&) override {}
    void PlayParticlesColored(Quorvane::VFX::ParticlesType, const Vector3&, const Quaternion&, const Vector3&,
                              const Color&) override
    {
    }
    void PlayParticlesColored(Quorvane::VFX::ParticlesType, const Quorvane::LocalTransformData::WorldData&,
                              const Color&) override
    {
    }
};

// The origin's place after `frame` frames: round the square loop (corners at ±5) about the central block.
Vector3 LoopPoint(long frame)
{
    const float along = std::fmod(static_cast<float>(frame) * Step, 4.0f * LoopSide);
    const float h = LoopSide * 0.5f;
    const int side = static_cast<int>(along / LoopSide);
    const float t = along - static_cast<float>(side) * LoopSide;
    switch (side)
    {
    case 0: return Vector3{-h + t, 0.0f, -h};
    case 1: return Vector3{h, 0.0f, -h + t};
    case 2: return Vector3{h - t, 0.0f, h};
    default: return Vector3{-h, 0.0f, h - t};
    }
}

class RouteWorld
{
public:
    RouteWorld()
    {
        RegisterEngineTypes(engine->Components());
        Quorvane::Boot::RegisterGameTypes(engine->Components());
        engine.MountContent(QUORVANE_CONTENT_DIR);
        engine->AddModule<PhysicsWorld>(PhysicsSettings::FromProject(engine->Project()));
        engine->AddModule<NavigationWorld>(NavMeshSettings::FromProject(engine->Project()));
        engine->AddModule<TweenManager>();
        engine.SetFrameTime(FrameTime);
        Scene& scene = engine.LoadSceneFromJson(R"({"objects": [
  {"name": "Ground", "layer": "Static", "components": [
    {"type": "BoxCollider", "fields": {"_size": [60, 0.1, 60], "_center": [0, -0.05, 0]}},
    {"type": "NavMeshSource", "fields": {"_shape": "Box", "_walkable": true, "_center": [0, -0.05, 0], "_size": [60, 0.1, 60]}}]},
  {"name": "Block", "layer": "Static", "transform": {"position": [0, 1, 0]}, "components": [
    {"type": "BoxCollider", "fields": {"_size": [6, 2, 6]}},
    {"type": "NavMeshSource", "fields": {"_shape": "Box", "_walkable": false, "_size": [6, 2, 6]}}]},
  {"name": "Wall", "layer": "Static", "transform": {"position": [13, 1, 0]}, "components": [
    {"type": "BoxCollider", "fields": {"_size": [1, 2, 16]}},
    {"type": "NavMeshSource", "fields": {"_shape": "Box", "_walkable": false, "_size": [1, 2, 16]}}]},
  {"name": "Arrows", "id": "arrows", "components": [
    {"type": "ArrowCreatorPooled", "id": "creator", "fields": {"_arrowsPool": {
      "_template": {"prefab": "Level/PointingArrow"}, "_initialCount": 8, "_parent": {"ref": "pooled"}}}}],
   "children": [
    {"name": "ArrowPath", "components": [{"type": "ArrowPathVisualization", "id": "path", "fields": {
      "_distanceBetweenLastPointsToUpdate": 0.45, "_groundLayer": {"value": 2}}}]},
    {"name": "PooledArrows", "id": "pooled"}]},
  {"name": "Origin"},
  {"name": "RawArrows"}
]})",
                                                "ArrowRoute", "ArrowRoute.json");
        auto& particles = scene.CreateGameObject("Particles").AddComponent<SilentParticles>();
        _arrows = scene.FindRoot("Arrows");
        auto* creator = _arrows->GetComponent<ArrowCreatorPooled>();
        _path = _arrows->GetTransform().Find("ArrowPath")->GetGameObject().GetComponent<ArrowPathVisualization>();
        _origin = &scene.FindRoot("Origin")->GetTransform();
        for (auto& node : _rawNodes)
            node = &scene.CreateGameObject("RawArrow", &scene.FindRoot("RawArrows")->GetTransform()).GetTransform();
        creator->Construct(particles);
        creator->Initialize();
        _path->Construct(*creator);
        _path->Initialize();
        _origin->SetPosition(LoopPoint(0));
        engine.Step(); // the navigation mesh is built in the first frame
        _path->ShowPath(*_origin, Target);
        _target = _path->TargetPosition();
        for (int frame = 0; frame < WarmUpFrames; ++frame)
            OursFrame();
        SetOursRunning(false);
        for (int frame = 0; frame < WarmUpFrames; ++frame)
            RawFrame();
    }

    ~RouteWorld() { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    // Seconds a frame of each side.
    double TimeOurs()
    {
        SetOursRunning(true);
        const double seconds = bench::SecondsOf(
            [this]
            {
                for (int frame = 0; frame < TimedFrames; ++frame)
                    OursFrame();
            });
        SetOursRunning(false);
        return seconds / TimedFrames;
    }
    double TimeRaw()
    {
        return bench::SecondsOf(
                   [this]
                   {
                       for (int frame = 0; frame < TimedFrames; ++frame)
                           RawFrame();
                   }) /
               TimedFrames;
    }

    std::size_t OursArrows() const { return _path->SpawnedArrows().size(); }
    int RawArrows() const { return _rawLaid; }
    float RouteLength() const { return _path->Route().TotalDistance(); }

private:
    void OursFrame()
    {
        _origin->SetPosition(LoopPoint(++_frame));
        engine.Step();
    }

    // The other side's arrows wait switched off while this one runs.
    void SetOursRunning(bool running) { _arrows->SetActive(running); }

    // What the arrows' frame asks of the engine, written out: the corners, four places 3 to 6 units from the
    // target's end, a ground ray under each and its pose.
    void RawFrame()
    {
        const Vector3 origin = LoopPoint(++_frame);
        _origin->SetPosition(origin);
        const int count = NavMesh::CalculatePathCorners(origin, _target, std::span<Vector3>(_corners));
        const float h = 3.0f;
        int laid = 0;
        float before = 0.0f;
        float wanted = 3.0f;
        float total = 0.0f;
        for (int i = count - 1; i > 0; --i)
            total += Vec::Distance(_corners[static_cast<std::size_t>(i)], _corners[static_cast<std::size_t>(i - 1)]);
        for (int i = count - 1; i > 0 && laid < 4 && wanted < total - 2.0f; --i)
        {
            const Vector3& a = _corners[static_cast<std::size_t>(i)];
            const Vector3& b = _corners[static_cast<std::size_t>(i - 1)];
            const float length = Vec::Distance(a, b);
            while (laid < 4 && wanted <= before + length && wanted < total - 2.0f)
            {
                const float fraction = length > 0.0f ? (wanted - before) / length : 0.0f;
                const Vector3 p = a + (b - a) * fraction;
                const Vector3 direction = length > 0.00001f ? (a - b) / length : Vector3{0.0f, 0.0f, 1.0f};
                const Quaternion rotation = Quat::LookRotation(direction);
                RaycastHit hit;
                if (Physics::Raycast(p + Vector3{0.0f, h, 0.0f}, Vector3{0.0f, -1.0f, 0.0f}, hit, 10.0f, GroundMask,
                                     QueryTriggerInteraction::Ignore))
                    _rawNodes[static_cast<std::size_t>(laid)]->SetPositionAndRotation(
                        hit.point, Quat::FromToRotation(Vector3{0.0f, 1.0f, 0.0f}, hit.normal) * rotation);
                ++laid;
                wanted += 1.0f;
            }
            before += length;
        }
        _rawLaid = laid;
        engine.Step();
    }

public:
    testing::TestEngine engine;

private:
    GameObject* _arrows = nullptr;
    ArrowPathVisualization* _path = nullptr;
    Transform* _origin = nullptr;
    Vector3 _target{0.0f};
    long _frame = 0;
    std::array<Vector3, ArrowPathVisualization::MaxCorners> _corners{};
    std::array<Transform*, 4> _rawNodes{};
    int _rawLaid = 0;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

void BM_ArrowRoute(benchmark::State& state)
{
    auto world = std::make_unique<RouteWorld>();
    std::vector<double> ours, raw;
    long round = 0;
    for (auto _ : state)
    {
        // Which side goes first alternates with each round.
        if (round++ % 2 == 0)
        {
            ours.push_back(world->TimeOurs());
            raw.push_back(world->TimeRaw());
        }
        else
        {
            raw.push_back(world->TimeRaw());
            ours.push_back(world->TimeOurs());
        }
    }
    if (ours.empty() || raw.empty())
        return;
    state.counters["ours_us"] = *std::min_element(ours.begin(), ours.end()) * 1e6;
    state.counters["raw_us"] = *std::min_element(raw.begin(), raw.end()) * 1e6;
    state.counters["ratio"] = state.counters["ours_us"] / state.counters["raw_us"];
    state.counters["median_ratio"] = Median(ours) / Median(raw);
    state.counters["ours_arrows"] = static_cast<double>(world->OursArrows());
    state.counters["raw_arrows"] = world->RawArrows();
    state.counters["route"] = world->RouteLength();
}

BENCHMARK(BM_ArrowRoute)->Unit(benchmark::kMillisecond)->Iterations(Rounds);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Measured at first in an optimised build at load 16 on 15 cores: 1.22 and 1.23 (medians 1.08 and 1.21); one
    // run under a burst of load gave 2.14 (median 2.42). In callgrind the route update costs 142 M instructions
    // against the loop's 124 M for its corners and rays, and the arrows' own frames (glide, idle tween) 10 M.
    reporter.PrintRatio("ArrowRoute (4 arrows re-laid every frame, minima)", "BM_ArrowRoute/iterations:9", 1.5);
    reporter.PrintCounterRecord("ArrowRoute (4 arrows re-laid every frame, medians)", "BM_ArrowRoute/iterations:9",
                                "median_ratio");
    benchmark::Shutdown();
    return 0;
}
