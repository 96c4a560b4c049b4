// A tile's opening step is paid at its spend zone as a world opener's is: the workers' spend trips and the
// tutorial's arrows find that zone too.

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/level/Tutorial/Contracts/DetailedArrowsTutorial.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>

namespace
{

using Quorvane::SpendZones::ResourceSpendZone;
using Quorvane::Tutorial::DetailedArrows::DetailedArrowsTutorial;

// Two openers go through the same lookup, one with its zone set and one as created. The result is
// both the return value and the out pointer, so both are checked.
TEST(TileStepSpendZoneTest, ATileOpenerGivesItsSpendZoneAndOneWithoutAZoneGivesNone)
{
    engine::testing::TestEngine engine;
    // The scene is registered with an empty builder, so it holds just the objects made below.
    engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
    engine.LoadScene("Test");
    engine::Scene& scene = *engine->Scenes().ActiveScene();
    auto& zone = scene.CreateGameObject("Zone").AddComponent<ResourceSpendZone>();
    auto& step = scene.CreateGameObject("TileStep").AddComponent<Quorvane::SpendZone::OpenTileBySpendZone>();
    // The reference is set straight into the field, in place of scene data.
    QuorvaneTests::SetField(step, "_spendZone", engine::Ref<ResourceSpendZone>(zone));

    Quorvane::SpendZones::IResourceSpendZone* found = nullptr;
    EXPECT_TRUE(DetailedArrowsTutorial::TryExtractSpendZoneFromTarget(&step, found));
    EXPECT_EQ(found, &zone);

    auto& bare = scene.CreateGameObject("Bare").AddComponent<Quorvane::SpendZone::OpenTileBySpendZone>();
    // `found` still points at the first zone here, so the null check after this call shows that a
    // failed lookup clears it and leaves no stale zone behind.
    EXPECT_FALSE(DetailedArrowsTutorial::TryExtractSpendZoneFromTarget(&bare, found));
    EXPECT_EQ(found, nullptr);
}

} // namespace
