// A screen canvas of 200 elements (a top bar of counters, a side menu of rows, a scroll view of items; texts,
// images, layout groups): the UI's layout of one frame in which nothing changed, and of one frame after a
// single text changed, against a full layout of the same canvas.

#include "BenchRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>

namespace
{

using namespace engine;

// Builds one canvas of 200 elements and times two kinds of frame on it against a full layout.
// UiScene starts an engine with input and UI modules, loads a scene that Build fills, and lays the
// canvas out once. Each pass of a benchmark then times a run of UpdateLayout and a run of
// ForceFullLayout on that same scene, so both sides work on the same canvas. The second benchmark
// also rewrites a counter's text before each update, through the pointer that Build leaves in
// `changed`. main runs both and prints a ratio for each.
struct UiScene
{
    // The scene is registered before it is loaded by name. Its callback captures `this`, so a
    // UiScene has to stay at the address where it was constructed.
    UiScene()
    {
        engine->AddModule<InputSystem>(InputSettings::Defaults(), nullptr, ScreenInfo{1280, 720, 96.0f});
        UiSettings settings;
        // The macro must expand to a string literal, because the path is formed by joining
        // adjacent literals.
        settings.defaultFontPath = QUORVANE_CONTENT_DIR "/fonts/DejaVuSans.ttf";
        ui = &engine->AddModule<UiSystem>(settings);
        engine->Scenes().RegisterScene("Bench", [this](Scene& scene) { Build(scene); });
        engine.LoadScene("Bench");
        // Does the first layout here, outside the timed loops, so that the first timed
        // UpdateLayout does not have to pay for it.
        ui->ForceFullLayout();
    }

    // Everything below the canvas root is created through here, which keeps `elements` equal to
    // the number of objects made. Build relies on that count to stop at 200.
    RectTransform& Element(Scene& scene, const char* name, Transform& parent)
    {
        GameObject& go = scene.CreateGameObject(name, &parent);
        ++elements;
        return go.AddComponent<RectTransform>();
    }

    Text& Label(Scene& scene, Transform& parent, const std::string& text)
    {
        Text& label = Element(scene, "Label", parent).GetGameObject().AddComponent<Text>();
        label.SetText(text);
        label.SetFontSize(20.0f);
        return label;
    }

    // An icon and a label in a row.
    void Row(Scene& scene, Transform& parent, int i)
    {
        // A row adds three elements: itself, its icon and its label. The fill loop at the end of
        // Build tests for room with `elements + 3`, so a change here must be made there too.
        RectTransform& row = Element(scene, "Row", parent);
        auto& group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
        group.SetSpacing(4.0f);
        group.SetChildForceExpand(false, false);
        Element(scene, "Icon", row.GetTransform()).GetGameObject().AddComponent<Image>();
        Label(scene, row.GetTransform(), "Item " + std::to_string(i));
    }

