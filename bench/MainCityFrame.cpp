// One frame of the main city's slice, headless on the null backends: the scene from content, driven by its road
// autoplay (start pile collected, the quarry's zone paid, its card applied, the first Stone collected) to its
// steady state, where the worker cuts Stone and the hero standing at the quarry collects it. Each round times
// 3,000 frames one by one and takes the p50 and p99 of the simulation time per frame; the figure is the ratio of
// the slice's p99 to an empty scene's p99 in the same engine (min and median of the rounds' p99s), and the
// slice's p99 in ms is printed beside the 4.17 ms frame budget for reading, not judged.

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/registration/EngineTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialize/SceneReader.h"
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
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace engine;

constexpr int TimedFrames = 3000;
constexpr int Rounds = 5;
constexpr int WarmUpFrames = 300;
constexpr int RoadFramesAtMost = 6000;
constexpr double BudgetMs = 4.17;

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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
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
    engine->Scenes().RegisterScene("Empty", [](Scene& scene)
                                   { SceneReader::ReadScene(R"({"objects": []})", "bench/Empty.json", scene); });

    std::vector<double> times(TimedFrames);
    std::vector<double> emptyP99s;
    std::vector<double> sliceP99s;
    std::vector<double> sliceP50s;

    // The empty scene first: the slice's project services, once up, stay for the rest of the run.
    engine.LoadScene("Empty");
    engine.Step(WarmUpFrames);
    for (int round = 0; round < Rounds; ++round)
        emptyP99s.push_back(TimeFrames(engine, times).p99);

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
    for (int round = 0; round < Rounds; ++round)
    {
        const Percentiles slice = TimeFrames(engine, times);
        sliceP50s.push_back(slice.p50);
        sliceP99s.push_back(slice.p99);
    }

    const double emptyMin = *std::min_element(emptyP99s.begin(), emptyP99s.end());
    const double sliceMin = *std::min_element(sliceP99s.begin(), sliceP99s.end());
    const double ratioMin = emptyMin > 0.0 ? sliceMin / emptyMin : 0.0;
    const double ratioMedian = Median(emptyP99s) > 0.0 ? Median(sliceP99s) / Median(emptyP99s) : 0.0;
    // Fixed at the first measurement: over five runs the slice's p99 was 0.020 to 0.023 ms (p50 0.007 ms) against an
    // empty scene's 0.0006 ms (once 0.0013 ms), ratios of the minima 31.8 to 38.9 (once 15.7), of the medians 24 to
    // 37. The empty frame is near the clock's grain, so the ratio swings; the goal leaves room for that.
    constexpr double Goal = 50.0;
    std::printf("MainCityFrame: slice p50 %.3f ms, p99 %.3f ms (min of %d rounds; median p99 %.3f ms); empty scene "
                "p99 %.4f ms; budget %.2f ms (for reading, not judged)\n",
                Median(sliceP50s), sliceMin, Rounds, Median(sliceP99s), emptyMin, BudgetMs);
    std::printf("MainCityFrame (slice p99 / empty scene p99, minima): ratio = %.3f (goal <= %.2f)%s\n", ratioMin, Goal,
                ratioMin <= Goal ? "" : "  ABOVE GOAL");
    std::printf("MainCityFrame (slice p99 / empty scene p99, medians): ratio = %.3f (no goal)\n", ratioMedian);
    return 0;
}
