// The main city's worker struck down beside a rock, from content: whichever side the blow comes from and
// wherever the rock stands, his body lies on the ground beside it, never inside it nor under the ground.

#include "ContentFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vec.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Renderer.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/Contracts/AttackData.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{
using namespace Quorvane;

// The height of the city's ground. [Units: wu]
constexpr float PlateTop = 0.0f;

struct FallCase
{
    const char* name;
    // Where the blow comes from and where the rock stands, in the worker's own space (x to his right, z ahead).
    engine::Vector3 blowFrom;
    engine::Vector3 rockAt;
};

class FallenBodiesTest : public ContentFixture, public ::testing::WithParamInterface<FallCase>
{
protected:
    FallenBodiesTest()
    {
        t.LoadScene("MainCity");
        t.StepSeconds(0.5);
        worker = &On<Characters::Character>("Worker");
    }

    Characters::Character* worker = nullptr;
};

TEST_P(FallenBodiesTest, TheBodyLiesOnTheGroundBesideTheRock)
{
    const FallCase& fall = GetParam();
    engine::GameObject& rock = t->Scenes().ActiveScene()->CreateGameObject("Rock");
    rock.SetLayer(engine::LayerMask::NameToLayer("Static"));
    const engine::Vector3 rockCentre = worker->TransformPoint(fall.rockAt) + engine::Vector3{0.0f, 0.6f, 0.0f};
    rock.GetTransform().SetPosition(rockCentre);
    rock.AddComponent<engine::BoxCollider>().SetSize({1.0f, 1.2f, 1.0f});
    t.Step();

    worker->Health().ApplyDamage(100000, worker->TransformPoint(fall.blowFrom), Combat::Weapons::AttackData::Default());
    ASSERT_FALSE(worker->Health().IsAlive());
    t.StepSeconds(2.0);

    // The rock's box, a little smaller: a part's box may touch its faces, not reach inside.
    const engine::Bounds inside{rockCentre, {0.6f, 0.8f, 0.6f}};
    std::vector<engine::Renderer*> parts;
    worker->GetGameObject().GetComponentsInChildren(parts);
    ASSERT_FALSE(parts.empty());
    float lowest = 1e9f, highest = -1e9f;
    for (const engine::Renderer* part : parts)
    {
        const engine::Bounds bounds = part->WorldBounds();
        EXPECT_FALSE(bounds.Intersects(inside)) << part->GetGameObject().Name() << " lies inside the rock";
        lowest = std::min(lowest, bounds.Min().y);
        highest = std::max(highest, bounds.Max().y);
    }
    EXPECT_GT(lowest, PlateTop - 0.02f) << "a part lies under the ground";
    EXPECT_LT(highest, PlateTop + 1.0f) << "the body lies down";
}

INSTANTIATE_TEST_SUITE_P(Sides, FallenBodiesTest,
                         ::testing::Values(FallCase{"RockAheadBlowFromAhead", {0, 1, 2}, {0, 0, 1.1f}},
                                           FallCase{"RockBehindBlowFromAhead", {0, 1, 2}, {0, 0, -1.1f}},
                                           FallCase{"RockLeftBlowFromTheLeft", {-2, 1, 0}, {-1.1f, 0, 0}},
                                           FallCase{"RockRightBlowFromTheRight", {2, 1, 0}, {1.1f, 0, 0}},
                                           FallCase{"RockAheadBlowFromBehind", {0, 1, -2}, {0, 0, 1.1f}}),
                         [](const ::testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace QuorvaneTests
