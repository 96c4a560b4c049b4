/*
 * Runs whole frames of a small scene with a HUD and checks what arrives at the render backend, and
 * that settled frames make no heap allocations. The fixture builds the scene in its constructor
 * and gives its base a backend that draws nothing but copies figures from the frame into stats,
 * which the tests read after stepping. Apart from the running frame count, those figures describe
 * the latest frame, so a test steps first and then checks. The last test needs no scene and
 * measures the text setters alone.
 */
#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <cstdio>
#include <new>

namespace uitest
{
namespace
{

// Draws nothing but keeps what each frame held.
class RecordingBackend final : public IRenderBackend
{
public:
    // Lives outside the backend because the backend is handed over as a unique_ptr; the tests keep
    // reading this struct through the fixture. The pointers are kept for comparing identity and
    // are not followed here.
    struct Stats
    {
        int frames = 0;
        int passes = 0;
        int items = 0;
        int uiLists = 0;
        int uiBatches = 0;
        int clippedBatches = 0;
        int uiVertices = 0;
        int firstListOrder = 0;
        int lastListOrder = 0;
        const Texture* firstBatchTexture = nullptr;
        const RenderTexture* firstPassTarget = nullptr;
        Rect firstPassViewport;
    };
    explicit RecordingBackend(Stats& stats) : _stats(stats) {}

    bool Draws() const override { return true; }
    Vector2Int DrawableSize() const override { return {800, 600}; }
    void Render(const RenderFrame& frame, std::span<IRenderOverlay* const>) override
    {
        // The one figure that adds up over frames; the counts below are overwritten, so after
        // Step(30) frames is 30 while passes is still that of one frame.
        _stats.frames += 1;
        _stats.passes = static_cast<int>(frame.passes.size());
        _stats.items = static_cast<int>(frame.items.size());
        _stats.uiLists = static_cast<int>(frame.uiLists.size());
        _stats.uiBatches = static_cast<int>(frame.uiBatches.size());
        _stats.uiVertices = static_cast<int>(frame.uiVertices.size());
        // Has to start from zero again, since the loop adds to it and would otherwise sum over
        // frames.
        _stats.clippedBatches = 0;
        for (const UiBatch& b : frame.uiBatches)
            _stats.clippedBatches += b.clipped ? 1 : 0;
        // front() and back() on an empty vector are undefined, hence the check. With no lists the
        // orders of an earlier frame stay in place.
        if (!frame.uiLists.empty())
        {
            _stats.firstListOrder = frame.uiLists.front().sortingOrder;
            _stats.lastListOrder = frame.uiLists.back().sortingOrder;
        }
        // Null means either an untextured first batch or no batches at all, so a test that expects
        // null should also check that something was drawn.
        _stats.firstBatchTexture = frame.uiBatches.empty() ? nullptr : frame.uiBatches.front().texture;
        if (!frame.passes.empty())
        {
            _stats.firstPassTarget = frame.passes.front().target;
            _stats.firstPassViewport = frame.passes.front().viewport;
        }
    }
    void ReleaseResource(std::uint64_t) override {}
    bool ReadLastFrame(std::vector<std::uint8_t>&, int&, int&) override { return false; }

private:
    Stats& _stats;
};

// Writes a number into its own buffer every frame, as the game's counters do.
class Counter final : public Component
{
protected:
    void Update() override
    {
        // The remainder keeps the text to at most three digits, well within the 16 bytes. The
        // returned length goes along with the buffer, and the text changes from frame to frame, so
        // the text path keeps working during the allocation test.
        const int n = std::snprintf(_buffer, sizeof _buffer, "%lld", static_cast<long long>(Time::FrameCount() % 1000));
        GetComponent<Text>()->SetText(_buffer, n);
    }

private:
    char _buffer[16] = {};
};

class DrawingTest : public UiFixture
{
protected:
    // The backend gets a reference to stats before that member is constructed, and merely stores
    // it. The member's initialisers run after the base constructor and before Build, so figures
    // written during base construction would be reset.
    DrawingTest() : UiFixture(std::make_unique<RecordingBackend>(stats)) { Build(); }

