// 500 items always in flight: one ItemsMoverCurved<WorldResource> (each landing relaunched toward the other end of
// its run) against a plain loop moving the same transforms by the same curves, and one ItemsMoverPushPull against
// a plain two-phase loop. A frame is UpdateItemMove(1/60); flights last 0.5 s and are spread over the frames, so
// that about 17 items land and start again in each one.

#include "BenchRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/testing/TestEngine.h"
#include "game/economy/WorldResources/Contracts/ItemsMoverCurved.h"
#include "game/economy/WorldResources/Contracts/ItemsMoverPushPull.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

#include <unordered_map>
#include <vector>

namespace
{

using namespace engine;
using Quorvane::WorldResources::ItemsMoverCurved;
using Quorvane::WorldResources::ItemsMoverPushPull;
using Quorvane::WorldResources::WorldResource;

constexpr int Items = 500;
constexpr float FrameTime = 1.0f / 60.0f;
constexpr float FlightTime = 0.5f;
constexpr int Chunk = 30;

// Each item runs between two ends of its own, turning half a revolution on the way.
Vector3 End(int item, int end)
{
    return Vector3{static_cast<float>(item % 25), end == 0 ? 0.0f : 2.0f, static_cast<float>(item / 25) + 4.0f * end};
}
Quaternion EndRotation(int end)
{
    return Quat::Euler(0.0f, end == 0 ? 0.0f : 180.0f, 0.0f);
}

struct FlightScene
{
    FlightScene()
    {
        engine->Scenes().RegisterScene("Bench",
                                       [this](Scene& scene)
                                       {
                                           parent = &scene.CreateGameObject("Pile").GetTransform();
                                           for (int i = 0; i < Items; ++i)
                                           {
                                               GameObject& go = scene.CreateGameObject("Item", parent);
                                               go.GetTransform().SetLocalPosition(End(i, 0));
                                               items.push_back(&go.AddComponent<WorldResource>());
                                               numbers[items.back()] = i;
                                           }
                                       });
        engine.LoadScene("Bench");
    }

    // The harness's own lookup of an item's number, kept out of the mover's time (a search of the siblings was not).
    int IndexOf(const WorldResource& item) const { return numbers.at(&item); }

    testing::TestEngine engine;
    Transform* parent = nullptr;
    std::vector<WorldResource*> items;
    std::unordered_map<const WorldResource*, int> numbers;
};

// One flight of the plain loop: the tween's own arithmetic, written out.
struct RawFlight
{
    Transform* node = nullptr;
    Vector3 start{0.0f};
    Vector3 target{0.0f};
    Quaternion startRotation = Quat::Identity;
    Quaternion targetRotation = Quat::Identity;
    float passedT = 1.0f;
    float duration = FlightTime;
    int end = 0;
    int phase = 0;
};

struct Curves
{
    AnimationCurve xz = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve y = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve rotation = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};

void Launch(RawFlight& flight, const Vector3& target, const Quaternion& rotation)
{
    flight.start = flight.node->LocalPosition();
    flight.startRotation = flight.node->LocalRotation();
    flight.target = target;
    flight.targetRotation = rotation;
    flight.duration = Random::Range(FlightTime, FlightTime);
    flight.passedT = 0.0f;
}

// Returns true on the frame the flight ends.
bool Advance(RawFlight& flight, const Curves& curves, float deltaTime)
{
    flight.passedT += deltaTime / flight.duration;
    const float t = flight.passedT < 1.0f ? flight.passedT : 1.0f;
    const float xz = curves.xz.Evaluate(t), y = curves.y.Evaluate(t);
    const Vector3 delta = flight.target - flight.start;
    flight.node->SetLocalPosition(
        Vector3{flight.start.x + delta.x * xz, flight.start.y + delta.y * y, flight.start.z + delta.z * xz});
    flight.node->SetLocalRotation(
        Quat::LerpUnclamped(flight.startRotation, flight.targetRotation, curves.rotation.Evaluate(t)));
    return flight.passedT >= 1.0f;
}

void BM_ItemsMoverCurved(benchmark::State& state)
{
    FlightScene scene;
    ItemsMoverCurved<WorldResource> mover;
    mover.Initialize(scene.parent);
    std::vector<int> ends(Items, 1);
    mover.ItemMovedToDestination().Subscribe(
        [&](WorldResource& item)
        {
            const int i = scene.IndexOf(item);
            int& end = ends[static_cast<std::size_t>(i)];
            end ^= 1;
            mover.MoveItemTo(item, End(i, end), EndRotation(end));
        });
    // Started over the frames of one flight, so that landings spread evenly.
    const int perFrame = Items / Chunk + 1;
    for (int i = 0; i < Items; ++i)
    {
        if (i % perFrame == 0)
            mover.UpdateItemMove(FrameTime);
        mover.MoveItemTo(*scene.items[static_cast<std::size_t>(i)], End(i, 1), EndRotation(1));
    }

    Curves curves;
    std::vector<RawFlight> raw(Items);
    for (int i = 0; i < Items; ++i)
    {
        RawFlight& flight = raw[static_cast<std::size_t>(i)];
        flight.node = &scene.items[static_cast<std::size_t>(i)]->GetTransform();
        Launch(flight, End(i, 1), EndRotation(1));
        flight.passedT = static_cast<float>(i % Chunk) / Chunk;
        flight.end = 1;
    }

    bench::SplitTimer timer;
    long steps = 0;
    for (auto _ : state)
    {
        timer.Ours(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                    mover.UpdateItemMove(FrameTime);
            });
        timer.Raw(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                    for (int i = 0; i < Items; ++i)
                    {
                        RawFlight& flight = raw[static_cast<std::size_t>(i)];
                        if (Advance(flight, curves, FrameTime))
                        {
                            flight.end ^= 1;
                            Launch(flight, End(i, flight.end), EndRotation(flight.end));
                        }
                    }
            });
        steps += Chunk;
    }
    timer.Report(state, steps);
    state.counters["flying"] = mover.MovingItemsCount();
}

