// One frame of the main city's slice, headless on the null backends: the scene from content, driven by its road
// autoplay (start pile collected, the quarry's zone paid, its card applied, the first Stone collected) to its
// steady state, where the worker cuts Stone and the hero standing at the quarry collects it. The whole frame is
// timed against the same scene's agents, colliders and animators stepped through the engine's modules directly
// (the crowd step, the physics steps, each animator's pose and the hero's hand rig), in alternating chunks of the
// same run, as CharacterFrame does; each side's quickest round counts. The slice's p50 and p99 per frame are
// printed beside the 4.17 ms frame budget for reading, not judged.

#include "BenchRatio.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/registration/EngineTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/GameTypes.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace engine;

constexpr int TimedFrames = 3000;
constexpr int WarmUpFrames = 300;
constexpr int RoadFramesAtMost = 6000;
constexpr double BudgetMs = 4.17;
constexpr int Chunk = 30;
constexpr int ChunksPerRound = 8;
constexpr int Rounds = 25;

struct Percentiles
{
    double p50 = 0.0;
    double p99 = 0.0;
};

Percentiles TimeFrames(testing::TestEngine& engine, std::vector<double>& times)
{
    for (double& time : times)
    {
        const auto start = std::chrono::steady_clock::now();
        engine.Step();
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::sort(times.begin(), times.end());
    const auto at = [&times](double fraction) {
        return times[std::min(times.size() - 1,
                              static_cast<std::size_t>(fraction * static_cast<double>(times.size())))];
    };
    return {at(0.50), at(0.99)};
}

// What the raw side steps: the scene's own agents (through the crowd), colliders (through the physics world),
// animators and IK constraints, as they stand in the steady state.
struct EngineParts
{
    NavigationWorld* navigation = nullptr;
    PhysicsWorld* physics = nullptr;
    std::vector<Animator*> animators;
    std::vector<TwoBoneIKConstraint*> constraints;
    float physicsTime = 0.0f;

    explicit EngineParts(Engine& engine)
    {
        navigation = engine.FindModule<NavigationWorld>();
        physics = engine.FindModule<PhysicsWorld>();
        for (Scene* scene : {engine.Scenes().ActiveScene(), &engine.Scenes().PersistentScene()})
            for (GameObject* root : scene->RootGameObjects())
            {
                std::vector<Animator*> found;
                root->GetComponentsInChildren<Animator>(found);
                for (Animator* animator : found)
                    if (animator->IsActiveAndEnabled())
                        animators.push_back(animator);
                root->GetComponentsInChildren<TwoBoneIKConstraint>(constraints);
            }
    }

    void Step(float dt)
    {
        navigation->Tick(dt);
        // At the engine's fixed steps, as a frame runs them.
        for (physicsTime += dt; physicsTime >= Time::FixedDeltaTime(); physicsTime -= Time::FixedDeltaTime())
            physics->Simulate(Time::FixedDeltaTime());
        for (Animator* animator : animators)
            animator->Step(dt);
        for (TwoBoneIKConstraint* constraint : constraints)
            constraint->Apply();
    }
};

// Kept out of line, so that a profile can collect only these frames (callgrind's `--toggle-collect`).
[[gnu::noinline]] void ProfiledOurs(testing::TestEngine& engine, int frames)
{
    engine.Step(frames);
}
[[gnu::noinline]] void ProfiledParts(EngineParts& parts, float dt, int frames)
{
    for (int k = 0; k < frames; ++k)
        parts.Step(dt);
}

} // namespace