    void Build()
    {
        GameObject& cam = scene->CreateGameObject("Camera");
        cam.SetTag("MainCamera");
        // Looks down at the origin from behind: the crate there lies about 32 degrees below the
        // horizontal (5 down over 8 ahead), close to the 30 degree pitch. The sphere at z -20 is
        // behind the camera at z -8.
        cam.GetTransform().SetPosition({0.0f, 5.0f, -8.0f});
        cam.GetTransform().SetRotation(Quat::Euler(30.0f, 0.0f, 0.0f));
        cam.AddComponent<Camera>();
        CreatePrimitive(*scene, PrimitiveType::Cube, "Crate");
        CreatePrimitive(*scene, PrimitiveType::Sphere, "Behind").GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
        GameObject& fx = scene->CreateGameObject("Sparks");
        // A short life makes particles expire soon, so their number levels off within the warm-up
        // of the allocation test.
        fx.AddComponent<ParticleSystem>().SetStartLifetime(MinMaxCurve{0.5f});
        GameObject& comet = scene->CreateGameObject("Comet");
        comet.AddComponent<TrailRenderer>();

        // The HUD is created first but has the higher order. The backend must therefore see lists
        // sorted by order, not by creation, for firstListOrder to be 0.
        Canvas& hud = MakeCanvas("Hud", 1);
        Canvas& back = MakeCanvas("Back", 0);
        Box("Backdrop", back, {0, 0}, {800, 600});
        RectTransform& panel = Box("Panel", hud, {0, 0}, {300, 200});
        panel.GetGameObject().AddComponent<Mask>();
        VerticalLayoutGroup& column = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
        column.SetChildControl(true, true);
        for (const char* name : {"Wood", "Stone"})
        {
            RectTransform& row = Element(name, panel, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 30});
            Text& text = row.GetGameObject().AddComponent<Text>();
            text.SetText("0");
            text.SetFontSize(24.0f);
            row.GetGameObject().AddComponent<Counter>();
        }
        RectTransform& bar = Box("Bar", hud, {0, -200}, {300, 20});
        bar.GetGameObject().AddComponent<Slider>().SetValue(0.5f);
    }

    RecordingBackend::Stats stats;
};

TEST_F(DrawingTest, CamerasRenderersAndCanvasesReachTheBackend)
{
    t.Step(30);
    EXPECT_EQ(stats.frames, 30);
    // One camera gives one pass; the two canvases add UI lists, not passes.
    EXPECT_EQ(stats.passes, 1);
    EXPECT_GE(stats.items, 2) << "the crate and the particles; the sphere behind the camera is culled";
    EXPECT_LE(stats.items, 4);
    EXPECT_EQ(stats.uiLists, 2);
    EXPECT_EQ(stats.firstListOrder, 0) << "the backdrop canvas is drawn first";
    EXPECT_EQ(stats.lastListOrder, 1);
    EXPECT_EQ(stats.firstBatchTexture, nullptr) << "plain images draw white";
    EXPECT_GE(stats.clippedBatches, 1) << "the rows inside the mask";
    EXPECT_GE(stats.uiVertices, 4 * 5) << "four images and two one-digit counters";
}

TEST_F(DrawingTest, CamerasThatDrawIntoTexturesGoFirst)
{
    RenderTexture target(128, 128);
    GameObject& preview = scene->CreateGameObject("PreviewCamera");
    preview.AddComponent<Camera>().SetTargetTexture(&target);
    // The depth is raised on purpose: the preview still has to come first because it draws into a
    // texture, whatever its depth says.
    preview.GetComponent<Camera>()->SetDepth(10.0f);
    t.Step();
    EXPECT_EQ(stats.passes, 2);
    EXPECT_EQ(stats.firstPassTarget, &target);
    // The viewport follows the size of the target, not the 800 x 600 of the screen.
    EXPECT_EQ(stats.firstPassViewport, Rect(0, 0, 128, 128));
}

TEST_F(DrawingTest, SteadyFramesAllocateNothing)
{
    // Warm up: glyphs are met, particles reach their steady count, buffers their sizes.
    t.Step(90);
    {
        // The counter itself works.
        engine::testing::AllocationCounter probeCounter;
        void* volatile probe = ::operator new(16); // a call the optimiser keeps, unlike a new-expression
        ::operator delete(probe);
        // An assertion that stops the test, because a counter that sees nothing would make the
        // zero below meaningless. The enclosing block ends the probe's life before the measured
        // frames start.
        ASSERT_EQ(probeCounter.Count(), 1u);
    }
    EXPECT_EQ(engine::testing::AllocationsDuring([&] { t.Step(60); }), 0u);
    // 90 warm-up frames and 60 measured ones, which shows that the measured steps really rendered.
    EXPECT_EQ(stats.frames, 150);
}

TEST_F(UiFixture, SettingTextFromABufferAllocatesNothing)
{
    Canvas& canvas = MakeCanvas("Canvas");
    Text& text =
        Element("Label", canvas, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 40}).GetGameObject().AddComponent<Text>();
    // Eight characters first, so that the shorter texts set below have storage to reuse.
    text.SetText("12345678");
    const char buffer[] = "8765";
    EXPECT_EQ(engine::testing::AllocationsDuring(
                  [&]
                  {
                      text.SetText(buffer, 4);
                      // Start 1 and length 2 pick "76" out of "8765".
                      text.SetCharArray(buffer, 1, 2);
                  }),
              0u);
    EXPECT_EQ(text.GetText(), "76");
}

} // namespace
} // namespace uitest
