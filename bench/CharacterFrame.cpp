// 100 workers from content walking the navigation mesh between points, with their movement, animator driver and
// bone add-ons, and the hero walking in circles: one whole frame of the game against the same agents, colliders,
// engine animators and IK stepped without the game's components (the crowd step, the physics steps, each
// animator's pose and the hero's hand rig), in alternating chunks of the same run. The hero's footsteps and pile
// find no audio player here (no project services): they play nothing, which costs nothing either way.

#include "BenchRatio.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/GameTypes.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/CharacterDirectionMovement.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/core/SceneChanger/GlobalGameData.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

using namespace engine;
using Quorvane::Characters::Character;
using Quorvane::Characters::Player;

constexpr float Dt = 1.0f / 60.0f;
constexpr int Workers = 100;
constexpr int Chunk = 30;
constexpr long RetargetEvery = 240; // steps of each kind

struct CharacterScene
{
    CharacterScene()
    {
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        RegisterEngineTypes(engine->Components());
        Quorvane::Boot::RegisterGameTypes(engine->Components());
        engine.MountContent(QUORVANE_CONTENT_DIR);
        physics = &engine->AddModule<PhysicsWorld>(PhysicsSettings::FromProject(engine->Project()));
        navigation = &engine->AddModule<NavigationWorld>(NavMeshSettings::FromProject(engine->Project()));
        engine->AddModule<AnimationSystem>();
        engine->AddModule<TweenManager>();
        engine->Scenes().RegisterScene("Bench", [this](Scene& scene) { Build(scene); });
        engine.LoadScene("Bench");
        for (Character* character : characters)
        {
            character->Construct({}, {}, {}, {});
            character->Initialize();
        }
        engine.Step(3);
        Retarget(1);
    }
    ~CharacterScene()
    {
        engine->Scenes().UnloadAll();
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true);
    }

    void Build(Scene& scene)
    {
        GameObject& floor = scene.CreateGameObject("Floor");
        floor.SetLayer(1);
        floor.AddComponent<NavMeshSource>().SetBox(Vector3{0.0f, -0.5f, 0.0f}, Vector3{60.0f, 1.0f, 60.0f});
        auto& ground = floor.AddComponent<BoxCollider>();
        ground.SetCenter(Vector3{0.0f, -0.5f, 0.0f});
        ground.SetSize(Vector3{60.0f, 1.0f, 60.0f});

        GameObject& workerPrefab = AssetDatabase::Current().LoadPrefab("Characters/Worker");
        for (int i = 0; i < Workers; ++i)
        {
            GameObject& worker = Instantiate(workerPrefab);
            worker.GetTransform().SetPosition(Spot(i, 0));
            characters.push_back(worker.GetComponent<Character>());
        }
        GameObject& hero = Instantiate(AssetDatabase::Current().LoadPrefab("Characters/Hero"));
        hero.GetTransform().SetPosition(Vector3{0.0f, 0.05f, 0.0f});
        player = hero.GetComponent<Player>();
        heroMovement = hero.GetComponent<Quorvane::Characters::CharacterDirectionMovement>();
        characters.push_back(player);
    }

    // After the start: the engine parts the raw side steps.
    void CollectEngineParts()
    {
        for (Character* character : characters)
            if (Animator* animator = character->Visual()->Animator())
                animators.push_back(animator);
        player->GetGameObject().GetComponentsInChildren<TwoBoneIKConstraint>(constraints);
    }

    // Spread-out points on a 50 x 50 square.
    static Vector3 Spot(int worker, long round)
    {
        const int k = (worker * 7 + static_cast<int>(round) * 13) % 100;
        return Vector3{static_cast<float>(k % 10) * 5.0f - 22.5f, 0.0f, static_cast<float>(k / 10) * 5.0f - 22.5f};
    }

    void Retarget(long round)
    {
        for (int i = 0; i < Workers; ++i)
            characters[static_cast<std::size_t>(i)]->Movement()->MoveTo(Spot(i + 3, round), Vector3{0.0f, 0.0f, 1.0f});
    }

    // The hero walks a slow circle, as the player input would send him.
    void SteerHero(long step)
    {
        const float angle = static_cast<float>(step) * 0.01f;
        heroMovement->SetMoveDirection(Vector3{std::sin(angle), 0.0f, std::cos(angle)});
    }

    testing::TestEngine engine;
    PhysicsWorld* physics = nullptr;
    NavigationWorld* navigation = nullptr;
    std::vector<Character*> characters;
    Player* player = nullptr;
    Quorvane::Characters::CharacterDirectionMovement* heroMovement = nullptr;
    std::vector<Animator*> animators;
    std::vector<TwoBoneIKConstraint*> constraints;
};

void BM_CharacterFrame(benchmark::State& state)
{
    CharacterScene scene;
    scene.CollectEngineParts();
    // Each side's quickest round of destinations, so that a busy moment of the shared machine counts for neither.
    double bestOurs = std::numeric_limits<double>::max(), bestRaw = std::numeric_limits<double>::max();
    double roundOurs = 0.0, roundRaw = 0.0;
    float physicsTime = 0.0f;
    long steps = 0, round = 1;
    for (auto _ : state)
    {
        // The game's frame and the raw one alternate on the same characters; the agents walk on through both.
        // The chunk right after new destinations carries their path searches, so which side goes first
        // alternates with each round of destinations.
        const auto ours = [&]
        {
            for (int k = 0; k < Chunk; ++k)
            {
                scene.SteerHero(steps + k);
                scene.engine.Step(1);
            }
        };
        const auto raw = [&]
        {
            for (int k = 0; k < Chunk; ++k)
            {
                scene.navigation->Tick(Dt);
                // At the engine's fixed steps, as a frame runs them.
                for (physicsTime += Dt; physicsTime >= Time::FixedDeltaTime(); physicsTime -= Time::FixedDeltaTime())
                    scene.physics->Simulate(Time::FixedDeltaTime());
                for (Animator* animator : scene.animators)
                    animator->Step(Dt);
                for (TwoBoneIKConstraint* constraint : scene.constraints)
                    constraint->Apply();
            }
        };
        if (round % 2 == 0)
        {
            roundRaw += bench::SecondsOf(raw);
            roundOurs += bench::SecondsOf(ours);
        }
        else
        {
            roundOurs += bench::SecondsOf(ours);
            roundRaw += bench::SecondsOf(raw);
        }
        steps += Chunk;
        if (steps % RetargetEvery == 0)
        {
            bestOurs = std::min(bestOurs, roundOurs / static_cast<double>(RetargetEvery));
            bestRaw = std::min(bestRaw, roundRaw / static_cast<double>(RetargetEvery));
            roundOurs = roundRaw = 0.0;
            scene.Retarget(++round);
        }
    }
    if (bestRaw == std::numeric_limits<double>::max())
        return; // not one whole round
    state.counters["ours_us"] = bestOurs * 1e6;
    state.counters["raw_us"] = bestRaw * 1e6;
    state.counters["ratio"] = bestOurs / bestRaw;
    state.counters["rounds"] = static_cast<double>(round - 1);
    state.counters["characters"] = static_cast<double>(scene.characters.size());
    int moving = 0;
    for (Character* character : scene.characters)
        moving += character->Movement()->IsMoving() ? 1 : 0;
    state.counters["moving"] = moving;
}

BENCHMARK(BM_CharacterFrame)->Unit(benchmark::kMillisecond)->MinTime(4.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("CharacterFrame (100 workers and the hero)", "BM_CharacterFrame", 1.30);
    benchmark::Shutdown();
    return 0;
}
