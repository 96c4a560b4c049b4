// Steady frames of a reveal and of a construction allocate nothing once they have started, also in the frames in
// which a construction group starts.

#include "engine/testing/AllocationCounter.h"
#include "game/economy/Building/BuildingConstructionAnimation.h"
#include "tests/game/economy/Tiles/TileFixture.h"

namespace QuorvaneTests
{
namespace
{

TEST_F(TileTest, RevealAndConstructionFramesAllocateNothingOnceStarted)
{
    TileBuilder b = Build();
    SetupOptions options;
    options.animationTime = 2.0f;
    options.addToStartRotation = {0.0f, 90.0f, 0.0f};
    options.startScaleMultiplyer = {0.2f, 0.2f, 0.2f};
    std::vector<engine::Vector3> spots;
    for (int i = 0; i < 40; ++i)
        spots.push_back(engine::Vector3{static_cast<float>(i % 8), 0.0f, static_cast<float>(i / 8)});
    auto& setup = b.Setup("Ground", spots, options);
    auto tile = b.MakeTile({&setup});
    tile.tile->Initialize();

    engine::GameObject& site = Scene().CreateGameObject("Site");
    for (int g = 0; g < 3; ++g)
        b.Setup("Group" + std::to_string(g), {{0.0f, static_cast<float>(g), 0.0f}, {1.0f, 0.0f, 0.0f}}, options)
            .GetTransform()
            .SetParent(&site.GetTransform());
    auto& construction = site.AddComponent<Quorvane::Buildings::BuildingConstructionAnimation>();
    construction.SetTotalConstructionTime(0.6f);
    construction.Initialize();

    tile.tile->Open();
    construction.PlayAnimation();
    engine.Step(2);
    // 0.1 to 0.75 s: the later construction groups start at 0.3 and 0.6 s; the colliders' switch-off at 1 s is
    // a one-off and lies outside.
    const std::size_t allocations = engine::testing::AllocationsDuring([&] { engine.Step(13); });
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(construction.StartedGroupsCount(), 3);
    EXPECT_TRUE(tile.reveal->AnimationStarted());
}

} // namespace
} // namespace QuorvaneTests