    // Expects to run once per UiScene, since it counts on from `elements` without resetting it.
    // The fixed parts come first and the scroll view's content takes whatever is left of the 200.
    void Build(Scene& scene)
    {
        GameObject& root = scene.CreateGameObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        // The root is not made by Element, so it is counted by hand.
        ++elements;
        Transform& canvas = root.GetTransform();

        // Top bar: ten counters (icon and amount).
        RectTransform& bar = Element(scene, "TopBar", canvas);
        bar.SetAnchorMin({0.0f, 1.0f});
        bar.SetAnchorMax({1.0f, 1.0f});
        bar.SetPivot({0.5f, 1.0f});
        bar.SetSizeDelta({0.0f, 60.0f});
        bar.GetGameObject().AddComponent<Image>();
        bar.GetGameObject().AddComponent<HorizontalLayoutGroup>().SetSpacing(8.0f);
        for (int i = 0; i < 10; ++i)
        {
            RectTransform& counter = Element(scene, "Counter", bar.GetTransform());
            counter.GetGameObject().AddComponent<HorizontalLayoutGroup>().SetChildForceExpand(false, false);
            Element(scene, "Icon", counter.GetTransform()).GetGameObject().AddComponent<Image>();
            Text& amount = Label(scene, counter.GetTransform(), std::to_string(100 * i));
            // Only the first counter's label is kept. It starts as "0", and BM_UiOneTextChange
            // rewrites it while the scene stays loaded.
            if (i == 0)
                changed = &amount;
        }

        // Side menu: twenty rows.
        RectTransform& menu = Element(scene, "Menu", canvas);
        menu.SetAnchorMin({0.0f, 0.0f});
        menu.SetAnchorMax({0.0f, 1.0f});
        menu.SetPivot({0.0f, 0.5f});
        menu.SetSizeDelta({300.0f, -80.0f});
        menu.GetGameObject().AddComponent<Image>();
        menu.GetGameObject().AddComponent<VerticalLayoutGroup>().SetSpacing(2.0f);
        for (int i = 0; i < 20; ++i)
            Row(scene, menu.GetTransform(), i);

        // A scroll view of items, its content sized by its rows.
        RectTransform& view = Element(scene, "ScrollView", canvas);
        view.SetAnchorMin({1.0f, 0.0f});
        view.SetAnchorMax({1.0f, 1.0f});
        view.SetPivot({1.0f, 0.5f});
        view.SetSizeDelta({400.0f, -80.0f});
        view.GetGameObject().AddComponent<Image>();
        RectTransform& viewport = Element(scene, "Viewport", view.GetTransform());
        viewport.SetAnchorMin({0.0f, 0.0f});
        viewport.SetAnchorMax({1.0f, 1.0f});
        viewport.SetSizeDelta({0.0f, 0.0f});
        viewport.GetGameObject().AddComponent<Image>();
        viewport.GetGameObject().AddComponent<Mask>();
        RectTransform& content = Element(scene, "Content", viewport.GetTransform());
        content.SetAnchorMin({0.0f, 1.0f});
        content.SetAnchorMax({1.0f, 1.0f});
        content.SetPivot({0.5f, 1.0f});
        content.GetGameObject().AddComponent<VerticalLayoutGroup>().SetChildForceExpand(true, false);
        content.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
        scroll.SetViewport(&viewport);
        scroll.SetContent(&content);
        // By now 96 elements exist: the root, 31 in the top bar, 61 in the menu and 3 for the
        // scroll view. 34 rows bring that to 198, where another row would overshoot. The labels
        // take the running count, so they read "Item 96", "Item 99" and so on.
        while (elements + 3 <= 200)
            Row(scene, content.GetTransform(), elements);
        // Single images fill the remainder that is too small for a row, here two of them, so the
        // total is exactly 200.
        while (elements < 200)
            Element(scene, "Divider", content.GetTransform()).GetGameObject().AddComponent<Image>();
    }

    testing::TestEngine engine;
    // Neither this pointer nor `changed` owns anything; both point at objects created through
    // `engine`.
    UiSystem* ui = nullptr;
    Text* changed = nullptr;
    int elements = 0;
};

// Frames per timed section. Both sides run this many in a pass, so `frames` counts the frames of
// one side, not the sum of the two.
constexpr int Chunk = 20;

// Nothing touches the scene between updates, so the first side measures what a frame costs when
// there is no change to lay out. The scene is built before the loop and stays out of the timed
// sections.
void BM_UiUnchangedFrame(benchmark::State& state)
{
    UiScene scene;
    bench::SplitTimer timer;
    long frames = 0;
    for (auto _ : state)
    {
        timer.Ours(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                    scene.ui->UpdateLayout();
            });
        timer.Raw(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                    scene.ui->ForceFullLayout();
            });
        frames += Chunk;
    }
    timer.Report(state, frames);
    state.counters["elements"] = scene.elements;
    state.counters["drawn"] = scene.ui->DrawnGraphicCount();
}

void BM_UiOneTextChange(benchmark::State& state)
{
    UiScene scene;
    bench::SplitTimer timer;
    long frames = 0;
    for (auto _ : state)
    {
        // The counter's amount gains and loses a digit, so its width and its bar's layout change.
        timer.Ours(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                {
                    // `frames + k` runs on across passes, so the text differs from the previous
                    // one in every frame: "1234" at 0, "12345" at 1, and "1234" again at 20 when
                    // the next pass starts. Setting an equal text would not exercise a change.
                    scene.changed->SetText((frames + k) % 2 ? "12345" : "1234");
                    scene.ui->UpdateLayout();
                }
            });
        timer.Raw(
            [&]
            {
                for (int k = 0; k < Chunk; ++k)
                    scene.ui->ForceFullLayout();
            });
        frames += Chunk;
    }
    timer.Report(state, frames);
}

BENCHMARK(BM_UiUnchangedFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_UiOneTextChange)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

// The ratios can be printed only after the run has handed its results to the reporter. The names
// passed to PrintRatio repeat those that BENCHMARK registers, so renaming a benchmark means
// changing both.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("UiLayout (200 elements, unchanged frame vs full layout)", "BM_UiUnchangedFrame", 0.05);
    reporter.PrintRatio("UiLayout (200 elements, one text change vs full layout)", "BM_UiOneTextChange", 0.25);
    benchmark::Shutdown();
    return 0;
}