// `bench_MainCityFrame FRAMES` steps the slice and then its parts alone exactly FRAMES frames each after the warm-up
// and times nothing, for a profile of either side.
int main(int argc, char** argv)
{
    Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
    testing::TestEngine engine;
    RegisterEngineTypes(engine->Components());
    Quorvane::Boot::RegisterGameTypes(engine->Components());
    engine.MountContent(QUORVANE_CONTENT_DIR);
    engine->AddModule<InputSystem>(InputSettings::FromProject(engine->Project()));
    engine->AddModule<PhysicsWorld>(PhysicsSettings::FromProject(engine->Project()));
    engine->AddModule<NavigationWorld>(NavMeshSettings::FromProject(engine->Project()));
    engine->AddModule<TweenManager>();
    engine->AddModule<AnimationSystem>();
    engine->AddModule<CameraSystem>();
    engine->AddModule<AudioSystem>(std::make_unique<NullAudioBackend>());
    engine->AddModule<RenderSystem>();
    UiSettings ui;
    ui.defaultFontPath = std::string(QUORVANE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf";
    engine->AddModule<UiSystem>(ui);

    engine.LoadScene("MainCity");
    const Quorvane::Tools::Autoplay::AutoplayRegistry registry =
        Quorvane::Tools::Autoplay::AutoplayRegistry::WithGameAutoplays();
    const Quorvane::Tools::Autoplay::AutoplayDirector& director = registry.Start(engine.GetEngine(), "main-city-road");
    for (int frame = 0; frame < RoadFramesAtMost && !engine->QuitRequested(); ++frame)
        engine.Step();
    if (director.ExitStatus() != Quorvane::Tools::Autoplay::AutoplayDirector::Succeeded)
    {
        std::printf("MainCityFrame: the road did not reach the slice's steady state (step '%s')\n",
                    std::string(director.CurrentStepName()).c_str());
        return 1;
    }
    engine.Step(WarmUpFrames);

    EngineParts parts(engine.GetEngine());
    const float dt = engine.FrameTime();
    if (argc > 1)
    {
        const int frames = std::stoi(argv[1]);
        ProfiledOurs(engine, frames);
        ProfiledParts(parts, dt, frames);
        std::printf("MainCityFrame: stepped %d frames of the slice and of its parts\n", frames);
        return 0;
    }
    const auto ours = [&] { engine.Step(Chunk); };
    const auto raw = [&]
    {
        for (int k = 0; k < Chunk; ++k)
            parts.Step(dt);
    };
    // Each side's quickest round, so that a busy moment of the shared machine counts for neither; which side goes
    // first alternates with each chunk.
    double bestOurs = std::numeric_limits<double>::max(), bestRaw = std::numeric_limits<double>::max();
    for (int round = 0; round < Rounds; ++round)
    {
        double roundOurs = 0.0, roundRaw = 0.0;
        for (int chunk = 0; chunk < ChunksPerRound; ++chunk)
            if (chunk % 2 == 0)
            {
                roundOurs += bench::SecondsOf(ours);
                roundRaw += bench::SecondsOf(raw);
            }
            else
            {
                roundRaw += bench::SecondsOf(raw);
                roundOurs += bench::SecondsOf(ours);
            }
        bestOurs = std::min(bestOurs, roundOurs);
        bestRaw = std::min(bestRaw, roundRaw);
    }
    const double frames = static_cast<double>(Chunk * ChunksPerRound);
    const double ratio = bestRaw > 0.0 ? bestOurs / bestRaw : 0.0;

    std::vector<double> times(TimedFrames);
    const Percentiles slice = TimeFrames(engine, times);
    std::printf("MainCityFrame: slice p50 %.3f ms, p99 %.3f ms; budget %.2f ms (for reading, not judged); a frame "
                "%.4f ms against its %zu animators, %d colliders and %d agents stepped alone %.4f ms\n",
                slice.p50, slice.p99, BudgetMs, bestOurs / frames * 1e3, parts.animators.size(),
                parts.physics->ColliderCount(), parts.navigation->PlacedAgentCount(), bestRaw / frames * 1e3);
    // Aimed at 1.3; not reached. Measured 2.8 to 3.1 at first (three runs on a loaded machine), 2.4 to 2.7 once
    // the UI stopped comparing each canvas's world matrix twice a frame and the camera's angles were worked out
    // only when it turned (six runs, load 17 to 21 on 15 cores). The slice has only 2 animators, 18 colliders and
    // 1 agent, so the frame's fixed work outweighs them. A profile of its frames (callgrind, instructions): 227 M
    // for ours against 128 M for the parts stepped alone (1.78). Of ours, the crowd step is 34 %, the animators
    // 16 % and the physics steps 9 % (the raw side's work, 59 % together); the rest is spread over some thirty
    // pieces, none above 6 %: the engine's own dispatch of the components' phases 5.7 %, the characters' animator
    // drivers 4.3 % and their bone, spine and head turns 4.4 %, the render pass 3.7 % (its particles 1.5 %), the
    // camera rig 3.7 %, the UI 2.5 % (it was 15 %), the joystick 2.4 % (axes looked up by name), the interaction
    // zones 2.7 %, the audio 1.7 % and the ambience 1.1 %, the hero's movement 1.9 %, and module lookups by type
    // name 1.2 %. Ours also runs the code and data of all of these each frame where the raw side loops three
    // modules, so its time ratio stays above its instruction ratio. 1.3 would need ours at 166 M: all but a third
    // of that rest gone. Later, with every renderer culled each frame (also headless), 6.6 to 6.7: the culling read
    // each renderer's world matrix afresh through all its parents and built its box corner by corner, 70 % of the
    // frame's instructions. With the matrices kept while nothing above changes, 3.7 to 4.2 (load 16); the frame is
    // then 100 k instructions against the parts' 37 k, of which the culling is 35 k (the characters' limbs, whose
    // matrices change with every animated bone, 12 k; the boxes 9 k; the frustum tests 6 k). With each renderer's
    // world box kept while neither its local box nor its transform nor one above it changes, the frustum tested by
    // a box's centre and reach, the matrices multiplied as the affine matrices they are, and the weather's look
    // ray cast only when something asks for it: 92 k instructions a frame against the parts' 30 k (3.0 counted),
    // 3.6 to 4.0 timed (load 16 to 17), the time ratio staying about 1.3 times the instruction ratio. The culling is
    // then 34 k: of the slice's 112 renderers 33 change every frame (the three characters' 20 animated limbs, the
    // arrows' 8 halves, a zone's 4 corners, a stone), and their some 70 matrices a frame (10 k), their boxes and the
    // culling loop over all of them are the bulk; 3.0 timed would need the frame near 70 k.
    constexpr double Goal = 3.0;
    std::printf("MainCityFrame (the slice's frame / its engine parts stepped alone): ratio = %.3f (goal <= %.2f)%s\n",
                ratio, Goal, ratio <= Goal ? "" : "  ABOVE GOAL");
    return 0;
}
