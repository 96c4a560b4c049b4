/*
 * Covers the pools that don't track releases, and the factories that feed them. Two ring pools run
 * through the same parameterized tests behind a small struct of functions, since one makes its
 * items from a factory and the other is given a finished list. Both hand out their slots in turn
 * and start over at the end, whether or not an item is still in use. Separate tests cover the
 * ring's creation callback, a factory that copies without initializing, and a simple first-in,
 * first-out pool.
 */
#include "PoolsFixture.h"
#include "engine/core/Log.h"
#include "game/core/Pools/ChainPool.h"
#include "game/core/Pools/ChainPoolCached.h"
#include "game/core/Pools/ComponentInitializableFactory.h"
#include "game/core/Pools/SceneObjectFactory.h"
#include "game/core/Pools/SimplePool.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Quorvane::Pool
{
namespace
{

// Both ring kinds over the same three items, seen through what the test needs of them.
struct Ring
{
    // Both functions hold a shared pointer to the pool, which keeps it alive as long as the Ring
    // or a copy of it exists.
    std::function<TestPooledItem*()> get;
    std::function<void()> skip;
    // The items in slot order, which the tests compare with what get returns.
    std::vector<TestPooledItem*> items;
};

struct RingKind
{
    std::string name;
    // Must make all its items before returning, because the factory it receives lives no longer
    // than the MakeRing call.
    std::function<Ring(IFactory<TestPooledItem>&, int count)> make;
};

// GoogleTest finds this overload by argument lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const RingKind& c, std::ostream* os)
{
    *os << c.name;
}

class RingPoolsTest : public PoolsFixture, public ::testing::WithParamInterface<RingKind>
{
protected:
    Ring MakeRing(int count)
    {
        ComponentInitializableFactory<TestPooledItem> factory(_template, nullptr);
        return GetParam().make(factory, count);
    }
};

TEST_P(RingPoolsTest, HandsItemsOutInTurn)
{
    Ring ring = MakeRing(3);
    ASSERT_EQ(ring.items.size(), 3u);
    std::vector<TestPooledItem*> handed;
    // Five requests on three slots run past the end once: 0, 1, 2, 0, 1.
    for (int i = 0; i < 5; ++i)
        handed.push_back(ring.get());
    EXPECT_EQ(handed, (std::vector<TestPooledItem*>{ring.items[0], ring.items[1], ring.items[2], ring.items[0],
                                                    ring.items[1]}));
}

TEST_P(RingPoolsTest, IncreasingTheIndexSkipsOne)
{
    Ring ring = MakeRing(3);
    EXPECT_EQ(ring.get(), ring.items[0]);
    // The first get leaves the index at 1 and the skip moves it to 2. After slot 2 is handed out
    // it wraps to 0, and the next skip makes it 1.
    ring.skip();
    EXPECT_EQ(ring.get(), ring.items[2]);
    ring.skip();
    EXPECT_EQ(ring.get(), ring.items[1]);
}

TEST_P(RingPoolsTest, AnEmptyRingHandsOutNothingWithAnError)
{
    Ring ring = MakeRing(0);
    EXPECT_EQ(ring.get(), nullptr);
    // Advancing a ring of no slots has to be harmless. It logs nothing either: the two errors
    // counted below come from the two get calls.
    ring.skip();
    EXPECT_EQ(ring.get(), nullptr);
    EXPECT_EQ(_engine.CountLogs(engine::LogLevel::Error), 2);
    EXPECT_TRUE(_engine.HasLog(engine::LogLevel::Error,
                               "Trying To Get Item From Chain Pool Without Items! Nothing Handed Out"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, RingPoolsTest,
                         ::testing::Values(RingKind{"ChainPool",
                                                    [](IFactory<TestPooledItem>& factory, int count)
                                                    {
                                                        // Shared because a std::function needs a copyable
                                                        // target and two of them use the same pool.
                                                        auto pool = std::make_shared<ChainPool<TestPooledItem>>(count);
                                                        Ring ring;
                                                        // Captures the local ring by reference, which works
                                                        // because the items are made within Initialize,
                                                        // before ring is returned.
                                                        pool->Initialize(factory, [&ring](TestPooledItem& item)
                                                                         { ring.items.push_back(&item); });
                                                        ring.get = [pool] { return pool->GetItem(); };
                                                        ring.skip = [pool] { pool->IncreaseIndex(); };
                                                        return ring;
                                                    }},
                                           RingKind{"ChainPoolCached",
                                                    [](IFactory<TestPooledItem>& factory, int count)
                                                    {
                                                        Ring ring;
                                                        // This kind makes nothing itself, so the items are
                                                        // created here, in the same order in which they are
                                                        // recorded for the tests.
                                                        std::vector<engine::Ref<TestPooledItem>> items;
                                                        for (int i = 0; i < count; ++i)
                                                        {
                                                            ring.items.push_back(&factory.CreateNewItem());
                                                            items.emplace_back(ring.items.back());
                                                        }
                                                        auto pool = std::make_shared<ChainPoolCached<TestPooledItem>>(
                                                            std::move(items));
                                                        ring.get = [pool] { return pool->GetItem(); };
                                                        ring.skip = [pool] { pool->IncreaseIndex(); };
                                                        return ring;
                                                    }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PoolsFixture, AChainPoolMakesAllItsItemsAtOnceInSlotOrder)
{
    ComponentInitializableFactory<TestPooledItem> factory(_template, nullptr);
    ChainPool<TestPooledItem> pool(3);
    EXPECT_EQ(pool.Template(), nullptr);
    std::vector<int> initializedWhenCreated;
    // The factory has already run Initialize when this callback is called, so it sees a count of
    // 1. The stack pool's construct callback comes before Initialize instead.
    pool.Initialize(factory, [&](TestPooledItem& item) { initializedWhenCreated.push_back(item.initializeCalls); });
    EXPECT_EQ(initializedWhenCreated, (std::vector<int>{1, 1, 1}));
    // Items are never taken back or reset.
    TestPooledItem* first = pool.GetItem();
    // With three slots, these two calls finish the round and the next returns the first item
    // again, though it was never released.
    pool.GetItem();
    pool.GetItem();
    EXPECT_EQ(pool.GetItem(), first);
    EXPECT_EQ(first->resetCalls, 0);
}

TEST_F(PoolsFixture, ASceneObjectFactoryCopiesUnderItsParentWithNoSetUp)
{
    // The template has no parent, so its local and world positions agree. The copy keeps the local
    // one under a parent at x = 10, whereas the stack pool keeps the world pose.
    _template->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    SceneObjectFactory<TestPooledItem> factory(_template, _parent);
    TestPooledItem& copy = factory.CreateNewItem();
    EXPECT_NE(&copy, _template);
    EXPECT_EQ(copy.GetTransform().Parent(), _parent);
    EXPECT_EQ(copy.GetTransform().LocalPosition(), engine::Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(copy.initializeCalls, 0);
}

TEST_F(PoolsFixture, ASimplePoolHandsOutNewObjectsFirstInFirstOut)
{
    // No template is passed: the pool makes new objects with the given name under the parent, two
    // of them during Initialize.
    SimplePool<TestPooledItem> pool(_parent, 2, "Pooled");
    pool.Initialize();
    ASSERT_EQ(_parent->ChildCount(), 2);
    TestPooledItem* first = _parent->GetChild(0)->GetGameObject().GetComponent<TestPooledItem>();
    TestPooledItem* second = _parent->GetChild(1)->GetGameObject().GetComponent<TestPooledItem>();
    EXPECT_EQ(_parent->GetChild(0)->GetGameObject().Name(), "Pooled");

    EXPECT_EQ(&pool.GetElement(), first);
    // The returned element joins the back of the queue, behind second. A stack would hand it
    // straight out again; here second comes first.
    pool.ReturnElement(*first);
    EXPECT_EQ(&pool.GetElement(), second);
    EXPECT_EQ(&pool.GetElement(), first);
    TestPooledItem& made = pool.GetElement(); // empty: one more is made
    EXPECT_EQ(_parent->ChildCount(), 3);
    EXPECT_TRUE(made.GetGameObject().ActiveSelf());
}

} // namespace
} // namespace Quorvane::Pool
