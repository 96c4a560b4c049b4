// A chained-chunk raid's navigation: a camp that stays, then chunk after chunk attached at the far end of the
// one before, as the raid attaches them (the chunk before last hidden, the new one shown, the navigation
// rebuilt, its enemies placed and sent walking). The attach of the fifth chunk against the attach of the first,
// in one run: the cost of an attach must not grow with the raid. Goal: at most 1.5. The same chain rebuilding
// the whole mesh at each attach is kept for the record.

#include "BenchRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/testing/TestEngine.h"

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace
{

using namespace engine;

constexpr int Chunks = 5;
constexpr int EnemiesPerChunk = 6;
constexpr float ChunkLength = 30.0f;

struct Chunk
{
    GameObject* root = nullptr;
    GameObject* enemies = nullptr;
    std::vector<NavMeshAgent*> agents;
};

struct RaidScene
{
    RaidScene()
    {
        world = &engine->AddModule<NavigationWorld>();
        engine->Scenes().RegisterScene("Raid", [this](Scene& scene) { Make(scene); });
    }

    static NavMeshSource& Box(GameObject& parent, const std::string& name, const Vector3& at, const Vector3& size,
                              bool walkable)
    {
        GameObject& object = parent.GetScene()->CreateGameObject(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        object.GetTransform().SetLocalPosition(at);
        auto& source = object.AddComponent<NavMeshSource>();
        source.SetBox(Vector3{0.0f}, size);
        source.SetWalkable(walkable);
        return source;
    }

    void Make(Scene& scene)
    {
        GameObject& camp = scene.CreateGameObject("Camp");
        Box(camp, "Ground", Vector3{0.0f, -0.5f, 0.0f}, Vector3{ChunkLength, 1.0f, ChunkLength}, true);
        for (int k = 0; k < Chunks; ++k)
        {
            Chunk& chunk = chunks[static_cast<std::size_t>(k)];
            chunk.root = &scene.CreateGameObject("Chunk" + std::to_string(k + 1));
            // Each chunk a little aside of the one before, as a chain of joints turns.
            chunk.root->GetTransform().SetPosition(
                Vector3{static_cast<float>(k % 2) * 6.0f, 0.0f, static_cast<float>(k + 1) * ChunkLength});
            Box(*chunk.root, "Ground", Vector3{0.0f, -0.5f, 0.0f}, Vector3{ChunkLength, 1.0f, ChunkLength + 2.0f},
                true);
            for (int r = 0; r < 4; ++r)
                Box(*chunk.root, "Rock",
                    Vector3{static_cast<float>(r % 2) * 14.0f - 7.0f, 1.0f, static_cast<float>(r / 2) * 14.0f - 7.0f},
                    Vector3{3.0f, 2.0f, 3.0f}, false);
            chunk.enemies = &scene.CreateGameObject("Enemies");
            chunk.enemies->GetTransform().SetParent(&chunk.root->GetTransform(), false);
            chunk.agents.clear();
            for (int e = 0; e < EnemiesPerChunk; ++e)
            {
                GameObject& enemy = scene.CreateGameObject("Enemy");
                enemy.GetTransform().SetParent(&chunk.enemies->GetTransform(), false);
                enemy.GetTransform().SetLocalPosition(Vector3{static_cast<float>(e) * 4.0f - 10.0f, 0.0f, 10.0f});
                chunk.agents.push_back(&enemy.AddComponent<NavMeshAgent>());
            }
            chunk.enemies->SetActive(false);
            chunk.root->SetActive(false);
        }
    }

    // What the raid does at an attach: the chunk before last hidden, the next one shown, the navigation rebuilt
    // (its changed tiles, or the whole mesh), the new chunk's enemies placed and sent toward its entrance.
    void Attach(int k, bool wholeMesh)
    {
        if (k >= 2)
            chunks[static_cast<std::size_t>(k - 2)].root->SetActive(false);
        Chunk& chunk = chunks[static_cast<std::size_t>(k)];
        chunk.root->SetActive(true);
        if (wholeMesh)
            world->Build();
        else
            world->RebuildChanged();
        chunk.enemies->SetActive(true);
        for (NavMeshAgent* agent : chunk.agents)
            agent->SetDestination(chunk.root->GetTransform().TransformPoint(Vector3{0.0f, 0.0f, -12.0f}));
    }

    testing::TestEngine engine;
    NavigationWorld* world = nullptr;
    std::array<Chunk, Chunks> chunks;
};

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Arg 0: the changed tiles rebuilt; arg 1: the whole mesh, for the record.
void BM_ChunkAttach(benchmark::State& state)
{
    const bool wholeMesh = state.range(0) != 0;
    RaidScene raid;
    std::array<double, Chunks> spent{};
    long chains = 0;
    for (auto _ : state)
    {
        raid.engine.LoadScene("Raid");
        for (int k = 0; k < Chunks; ++k)
        {
            const auto start = std::chrono::steady_clock::now();
            raid.Attach(k, wholeMesh);
            spent[static_cast<std::size_t>(k)] += Seconds(std::chrono::steady_clock::now() - start);
            raid.engine.Step(10); // the enemies walk a little before the hero takes the next target
        }
        ++chains;
    }
    if (chains == 0)
        return;
    state.counters["first_us"] = spent.front() / static_cast<double>(chains) * 1e6;
    state.counters["fifth_us"] = spent.back() / static_cast<double>(chains) * 1e6;
    state.counters["ratio"] = spent.back() / spent.front();
    state.counters["tiles"] = raid.world->TileCount();
}
BENCHMARK(BM_ChunkAttach)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintCounterRatio("ChunkAttach (the fifth chunk's attach against the first's)", "BM_ChunkAttach/0",
                               "ratio", 1.5);
    reporter.PrintCounterRecord("ChunkAttach (the same, rebuilding the whole mesh)", "BM_ChunkAttach/1", "ratio");
    benchmark::Shutdown();
    return 0;
}
