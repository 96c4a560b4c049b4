// Particles under a screen canvas are the canvas's own: it draws them among its elements in sibling order, no
// camera does, and they go with it when it is switched off; taken out from under it they are the cameras' again.

#include "UiFixture.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFrame.h"
#include "engine/testing/AllocationCounter.h"

#include <vector>

namespace uitest
{
namespace
{

// Keeps the last frame's UI batches (their textures, in drawing order) and how many things the cameras drew.
class BatchesBackend final : public IRenderBackend
{
public:
    // Owned by the fixture and filled through a reference, so tests can read it after the backend
    // has been handed over to the base class. Entry i of textures and entry i of indexCounts
    // describe the same batch.
    struct Seen
    {
        std::vector<const Texture*> textures;
        std::vector<int> indexCounts;
        int cameraItems = 0;
    };
    explicit BatchesBackend(Seen& seen) : _seen(seen) {}

    bool Draws() const override { return true; }
    Vector2Int DrawableSize() const override { return {800, 600}; }
    void Render(const RenderFrame& frame, std::span<IRenderOverlay* const>) override
    {
        // Clearing drops the previous frame's batches but keeps the vectors' capacity, so
        // recording a frame of familiar size adds no allocation of its own to the allocation test.
        _seen.textures.clear();
        _seen.indexCounts.clear();
        for (const UiBatch& batch : frame.uiBatches)
        {
            _seen.textures.push_back(batch.texture);
            _seen.indexCounts.push_back(batch.indexCount);
        }
        _seen.cameraItems = static_cast<int>(frame.items.size());
    }
    void ReleaseResource(std::uint64_t) override {}
    bool ReadLastFrame(std::vector<std::uint8_t>&, int&, int&) override { return false; }

private:
    Seen& _seen;
};

class CanvasParticlesTest : public UiFixture
{
protected:
    // The base is constructed before seen, so the backend may only bind the reference at this
    // point; nothing may be rendered until the base constructor has returned.
    CanvasParticlesTest() : UiFixture(std::make_unique<BatchesBackend>(seen))
    {
        GameObject& cam = scene->CreateGameObject("Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cam.AddComponent<Camera>();
        hud = &MakeCanvas("Hud");
        Box("Behind", *hud, {0, 0}, {300, 200});
        RectTransform& glowRect = Element("Glow", *hud, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        glow = &glowRect.GetGameObject().AddComponent<ParticleSystem>();
        // The long lifetime and zero emission rate keep the particle count fixed at the three
        // emitted below, which the index count relies on.
        glow->SetStartLifetime(MinMaxCurve{10.0f});
        glow->SetStartSpeed(MinMaxCurve{0.0f});
        glow->SetStartSize(MinMaxCurve{40.0f});
        glow->SetRateOverTime(MinMaxCurve{0.0f});
        // Created after the glow, so it is the later sibling and must be drawn over the particles.
        Box("Front", *hud, {0, 0}, {100, 50});
        t.Step();
        glow->Emit(3);
        t.Step(2);
    }

    BatchesBackend::Seen seen;
    Canvas* hud = nullptr;
    ParticleSystem* glow = nullptr;
};

TEST_F(CanvasParticlesTest, TheCanvasDrawsItsParticlesBetweenTheElementsBeforeAndAfterThemAndNoCameraDoes)
{
    ASSERT_EQ(seen.textures.size(), 3u) << "behind, the glow, in front";
    const Texture* particleTexture = &render.ParticleTexture();
    EXPECT_NE(seen.textures[0], particleTexture);
    EXPECT_EQ(seen.textures[1], particleTexture);
    // The two boxes share a texture but stay in separate batches, because merging them would put
    // one on the wrong side of the glow.
    EXPECT_EQ(seen.textures[2], seen.textures[0]);
    // Two triangles a quad make 6 indices, so three particles give 18.
    EXPECT_EQ(seen.indexCounts[1], 3 * 6) << "one quad a particle";
    EXPECT_EQ(seen.cameraItems, 0);
}

TEST_F(CanvasParticlesTest, SwitchedOffWithTheCanvasTheyAreDrawnByNothing)
{
    hud->SetEnabled(false);
    t.Step(2);
    EXPECT_TRUE(seen.textures.empty());
    EXPECT_EQ(seen.cameraItems, 0) << "not left to the cameras either";
    EXPECT_TRUE(glow->IsAlive()) << "they live on, unseen";

    hud->SetEnabled(true);
    // The particles emitted in the constructor are still alive, so the third batch returns without
    // another Emit.
    t.Step(2);
    EXPECT_EQ(seen.textures.size(), 3u);
}

TEST_F(CanvasParticlesTest, TakenOutFromUnderTheCanvasTheyAreTheCamerasAgain)
{
    glow->GetTransform().SetParent(nullptr);
    t.Step(2);
    // With the glow gone nothing separates the boxes, so the three batches become one; the
    // particle system turns up as a single camera item instead.
    EXPECT_EQ(seen.textures.size(), 1u) << "the two boxes in one batch";
    EXPECT_EQ(seen.cameraItems, 1);
}

TEST_F(CanvasParticlesTest, UnderAWorldCanvasTheyStayTheCameras)
{
    hud->SetRenderMode(RenderMode::WorldSpace);
    t.Step(2);
    // Exactly one item: the particle system as a whole, not one for each of its three particles.
    EXPECT_EQ(seen.cameraItems, 1);
    for (const Texture* texture : seen.textures)
        EXPECT_NE(texture, &render.ParticleTexture());
}

TEST_F(CanvasParticlesTest, CanvasesCollectingTheirParticlesAgainEveryFrameAllocateNothing)
{
    Canvas& side = MakeCanvas("Side");
    RectTransform& moving = Box("Moving", side, {0, 0}, {50, 50});
    for (const char* name : {"SparkA", "SparkB"})
        Element(name, side, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10})
            .GetGameObject()
            .AddComponent<ParticleSystem>()
            .SetRateOverTime(MinMaxCurve{0.0f});
    // The fixture keeps no pointer to this box, so it is looked up by name under the canvas root.
    RectTransform& behind =
        *scene->FindRoot("Hud")->GetTransform().Find("Behind")->GetGameObject().GetComponent<RectTransform>();
    auto frame = [&](int i)
    {
        // Moved elements have both canvases collected again.
        moving.SetAnchoredPosition({static_cast<float>(i % 7), 0.0f});
        // The periods 7 and 5 make both positions differ from the previous frame's on every call,
        // even at the wrap from 6 to 0 or 4 to 0, so neither canvas can skip its work.
        behind.SetAnchoredPosition({0.0f, static_cast<float>(i % 5)});
        t.Step();
    };
    // Ten warm-up frames run through all the positions of both cycles and let reused buffers reach
    // their size before counting starts.
    for (int i = 0; i < 10; ++i)
        frame(i);
    engine::testing::AllocationCounter counter;
    for (int i = 10; i < 70; ++i)
        frame(i);
    EXPECT_EQ(counter.Count(), 0u);
    // Three batches from the hud and one from the side's box make 4. The sparks have a zero rate
    // and are never told to emit, so they add none.
    EXPECT_EQ(seen.textures.size(), 4u) << "the hud's three, the side's box and sparks";
}

} // namespace
} // namespace uitest
