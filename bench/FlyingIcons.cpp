// 200 resource icons flying from their counter to 200 world targets that move every frame (a circle each, in front
// of the camera): the spent-resources layer (its pooled icons and its per-frame re-projection of every tracked
// target) against a raw component moving 200 rectangles of the same canvas by the same curves and the same
// projections. Both run inside the same engine frame with the UI laid out, in alternating chunks of frames; the
// flights are long enough that none lands during the run, so that both measure steady flight.

#include "BenchRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/math/AnimationCurve.h"
#include "engine/registration/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/boot/GameTypes.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/core/Helpers/CanvasUtils.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/ui/Canvases/Contracts/SpentResourcesCanvas.h"
#include "game/ui/SpentResources/SpentResourceDisplay.h"
#include "game/ui/StoredResources/StoredResourceDisplay.h"
#include "game/ui/StoredResources/StoredResourcesUI.h"
#include "tests/game/core/support/EngineCameraProvider.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/economy/WorldJobs/StubMetaStorage.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace
{

using namespace engine;
using Quorvane::UI::SpentResources::SpentResourceDisplay;
using Quorvane::UI::SpentResources::SpentResourcesCanvas;
using Quorvane::WorldResources::WorldResourceType;
using QuorvaneTests::SetField;

// Length of flights, rawIcons and targets alike; the loops below index them side by side and rely
// on that.
constexpr int Icons = 200;
// Frames per side in one benchmark iteration, so an iteration steps the engine 60 times: 30 with
// the layer, then 30 with the raw component.
constexpr int Chunk = 30;
// In seconds. After 10 seconds of flight t is only 0.00001, so the icons stay close to their
// start, yet every frame still does the whole projection and curve arithmetic. The same value goes
// into the icon template's _animationTime, which keeps both sides at the same point of their
// curves.
constexpr float FlightTime = 1.0e6f;

// The plain loop: the icon's arithmetic and the layer's projection, written out over bare rectangles.
class RawFlights final : public Component
{
public:
    // rect and target are not owned. start and maxAddToY are fixed at launch, end is rewritten on
    // every frame, and passed only grows.
    struct Flight
    {
        RectTransform* rect = nullptr;
        Transform* target = nullptr;
        Vector2 start{0.0f};
        Vector2 end{0.0f};
        float maxAddToY = 0.0f;
        float passed = 0.0f;
    };
    std::vector<Flight> flights;
    Camera* camera = nullptr;
    RectTransform* canvas = nullptr;
    AnimationCurve position = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve scale = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve addToY = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

protected:
    // Works in two passes: first every end point is projected again from its target's current
    // position, then every icon is moved towards its fresh end point. The canvas rectangle is read
    // once per frame and shared by all projections. camera and canvas must be set before the first
    // call, since canvas is dereferenced even when there are no flights.
    void Update() override
    {
        const float deltaTime = Time::DeltaTime();
        const Rect rect = canvas->GetRect();
        for (Flight& flight : flights)
        {
            const Vector3 viewport = camera->WorldToViewportPoint(flight.target->Position());
            flight.end =
                Quorvane::Helpers::CanvasUtils::ConvertViewportPositionToCanvas(Vector2{viewport.x, viewport.y}, rect);
        }
        for (Flight& flight : flights)
        {
            flight.passed += deltaTime;
            // The clamp holds a finished flight at t = 1; nothing here removes it from the list.
            const float t = std::clamp(flight.passed / FlightTime, 0.0f, 1.0f);
            // Clamped after the curve too, so the straight part of the path cannot overshoot
            // either end. The lift and the scale below use their curve values as they come.
            const float p = std::clamp(position.Evaluate(t), 0.0f, 1.0f);
            Vector2 at = flight.start + (flight.end - flight.start) * p;
            // Adds the lift on top of the straight line. With start.y 0, end.y 100 and maxAddToY
            // 50, curve values of 0.5 give 50 + 25 = 75.
            at.y += addToY.Evaluate(t) * flight.maxAddToY;
            flight.rect->SetAnchoredPosition(at);
            flight.rect->GetTransform().SetLocalScale(Vector3{1.0f} * scale.Evaluate(t));
        }
    }
};

struct FlightsScene
{
    // The order matters: modules and component types first, then the scene, whose load runs Build
    // and fills the pointers used below, then one frame, and only then the launch of the flights.
    // Build captures this, which works because all members are already initialised when the
    // constructor body runs.
    FlightsScene()
    {
        engine->AddModule<InputSystem>(InputSettings::Defaults(), nullptr, ScreenInfo{1280, 720, 96.0f});
        UiSettings settings;
        settings.defaultFontPath = QUORVANE_CONTENT_DIR "/fonts/DejaVuSans.ttf";
        engine->AddModule<UiSystem>(settings);
        RegisterEngineTypes(engine->Components());
        Quorvane::Boot::RegisterGameTypes(engine->Components());
        engine->Scenes().RegisterScene("Bench", [this](Scene& scene) { Build(scene); });
        engine.LoadScene("Bench");
        // Lets the UI go through one frame before any canvas position is read from it.
        engine.Step(1);
        spent->Construct(*characters, *mainCamera, *canvas, *column);
        spent->Initialize();
        // One flight for each target, all of the same resource kind, so they all leave from the
        // same counter.
        for (Transform* target : targets)
            spent->PlaySpentAnimationFromCanvasToWorld(wood, *target);
        for (int i = 0; i < Icons; ++i)
        {
            RawFlights::Flight flight;
            flight.rect = rawIcons[static_cast<std::size_t>(i)];
            flight.target = targets[static_cast<std::size_t>(i)];
            // Start and end come from the layer's own conversions, so the raw flights cover the
            // same paths as the pooled icons.
            flight.start = spent->CounterPositionOnCanvas(wood);
            flight.end = spent->WorldToCanvas(flight.target->Position());
            // Half the vertical distance, with its sign: a start at y 300 and an end at y 100 give
            // -100, so the lift points downwards for a target below the counter.
            flight.maxAddToY = (flight.end.y - flight.start.y) * 0.5f;
            raw->flights.push_back(flight);
        }
        // Completes what RawFlights::Update needs. Its object has been inactive since Build, so
        // the frame stepped above did not run it with null pointers.
        raw->camera = &*mainCamera->camera;
        raw->canvas = canvasRect;
    }

    RectTransform& Element(Scene& scene, const char* name, Transform& parent)
    {
        return scene.CreateGameObject(name, &parent).AddComponent<RectTransform>();
    }

    // Runs inside LoadScene. It makes the camera, the storage, the counter column, the layer under
    // test and its raw counterpart, and leaves the layer's Construct and Initialize to the
    // constructor.
    void Build(Scene& scene)
    {
        GameObject& cameraObject = scene.CreateGameObject("MainCamera");
        mainCamera = &cameraObject.AddComponent<QuorvaneTests::EngineCameraProvider>();
        mainCamera->camera.Reset(&cameraObject.AddComponent<Camera>());
        characters = &scene.CreateGameObject("Characters").AddComponent<Quorvane::Characters::LevelCharacters>();
        storage = &scene.CreateGameObject("Inventory").AddComponent<QuorvaneTests::StubMetaStorage>();
        // The count is keyed by the address of wood, so the same member object has to be used
        // wherever this kind is meant, not a copy of it.
        storage->counts[&wood] = 1;

        GameObject& root = scene.CreateGameObject("MainCanvas");
        canvasRect = &root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<Canvas>();
        RectTransform& columnRect = Element(scene, "StoredResources", root.GetTransform());
        auto& layout = columnRect.GetGameObject().AddComponent<VerticalLayoutGroup>();
        column = &columnRect.GetGameObject().AddComponent<Quorvane::UI::StoredResources::StoredResourcesUI>();
        RectTransform& counter = Element(scene, "Counter", root.GetTransform());
        auto& counterDisplay =
            counter.GetGameObject().AddComponent<Quorvane::UI::StoredResources::StoredResourceDisplay>();
        // The counter serves as a template for the column, so it is switched off itself.
        counter.GetGameObject().SetActive(false);
        // The template and the parent are put in place before Construct and Initialize run on the
        // column.
        SetFields(*column, counterDisplay, layout);
        kinds.emplace_back(wood);
        column->Construct(*storage, kinds);
        column->Initialize();

        RectTransform& layer = Element(scene, "SpentResources", root.GetTransform());
        // Anchors from 0 to 1 with a zero size delta stretch the layer over its whole parent, so
        // it covers the same area as the canvas.
        layer.SetAnchorMin(Vector2{0.0f});
        layer.SetAnchorMax(Vector2{1.0f});
        layer.SetSizeDelta(Vector2{0.0f});
        spent = &layer.GetGameObject().AddComponent<SpentResourcesCanvas>();
        RectTransform& iconTemplate = Element(scene, "Icon", root.GetTransform());
        iconTemplate.SetSizeDelta(Vector2{48.0f});
        iconTemplate.GetGameObject().AddComponent<Image>();
        auto& display = iconTemplate.GetGameObject().AddComponent<SpentResourceDisplay>();
        iconTemplate.GetGameObject().SetActive(false);
        SetFields(*spent, display, iconTemplate);

        rawLayer = &Element(scene, "RawIcons", root.GetTransform()).GetGameObject();
        raw = &rawLayer->AddComponent<RawFlights>();
        // rawIcons and targets grow together, so index i in one belongs to index i in the other.
        // The raw icons get the same size and Image as the icon template, to give the canvas like
        // work on both sides.
        for (int i = 0; i < Icons; ++i)
        {
            RectTransform& icon = Element(scene, "RawIcon", rawLayer->GetTransform());
            icon.SetSizeDelta(Vector2{48.0f});
            icon.GetGameObject().AddComponent<Image>();
            rawIcons.push_back(&icon);
            GameObject& target = scene.CreateGameObject("Target");
            targets.push_back(&target.GetTransform());
        }
        // Gives the targets their places before the constructor projects them for the launch.
        MoveTargets(0);
        // Switched on only for its own chunks of frames.
        rawLayer->SetActive(false);
    }

    void SetFields(Quorvane::UI::StoredResources::StoredResourcesUI& ui,
                   Quorvane::UI::StoredResources::StoredResourceDisplay& counterTemplate, VerticalLayoutGroup& layout);
    void SetFields(SpentResourcesCanvas& layer, SpentResourceDisplay& iconTemplate, RectTransform& iconRect);

    // Each target on a circle of its own, 10 units ahead.
    void MoveTargets(int frame)
    {
        for (int i = 0; i < Icons; ++i)
        {
            const float angle = 0.05f * static_cast<float>(frame) + 0.0314f * static_cast<float>(i);
            targets[static_cast<std::size_t>(i)]->SetPosition(
                Vector3{std::cos(angle) * 3.0f, std::sin(angle) * 2.0f, 10.0f + 0.01f * static_cast<float>(i)});
        }
    }

    testing::TestEngine engine;
    // This and the pointers below are filled by Build and own nothing; the objects belong to the
    // scene.
    QuorvaneTests::EngineCameraProvider* mainCamera = nullptr;
    Quorvane::Characters::LevelCharacters* characters = nullptr;
    QuorvaneTests::StubMetaStorage* storage = nullptr;
    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;
    Quorvane::UI::StoredResources::StoredResourcesUI* column = nullptr;
    SpentResourcesCanvas* spent = nullptr;
    GameObject* rawLayer = nullptr;
    RawFlights* raw = nullptr;
    std::vector<RectTransform*> rawIcons;
    std::vector<Transform*> targets;
    WorldResourceType wood;
    std::vector<Ref<WorldResourceType>> kinds;
};

void FlightsScene::SetFields(Quorvane::UI::StoredResources::StoredResourcesUI& ui,
                             Quorvane::UI::StoredResources::StoredResourceDisplay& counterTemplate,
                             VerticalLayoutGroup& layout)
{
    SetField(ui, "_resourceDisplayTemplate",
             Ref<Quorvane::UI::StoredResources::StoredResourceDisplay>(counterTemplate));
    SetField(ui, "_contentParent", Ref<VerticalLayoutGroup>(layout));
}

void FlightsScene::SetFields(SpentResourcesCanvas& layer, SpentResourceDisplay& iconTemplate, RectTransform& iconRect)
{
    // These fields are set on the template, before any flight is launched, so icons made from it
    // start out with the long flight time.
    SetField(iconTemplate, "_rectTransform", Ref<RectTransform>(iconRect));
    SetField(iconTemplate, "_animationTime", FlightTime);
    SetField(layer, "_displayTemplate", Ref<SpentResourceDisplay>(iconTemplate));
}

// Exactly one of the two icon sets is active in each chunk. The switching is done outside the
// timed lambdas, so its direct cost is not counted for either side.
void BM_FlyingIcons(benchmark::State& state)
{
    FlightsScene scene;
    GameObject& layer = scene.spent->GetGameObject();
    bench::SplitTimer timer;
    long steps = 0;
    // Shared by both sides, so the targets carry on smoothly: the first iteration uses frames 1 to
    // 30 for the layer and 31 to 60 for the raw component, the next goes on at 61.
    int frame = 0;
    for (auto _ : state)
    {
        scene.rawLayer->SetActive(false);
        layer.SetActive(true);
        timer.Ours(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                {
                    // Moving the targets is timed on both sides. This equal share, like the rest
                    // of the engine frame, draws the ratio towards 1.
                    scene.MoveTargets(++frame);
                    scene.engine.Step(1);
                }
            });
        layer.SetActive(false);
        scene.rawLayer->SetActive(true);
        timer.Raw(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                {
                    scene.MoveTargets(++frame);
                    scene.engine.Step(1);
                }
            });
        // Counts the frames of one side, not the 60 that the iteration ran in total.
        steps += Chunk;
    }
    timer.Report(state, steps);
    // Read after the last chunk, to show next to the times how many targets the layer was still
    // tracking.
    state.counters["tracked"] = scene.spent->TrackedWorldResourcesCount();
}

BENCHMARK(BM_FlyingIcons)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // First measured at 1.07, 1.07 and 1.08 on a shared machine (load average 16): the frame's own work (layout of
    // the moved rectangles) weighs the same on both sides.
    reporter.PrintRatio("FlyingIcons (200 icons to moving targets)", "BM_FlyingIcons", 1.3);
    benchmark::Shutdown();
    return 0;
}
