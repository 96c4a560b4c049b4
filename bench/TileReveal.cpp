// A tile of 400 pieces revealing: the tile's reveal stepping every piece per frame (through the engine's frame),
// against a plain loop updating copies of the same tweens, over the same transforms, directly. Pieces run for
// far longer than a measurement, so that every frame moves all 400.

#include "BenchRatio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/registration/EngineTypes.h"
#include "engine/testing/TestEngine.h"
#include "game/core/Animations/Contracts/UberTransformLocalAnimation.h"
#include "game/economy/Tiles/Animations/SimpleTransformAnimation.h"
#include "game/economy/Tiles/Animations/SimpleTransformAnimationSetup.h"
#include "game/economy/Tiles/Animations/TileOpenAnimation.h"
#include "game/economy/Tiles/Animations/TileRestoreAnimation.h"
#include "game/economy/Tiles/WorldTile.h"

#include <string_view>
#include <vector>

namespace
{

using namespace engine;
using Quorvane::Helpers::UberTransformLocalAnimation;
using Quorvane::Tiles::WorldTile;
using Quorvane::Tiles::Animations::SimpleTransformAnimationSetup;
using Quorvane::Tiles::Animations::TileRestoreAnimation;

constexpr int Pieces = 400;
constexpr float FrameTime = 1.0f / 60.0f;
// Frames in one timed turn. Both sides must advance by this same number, because steps counts the
// frames once for the two of them.
constexpr int Chunk = 30;

// Writes a field through the object's reflection, with no setter needed. TValue is deduced from
// the argument and must be the field's exact type: 0.0f reaches a float field, a plain 0 would
// not. A name or type that matches nothing leaves the object unchanged and reports no error.
template <class TObject, class TValue> void Set(TObject& object, std::string_view name, TValue value)
{
    struct Setter final : FieldVisitor
    {
        std::string_view name;
        const TValue* value;
        void Visit(std::string_view fieldName, const FieldType& type, void* field) override
        {
            // The field arrives as an untyped pointer, so the type descriptor's address is
            // compared before the copy.
            if (fieldName == name && &type == &FieldTypeOf<TValue>())
                type.copy(field, value);
        }
    } setter;
    setter.name = name;
    setter.value = &value;
    object.Reflect(setter);
}

// The library may call this several times while it settles the iteration count. Each call builds
// its own engine, scene and copies, outside the timed parts.
void BM_TileReveal(benchmark::State& state)
{
    testing::TestEngine engine;
    RegisterEngineTypes(engine->Components());
    engine->Scenes().RegisterScene("Bench", [](Scene&) {});
    engine.LoadScene("Bench");
    engine.SetFrameTime(FrameTime);
    Scene& scene = *engine->Scenes().ActiveScene();

    // Four setups of 100 pieces in a 20 x 20 field, each rising, turning and growing.
    std::vector<Ref<SimpleTransformAnimationSetup>> setups;
    for (int s = 0; s < 4; ++s)
    {
        GameObject& root = scene.CreateGameObject("Setup");
        for (int i = 0; i < Pieces / 4; ++i)
        {
            // Numbers the pieces across all setups: s = 2, i = 5 gives n = 205, placed at x = 5, z
            // = 10.
            const int n = s * (Pieces / 4) + i;
            GameObject& piece = scene.CreateGameObject("Piece", &root.GetTransform());
            piece.GetTransform().SetLocalPosition(
                Vector3{static_cast<float>(n % 20), 0.0f, static_cast<float>(n / 20)});
        }
        auto& setup = root.AddComponent<SimpleTransformAnimationSetup>();
        // A million seconds is 60 million frames at this frame time.
        Set(setup, "_animationTime", 1.0e6f);
        Set(setup, "_addToStartPosition", Vector3{0.0f, -2.0f, 0.0f});
        Set(setup, "_addToStartRotation", Vector3{0.0f, 90.0f, 0.0f});
        Set(setup, "_startScaleMultiplyer", Vector3{0.2f, 0.2f, 0.2f});
        setups.emplace_back(setup);
    }
    GameObject& tileObject = scene.CreateGameObject("Tile");
    auto& reveal = tileObject.AddComponent<TileRestoreAnimation>();
    Set(reveal, "_simpleTransformAnimations", setups);
    Set(reveal, "_additionalDelayBetweenAnimations", 0.0f);
    Set(reveal, "_timeToDisableCollider", 1.0e6f);
    auto& tile = tileObject.AddComponent<WorldTile>();
    // Set compares exact types, so the reference is converted to the base type here; a Ref to
    // TileRestoreAnimation would be a different TValue.
    Set(tile, "_openAnimation", Ref<Quorvane::Tiles::Animations::TileOpenAnimation>(reveal));
    tile.Initialize();
    tile.Open();

    // The same tweens, copied, stepped by hand.
    std::vector<UberTransformLocalAnimation> raw;
    raw.reserve(Pieces);
    for (const auto& setup : setups)
        for (const auto& animation : setup->AllTransformAnimations())
        {
            raw.push_back(animation->Animation().CreateCopy());
            // Cleared before the start, so that no handler carried over by the copy runs in the
            // raw loop.
            raw.back().ClearEvents();
            raw.back().StartAnimation();
        }

    bench::SplitTimer timer;
    long steps = 0;
    for (auto _ : state)
    {
        timer.Ours([&] { engine.Step(Chunk); });
        timer.Raw(
            [&]
            {
                // Frames outside, tweens inside: every frame passes over the whole set, 12,000
                // updates a turn for 400 tweens. Swapping the loops would update one tween 30
                // times in a row and flatter the baseline's memory access.
                for (int k = 0; k < Chunk; ++k)
                    for (UberTransformLocalAnimation& tween : raw)
                        tween.Update(FrameTime);
            });
        steps += Chunk;
    }
    timer.Report(state, steps);
    // Read after the last turn, so it shows what the reveal still counts as active once measuring
    // ends.
    state.counters["revealing"] = reveal.ActiveAnimationsCount();
}

BENCHMARK(BM_TileReveal)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("TileReveal (400 pieces revealing)", "BM_TileReveal", 1.3);
    benchmark::Shutdown();
    return 0;
}
