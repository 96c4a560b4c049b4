// The tile step: paid, it reveals its tile, drops the zone's paid counts and queues the tile's look points; its
// group saves it; at the next load the tile stands open at once, without sound or camera.

#include "game/core/Camera/LocalFOVData.h"
#include "game/economy/Tiles/CameraLookPoint.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/level/Progression/Contracts/ObjectProgressionData.h"
#include "tests/game/economy/Tiles/LevelOf.h"
#include "tests/game/economy/support/EconomyWorld.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::SpendZone::OpenTileBySpendZone;
using Quorvane::Tiles::CameraLookPoint;

// Builds one level whose progression holds a single tile step, then drives that step through the
// zone's completion event, through CompleteTarget, or through a second load. BuildLevel must run
// before the scene pointers are used, and again after Restart. Whatever a test wants to find
// loaded has to be saved before BuildLevel, which loads and activates the progression itself.
class OpenTileTest : public EconomyWorldTest
{
protected:
    OpenTileTest()
    {
        // This name prefixes both saved keys the tests read, "tile_spzone_Wood" and "tile_opened".
        // It stays the same across Restart, so the second load finds what the first run saved.
        SetField(unique, "_uniqueName", std::string("tile"));
        Start();
    }

    // The scene as its bootstrap leaves it: the progression loaded and its first step active.
    void BuildLevel(bool showPoints = true)
    {
        MakeLevelServices(Scene(), highlighter);
        TileBuilder b(Scene());
        SetupOptions options;
        options.animationTime = 0.5f;
        setup = &b.Setup("Row", {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, options);
        tile = b.MakeTile({setup});
        zone = MakeSpendZone({{&wood, 2}}, false);
        step = &Scene().CreateGameObject("TileStep").AddComponent<OpenTileBySpendZone>();
        Quorvane::Progression::ObjectProgressionData data;
        SetField(data, "_uniqueObjectData", engine::Ref<Quorvane::Core::SaveLoad::UniqueObjectData>(unique));
        SetField(*step, "_objectProgressionData", data);
        SetField(*step, "_spendZone", engine::Ref<ResourceSpendZone>(*zone.zone));
        SetField(*step, "_tileToOpen", engine::Ref<WorldTile>(*tile.tile));
        SetField(*step, "_cameraShowPointsInTile", showPoints);
        // Three slots but two transforms: i = 0 fills slot 0 at x = 5, i = 1 fills slot 2 at x =
        // 10, and slot 1 stays empty.
        std::vector<CameraLookPoint> points(3);
        for (int i = 0; i < 2; ++i)
        {
            auto& point = Scene().CreateGameObject("Look" + std::to_string(i));
            point.GetTransform().SetPosition(engine::Vector3{5.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
            points[static_cast<std::size_t>(i * 2)].Point = engine::Ref<engine::Transform>(point.GetTransform());
        }
        points[0].AdditionalShowTime = 0.5f;
        points[2].AdditionalShowTime = 1.5f;
        points[2].CustomFov = engine::Ref<Quorvane::CameraStuff::LocalFOVData>(fov);
        SetField(*step, "_points", points); // the middle point has no transform
        // The step's fields have to be set by now, because MakeProgression initialises the
        // progression, which sets up every step and loads its data.
        progression = &MakeProgression(Scene(), {step}, *creator, *saveLoad);
        progression->LoadAndActivateProgression();
    }

    // Scenes refer to these two through Ref, so they live in the fixture and outlast each scene
    // built on them.
    Quorvane::Core::SaveLoad::UniqueObjectData unique;
    Quorvane::CameraStuff::LocalFOVData fov;
    // Non-owning pointers into the current scene, replaced by each BuildLevel.
    RecordingHighlighter* highlighter = nullptr;
    SimpleTransformAnimationSetup* setup = nullptr;
    TileBuilder::Tile tile;
    SpendZoneParts zone;
    OpenTileBySpendZone* step = nullptr;
    Quorvane::Progression::LevelProgression* progression = nullptr;
};

TEST_F(OpenTileTest, APaidZoneRevealsTheTileDropsThePaidCountsQueuesTheLookPointsAndCompletes)
{
    // One of the two wood counts as paid beforehand. Without this entry the later check for -1
    // would pass even if nothing had been removed.
    SceneScope().SaveInt("tile_spzone_Wood", 1);
    BuildLevel();
    ASSERT_EQ(progression->CurrentTarget(), step);
    EXPECT_FALSE(tile.targets[0]->on);
    EXPECT_EQ(EnabledCount(tile.colliders), 2);
    int completed = 0;
    step->Completed.Subscribe([&](Quorvane::Level::Progression::ProgressTarget&) { ++completed; });

    // Raised by hand, with no payer and no frame stepped, so the checks up to the step below cover
    // what happens inside the event itself.
    zone.zone->AllResourcesSpent.Raise(*zone.zone);

    EXPECT_TRUE(step->IsOpened());
    EXPECT_EQ(SceneScope().GetInt("tile_spzone_Wood", -1), -1) << "the paid counts are removed";
    EXPECT_TRUE(SceneScope().GetBool("tile_opened", false)) << "saved by the group's rule";
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(highlighter->requests.size(), 2u) << "points without a transform are skipped";
    EXPECT_FLOAT_EQ(highlighter->requests[0].position.x, 5.0f);
    EXPECT_FLOAT_EQ(highlighter->requests[0].additionalShowTime, 0.5f);
    EXPECT_FALSE(highlighter->requests[0].hasFov);
    // x = 10 belongs to slot 2, which shows that the empty slot leaves no gap and the order is
    // kept.
    EXPECT_FLOAT_EQ(highlighter->requests[1].position.x, 10.0f);
    EXPECT_FLOAT_EQ(highlighter->requests[1].additionalShowTime, 1.5f);
    EXPECT_TRUE(highlighter->requests[1].hasFov);
    for (const auto& request : highlighter->requests)
        EXPECT_FLOAT_EQ(request.speedMultiplier, 1.0f);
    EXPECT_TRUE(tile.reveal->AnimationStarted());

    // One second outlasts the reveal built with an animationTime of 0.5; only then are the targets
    // on and both colliders off.
    engine->StepSeconds(1.0);
    EXPECT_TRUE(tile.targets[0]->on);
    EXPECT_TRUE(tile.targets[1]->on);
    EXPECT_EQ(EnabledCount(tile.colliders), 0);
}

TEST_F(OpenTileTest, WithoutItsSwitchTheStepShowsNoLookPoints)
{
    // The points are still filled in, so an empty request list comes from the switch alone.
    BuildLevel(false);
    step->CompleteTarget();
    EXPECT_TRUE(step->IsOpened());
    EXPECT_TRUE(highlighter->requests.empty());
}

TEST_F(OpenTileTest, AtTheNextLoadTheTileStandsOpenAtItsEndPosesWithoutCameraOrReveal)
{
    BuildLevel();
    // No frame runs between this and Restart, so the end poses checked below cannot come from a
    // finished animation.
    step->CompleteTarget();
    Restart();
    BuildLevel();

    EXPECT_TRUE(step->IsOpened());
    // This is the highlighter made by the second BuildLevel; requests from the first run went to
    // the earlier one.
    EXPECT_TRUE(highlighter->requests.empty()) << "no camera moves at a load";
    EXPECT_FALSE(tile.reveal->AnimationStarted());
    EXPECT_FALSE(tile.reveal->Enabled());
    EXPECT_EQ(EnabledCount(tile.colliders), 0);
    for (int i = 0; i < 2; ++i)
    {
        const engine::Transform& piece = *setup->GetTransform().GetChild(i);
        EXPECT_NEAR(piece.LocalPosition().y, 0.0f, 1e-5f) << "piece " << i << " at its end pose";
        EXPECT_TRUE(piece.GetGameObject().ActiveSelf());
    }
    // Once per piece (each end counts as the last) and once more; the targets tolerate the repeats.
    EXPECT_TRUE(tile.targets[0]->on);
    // Two pieces give 2 + 1 = 3, so changing the number of pieces in "Row" changes this count.
    EXPECT_EQ(tile.targets[0]->enables, 3);
    EXPECT_EQ(tile.targets[1]->enables, 3);
}

} // namespace
} // namespace QuorvaneTests
