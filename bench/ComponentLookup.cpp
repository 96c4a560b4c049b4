// GetComponent<T> on an object of 12 components against a typed member access that already holds the
// component: what a lookup by type costs over keeping the pointer. The object keeps its last hit, so a
// second run alternates two types (the last component and an interface) to show what the scan costs when
// that misses.

#include "BenchRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"

namespace
{

using namespace engine;

// Each N makes a distinct type, so Crowd's nine instances are nine unrelated components, none of
// them a Target or an IInterface. They stand ahead of the types being looked up.
template <int N> class Filler final : public Component
{
};

class Target final : public Component
{
public:
    int value = 1;
};

// Does not derive from Component, so asking an object for it means matching by a second base of
// Implementer. Value is virtual, so the held-pointer side of the scan pays for the virtual call as
// well.
class IInterface
{
public:
    virtual ~IInterface() = default;
    virtual int Value() const = 0;
};

class Implementer final : public Component, public IInterface
{
public:
    int Value() const override { return 2; }
};

// Non-owning pointers to components that sit on the crowded object. They are good only while that
// object lives.
struct Holder
{
    Target* target = nullptr;
    IInterface* implementer = nullptr;
};

// Passes inside one timed block, enough to spread the cost of starting and stopping the timer
// thinly.
constexpr int Chunk = 10'000;

// The transform, nine fillers, the interface and, last, the looked-up type: 12 components.
Holder Crowd(GameObject& go)
{
    go.AddComponent<Filler<0>>();
    go.AddComponent<Filler<1>>();
    go.AddComponent<Filler<2>>();
    go.AddComponent<Filler<3>>();
    go.AddComponent<Filler<4>>();
    go.AddComponent<Filler<5>>();
    go.AddComponent<Filler<6>>();
    go.AddComponent<Filler<7>>();
    go.AddComponent<Filler<8>>();
    IInterface* implementer = &go.AddComponent<Implementer>();
    // Target is added in the return statement, after the Implementer above, which keeps it last on
    // the object.
    return Holder{&go.AddComponent<Target>(), implementer};
}

void BM_ComponentLookup(benchmark::State& state)
{
    testing::TestEngine engine;
    engine->Scenes().RegisterScene("Bench", [](Scene&) {});
    engine.LoadScene("Bench");
    GameObject& go = engine->Scenes().ActiveScene()->CreateGameObject("Crowded");
    Holder holder = Crowd(go);
    Holder* held = &holder;
    benchmark::DoNotOptimize(held);
    GameObject* object = &go;
    benchmark::DoNotOptimize(object);

    bench::SplitTimer timer;
    long steps = 0;
    long sum = 0;
    for (auto _ : state)
    {
        // Both sides run in every iteration, one after the other, so a slow spell of the machine
        // tends to touch both.
        timer.Ours(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                {
                    // Makes the compiler treat the pointer as possibly changed on each pass.
                    // Without it the lookup could be hoisted out of the loop and done once.
                    benchmark::DoNotOptimize(object);
                    sum += object->GetComponent<Target>()->value;
                }
            });
        timer.Raw(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                {
                    benchmark::DoNotOptimize(held);
                    sum += held->target->value;
                }
            });
        steps += Chunk;
    }
    // Uses the total, so the loops that build it cannot be dropped as dead code.
    benchmark::DoNotOptimize(sum);
    timer.Report(state, steps);
}

BENCHMARK(BM_ComponentLookup)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ComponentScan(benchmark::State& state)
{
    testing::TestEngine engine;
    engine->Scenes().RegisterScene("Bench", [](Scene&) {});
    engine.LoadScene("Bench");
    GameObject& go = engine->Scenes().ActiveScene()->CreateGameObject("Crowded");
    Holder holder = Crowd(go);
    Holder* held = &holder;
    benchmark::DoNotOptimize(held);
    GameObject* object = &go;
    benchmark::DoNotOptimize(object);

    bench::SplitTimer timer;
    long steps = 0;
    long sum = 0;
    for (auto _ : state)
    {
        timer.Ours(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                {
                    benchmark::DoNotOptimize(object);
                    // Each pass adds 1 from Target and 2 from Implementer, so a block of 10'000
                    // passes adds 30'000 on either side.
                    sum += object->GetComponent<Target>()->value;
                    benchmark::DoNotOptimize(object);
                    sum += object->GetComponent<IInterface>()->Value();
                }
            });
        timer.Raw(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                {
                    benchmark::DoNotOptimize(held);
                    sum += held->target->value;
                    benchmark::DoNotOptimize(held);
                    sum += held->implementer->Value();
                }
            });
        // A step here is a pair of lookups, while in BM_ComponentLookup it is a single one;
        // per-step times of the two differ by that factor too.
        steps += Chunk;
    }
    benchmark::DoNotOptimize(sum);
    timer.Report(state, steps);
}

BENCHMARK(BM_ComponentScan)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    // The runs report to this object, so they must come before the two prints that read from it.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("ComponentLookup (GetComponent<T> on 12 components against a held pointer)",
                        "BM_ComponentLookup", 3.0);
    reporter.PrintRecord("ComponentLookup scan (two types in turn, so the kept hit misses, against two held pointers)",
                         "BM_ComponentScan");
    benchmark::Shutdown();
    return 0;
}
