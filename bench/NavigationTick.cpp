// 25 and 100 agents walking a 60 x 60 floor with obstacles: the navigation world's crowd step (reading and
// writing the agents' transforms, turning them, stopping distances) against a raw dtCrowd::update on the
// same mesh and agents.

#include "BenchRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/testing/TestEngine.h"

#include <DetourCrowd.h>
#include <vector>

namespace
{

using namespace engine;

constexpr float Dt = 1.0f / 60.0f;
constexpr long RetargetEvery = 240; // steps of each kind

struct CrowdScene
{
    explicit CrowdScene(int agentCount)
    {
        world = &engine->AddModule<NavigationWorld>();
        engine->Scenes().RegisterScene(
            "Bench",
            [this, agentCount](Scene& scene)
            {
                GameObject& floor = scene.CreateGameObject("Floor");
                floor.AddComponent<NavMeshSource>().SetBox(Vector3{0.0f, -0.5f, 0.0f}, Vector3{60.0f, 1.0f, 60.0f});
                for (int i = 0; i < 9; ++i)
                {
                    GameObject& rock = scene.CreateGameObject("Rock");
                    rock.GetTransform().SetPosition(
                        Vector3{static_cast<float>(i % 3 - 1) * 18.0f, 1.0f, static_cast<float>(i / 3 - 1) * 18.0f});
                    auto& source = rock.AddComponent<NavMeshSource>();
                    source.SetBox(Vector3{0.0f}, Vector3{4.0f, 2.0f, 4.0f});
                    source.SetWalkable(false);
                }
                for (int i = 0; i < agentCount; ++i)
                {
                    GameObject& walker = scene.CreateGameObject("Walker");
                    walker.GetTransform().SetPosition(Spot(i, 0));
                    auto& agent = walker.AddComponent<NavMeshAgent>();
                    agent.SetStoppingDistance(0.5f);
                    agents.push_back(&agent);
                }
            });
        engine.LoadScene("Bench");
        Retarget(1);
    }

    // Spread-out points on the floor, away from the rocks' middles.
    static Vector3 Spot(int agent, long round)
    {
        const int k = (agent * 7 + static_cast<int>(round) * 13) % 100;
        return Vector3{static_cast<float>(k % 10) * 5.5f - 25.0f + 1.0f, 0.0f,
                       static_cast<float>(k / 10) * 5.5f - 25.0f + 1.0f};
    }

    void Retarget(long round)
    {
        for (std::size_t i = 0; i < agents.size(); ++i)
            agents[i]->SetDestination(Spot(static_cast<int>(i) + 3, round));
    }

    testing::TestEngine engine;
    NavigationWorld* world = nullptr;
    std::vector<NavMeshAgent*> agents;
};

constexpr int Chunk = 30;

void BM_NavigationTick(benchmark::State& state)
{
    CrowdScene scene(static_cast<int>(state.range(0)));
    dtCrowd& crowd = *scene.world->Crowd();
    bench::SplitTimer timer;
    long steps = 0, round = 1;
    for (auto _ : state)
    {
        // Our step and the raw one alternate on the same crowd; the agents walk on through both. The chunk
        // right after new destinations carries their path searches, so which side goes first alternates with
        // each round of destinations.
        const auto ours = [&]
        {
            for (int k = 0; k < Chunk; ++k)
                scene.world->Tick(Dt);
        };
        const auto raw = [&]
        {
            for (int k = 0; k < Chunk; ++k)
                crowd.update(Dt, nullptr);
        };
        if (round % 2 == 0)
        {
            timer.Raw(raw);
            timer.Ours(ours);
        }
        else
        {
            timer.Ours(ours);
            timer.Raw(raw);
        }
        steps += Chunk;
        if (steps % RetargetEvery == 0)
            scene.Retarget(++round);
    }
    timer.Report(state, steps);
    state.counters["agents"] = scene.world->PlacedAgentCount();
}

BENCHMARK(BM_NavigationTick)->Arg(25)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("NavigationTick (25 agents)", "BM_NavigationTick/25", 1.10);
    reporter.PrintRatio("NavigationTick (100 agents)", "BM_NavigationTick/100", 1.05);
    benchmark::Shutdown();
    return 0;
}
