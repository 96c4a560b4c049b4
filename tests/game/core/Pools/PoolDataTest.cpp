#include "game/core/Pools/PoolData.h"

#include "PoolsFixture.h"
#include "engine/serialize/FieldType.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quorvane::Core::Pools
{
namespace
{
enum class TestPoolKind
{
    Small = 0,
    Large = 1,
};
} // namespace
} // namespace Quorvane::Core::Pools

template <> struct engine::EnumNames<Quorvane::Core::Pools::TestPoolKind>
{
    static constexpr std::array values{engine::EnumValue{"Small", 0}, engine::EnumValue{"Large", 1}};
};

namespace Quorvane::Core::Pools
{
namespace
{

struct FieldRecorder final : engine::FieldVisitor
{
    std::vector<std::string> names;
    std::vector<engine::FieldKind> kinds;
    void Visit(std::string_view name, const engine::FieldType& type, void*) override
    {
        names.emplace_back(name);
        kinds.push_back(type.kind);
    }
};

TEST(PoolData, ListsItsFieldsForContentInOrder)
{
    PoolData<TestPoolKind, TestPooledItem> data;
    EXPECT_EQ(data.StartCount, 0);
    EXPECT_EQ(data.Type, TestPoolKind::Small);
    EXPECT_EQ(data.Template.Get(), nullptr);

    FieldRecorder recorder;
    data.Reflect(recorder);
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"_fancyName", "StartCount", "Type", "Template"}));
    EXPECT_EQ(recorder.kinds, (std::vector<engine::FieldKind>{engine::FieldKind::String, engine::FieldKind::Int,
                                                              engine::FieldKind::Enum, engine::FieldKind::Ref}));
    // Data assets hold lists of them.
    using PoolDataList = std::vector<PoolData<TestPoolKind, TestPooledItem>>;
    EXPECT_EQ(engine::FieldTypeOf<PoolDataList>().element->kind, engine::FieldKind::Struct);
}

} // namespace
} // namespace Quorvane::Core::Pools
