/*
 * Checks how a pool description is read from JSON content into PoolData. A small component holds a
 * list of them and passes the list to the field visitor; a scene text built around that component
 * is then loaded by a test engine. The test compares filled and left-out fields, a reference to
 * another object in the scene, and the error raised for an unknown field.
 */
#include "game/core/Pools/PoolData.h"

#include "PoolsFixture.h"
#include "engine/core/Scene.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/FieldType.h"
#include "engine/testing/TestEngine.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quorvane::Pool
{
namespace
{
// Small is what an untouched field holds, so content that says Large proves the value was really
// read.
enum class TestPoolKind
{
    Small = 0,
    Large = 1,
};
} // namespace
} // namespace Quorvane::Pool

// Content spells the enum by these names. The specialization has to come before the first use that
// needs it, and outside Quorvane::Pool because the primary template belongs to the engine
// namespace.
template <> struct engine::EnumNames<Quorvane::Pool::TestPoolKind>
{
    static constexpr std::array values{engine::EnumValue{"Small", 0}, engine::EnumValue{"Large", 1}};
};

namespace Quorvane::Pool
{
namespace
{

// Holds a list of pools as a pooled creator's data asset does.
class PoolsHolder final : public engine::Component
{
public:
    std::vector<PoolData<TestPoolKind, TestPooledItem>> _pools;
    void Reflect(engine::FieldVisitor& visitor) override
    {
        Component::Reflect(visitor);
        visitor("_pools", _pools);
    }
};

// The argument is pasted in unchanged and must be a JSON array. The first object's id "item" is
// what a pool's Template refers to.
std::string SceneWithPools(const std::string& pools)
{
    return R"({"objects": [{"name": "Item", "id": "item", "components": [{"type": "TestPooledItem"}]},
        {"name": "Pools", "components": [{"type": "PoolsHolder", "fields": {"_pools": )" +
           pools + "}}]}]}";
}

TEST(PoolData, ListsItsFieldsForContentInOrder)
{
    PoolData<TestPoolKind, TestPooledItem> data;
    EXPECT_EQ(data.StartCount, 0);
    EXPECT_EQ(data.Type, TestPoolKind::Small);
    EXPECT_EQ(data.Template.Get(), nullptr);

    engine::testing::TestEngine engine;
    // The scene text names both components by these strings, so they are registered before it is
    // loaded.
    engine->Components().Register<TestPooledItem>("TestPooledItem");
    engine->Components().Register<PoolsHolder>("PoolsHolder");

    // Content sets every field of each pool in a list; what it leaves out keeps its default.
    engine::Scene& scene = engine.LoadSceneFromJson(SceneWithPools(
        R"([{"_fancyName": "Crates", "StartCount": 3, "Type": "Large", "Template": {"ref": "item"}}, {"StartCount": 1}])"));
    const auto& pools = scene.FindRoot("Pools")->GetComponent<PoolsHolder>()->_pools;
    ASSERT_EQ(pools.size(), 2u);
    EXPECT_EQ(pools[0]._fancyName, "Crates");
    EXPECT_EQ(pools[0].StartCount, 3);
    EXPECT_EQ(pools[0].Type, TestPoolKind::Large);
    EXPECT_EQ(pools[0].Template.Get(), scene.FindRoot("Item")->GetComponent<TestPooledItem>());
    // The second pool gives only StartCount; the other three fields must show their defaults and
    // nothing from the pool before it.
    EXPECT_EQ(pools[1]._fancyName, "");
    EXPECT_EQ(pools[1].StartCount, 1);
    EXPECT_EQ(pools[1].Type, TestPoolKind::Small);
    EXPECT_EQ(pools[1].Template.Get(), nullptr);

    // A designer who misspells one is shown the fields in their order.
    try
    {
        engine.LoadSceneFromJson(SceneWithPools(R"([{"StartCuont": 2}])"), "Misspelt", "Misspelt.json");
        ADD_FAILURE() << "the misspelt field was read";
    }
    catch (const engine::ContentError& e)
    {
        // The path leads from the component through the list and its index to the misspelt name,
        // so the place can be found in a long asset.
        EXPECT_EQ(e.Field(), "PoolsHolder._pools[0].StartCuont");
        EXPECT_EQ(e.Problem(), "unknown field (fields: _fancyName, StartCount, Type, Template)");
    }
}

} // namespace
} // namespace Quorvane::Pool