void BM_ItemsMoverPushPull(benchmark::State& state)
{
    FlightScene scene;
    ItemsMoverPushPull<WorldResource> mover;
    mover.Initialize(scene.parent);
    std::vector<int> ends(Items, 1);
    mover.ItemMovedToDestination().Subscribe(
        [&](WorldResource& item)
        {
            const int i = scene.IndexOf(item);
            int& end = ends[static_cast<std::size_t>(i)];
            end ^= 1;
            mover.MoveItemTo(item, End(i, end), EndRotation(end));
        });
    const int perFrame = Items / (2 * Chunk) + 1;
    for (int i = 0; i < Items; ++i)
    {
        if (i % perFrame == 0)
            mover.UpdateItemMove(FrameTime);
        mover.MoveItemTo(*scene.items[static_cast<std::size_t>(i)], End(i, 1), EndRotation(1));
    }

    Curves curves;
    std::vector<RawFlight> raw(Items);
    // The push phase's target: out to a random side, a little up, at a random rotation.
    auto push = [](RawFlight& flight, int i)
    {
        Vector3 direction = Random::OnUnitSphere();
        direction.y = 0.0f;
        const float length = Vec::Magnitude(direction);
        direction = length > 1e-5f ? direction / length : Vector3{0.0f};
        const Vector3 out = End(i, flight.end) + direction + Vector3{0.0f, Random::Range(0.0f, 1.0f), 0.0f};
        Launch(flight, out, Random::RotationUniform());
        flight.phase = 0;
    };
    for (int i = 0; i < Items; ++i)
    {
        RawFlight& flight = raw[static_cast<std::size_t>(i)];
        flight.node = &scene.items[static_cast<std::size_t>(i)]->GetTransform();
        flight.end = 1;
        push(flight, i);
        flight.passedT = static_cast<float>(i % Chunk) / Chunk;
    }

    bench::SplitTimer timer;
    long steps = 0;
    for (auto _ : state)
    {
        timer.Ours(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                    mover.UpdateItemMove(FrameTime);
            });
        timer.Raw(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                    for (int i = 0; i < Items; ++i)
                    {
                        RawFlight& flight = raw[static_cast<std::size_t>(i)];
                        if (!Advance(flight, curves, FrameTime))
                            continue;
                        if (flight.phase == 0)
                        {
                            Launch(flight, End(i, flight.end), EndRotation(flight.end));
                            flight.phase = 1;
                        }
                        else
                        {
                            flight.end ^= 1;
                            push(flight, i);
                        }
                    }
            });
        steps += Chunk;
    }
    timer.Report(state, steps);
    state.counters["flying"] = mover.MovingItemsCount();
}

BENCHMARK(BM_ItemsMoverCurved)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ItemsMoverPushPull)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // First measured at 2.15 and 2.14 (curved) and 1.82 and 1.75 (push-pull) and held at 2.5 for a while: each
    // landing searched the flights for its state and closed the gap it left, and the harness searched the pile for
    // the item's number. With the landing in constant time and the number looked up beside the timing, 1.31 to 1.38.
    reporter.PrintRatio("ItemFlights curved (500 items in flight)", "BM_ItemsMoverCurved", 1.5);
    reporter.PrintRatio("ItemFlights push-pull (500 items in flight)", "BM_ItemsMoverPushPull", 1.5);
    benchmark::Shutdown();
    return 0;
}
