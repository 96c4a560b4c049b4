/*
 * Drives a pool of components through TestPooledItem, whose counters record how often the pool
 * initializes and resets it. A test makes a pool over the fixture's template, takes items with
 * GetItem and gives them back through the item's own Release, whose event is what reaches the
 * pool. The free items behave as a stack, and switching, parenting and the construct callback are
 * options fixed when the pool is made. Later tests cover misuse and lifetimes: double and nested
 * releases, destroyed items, a destroyed pool, a missing template and a missing Initialize.
 */
#include "game/core/Pools/ComponentStackPool.h"

#include "PoolsFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/testing/AllocationCounter.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvane::Pool
{
namespace
{

using Pool = ComponentStackPool<TestPooledItem>;

class ComponentStackPoolTest : public PoolsFixture
{
protected:
    // The pool comes back already initialized, so its first items exist by the time this returns.
    // The null last argument leaves out the construct callback.
    std::unique_ptr<Pool> MakePool(int initialCount, bool withParent = true, bool disableEnableItems = true)
    {
        return Pool::CreateInitializableFast(_template, initialCount, withParent ? _parent : nullptr,
                                             disableEnableItems, nullptr);
    }
};

TEST_F(ComponentStackPoolTest, MakesItsFirstItemsFreeSwitchedOffAndUnderTheParent)
{
    auto pool = MakePool(16);
    EXPECT_EQ(pool->Template(), _template);
    ASSERT_EQ(_parent->ChildCount(), 16);
    for (engine::Transform* child : _parent->Children())
    {
        auto* item = child->GetGameObject().GetComponent<TestPooledItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_NE(item, _template);
        EXPECT_FALSE(child->GetGameObject().ActiveSelf());
        // A ready-made item has had its Initialize but no ResetData; the reset waits until the
        // item is taken.
        EXPECT_EQ(item->initializeCalls, 1);
        EXPECT_EQ(item->resetCalls, 0);
        // Placed under the parent keeping the template's world pose.
        EXPECT_EQ(child->Position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    }

    TestPooledItem& item = pool->GetItem();
    EXPECT_TRUE(item.GetGameObject().ActiveSelf());
    EXPECT_TRUE(item.GetTransform().IsChildOf(*_parent));
    // The item comes from the free stock, so it is reset like a recycled one although nobody has
    // used it yet.
    EXPECT_EQ(item.resetCalls, 1);
    EXPECT_FALSE(item.activeWhenReset); // reset while still switched off
}

TEST_F(ComponentStackPoolTest, ResetsOnlyRecycledItems)
{
    // With a count of 0 the stack is empty and GetItem has to make the item on the spot. That item
    // goes out initialized but not reset, unlike one taken from the ready-made stock.
    auto pool = MakePool(0);
    TestPooledItem& fresh = pool->GetItem();
    EXPECT_EQ(fresh.resetCalls, 0);
    EXPECT_EQ(fresh.initializeCalls, 1);
    EXPECT_TRUE(fresh.GetGameObject().ActiveSelf());

    fresh.Release();
    EXPECT_FALSE(fresh.GetGameObject().ActiveSelf());
    TestPooledItem& again = pool->GetItem();
    EXPECT_EQ(&again, &fresh);
    // The second trip adds a reset and no further Initialize: one Initialize per object, one
    // ResetData per reuse.
    EXPECT_EQ(again.resetCalls, 1);
    EXPECT_EQ(again.initializeCalls, 1);
}

// A pool made empty grows as items are asked for; their returns (a bubble hidden in a steady frame) allocate nothing.
TEST_F(ComponentStackPoolTest, ItemsMadeOnDemandComeBackWithoutAllocating)
{
    // Switching is off, so the measured release covers the event and the pool's own bookkeeping.
    // Even the first return may not allocate, so room for it must exist before the item comes
    // back.
    auto pool = MakePool(0, true, false);
    std::vector<TestPooledItem*> out;
    out.reserve(3);
    for (int i = 0; i < 3; ++i)
        out.push_back(&pool->GetItem());
    for (TestPooledItem* item : out)
        EXPECT_EQ(engine::testing::AllocationsDuring([item] { item->Release(); }), 0u);
}

TEST_F(ComponentStackPoolTest, HandsOutTheLastReleasedFirst)
{
    auto pool = MakePool(0);
    TestPooledItem& a = pool->GetItem();
    TestPooledItem& b = pool->GetItem();
    ASSERT_NE(&a, &b);
    // After these two calls b lies on top of a, so the next two requests give b and then a.
    a.Release();
    b.Release();
    EXPECT_EQ(&pool->GetItem(), &b);
    EXPECT_EQ(&pool->GetItem(), &a);
}

TEST_F(ComponentStackPoolTest, WithoutSwitchingOrParentItemsStayAsTheyAre)
{
    auto pool = MakePool(2, false, false);
    TestPooledItem& item = pool->GetItem();
    EXPECT_TRUE(item.GetGameObject().ActiveSelf());
    EXPECT_EQ(item.GetTransform().Parent(), nullptr);

    engine::Transform& elsewhere = Create("Elsewhere").GetTransform();
    item.GetTransform().SetParent(&elsewhere);
    item.GetTransform().SetPosition({5.0f, 5.0f, 5.0f});
    // Switched off by hand, so that a pool which touched the active state on release or on the
    // next GetItem would show up below.
    item.GetGameObject().SetActive(false);
    item.Release();
    EXPECT_FALSE(item.GetGameObject().ActiveSelf());
    EXPECT_EQ(item.GetTransform().Parent(), &elsewhere);
    EXPECT_EQ(item.GetTransform().Position(), engine::Vector3(5.0f, 5.0f, 5.0f));

    EXPECT_EQ(&pool->GetItem(), &item);
    EXPECT_FALSE(item.GetGameObject().ActiveSelf()); // never switched on by the pool
}

TEST_F(ComponentStackPoolTest, ReturnsItemsUnderTheParentKeepingTheirWorldPose)
{
    auto pool = MakePool(0);
    TestPooledItem& item = pool->GetItem();
    engine::Transform& holder = Create("Holder").GetTransform();
    item.GetTransform().SetParent(&holder);
    // The pool's parent stands at x = 10. Keeping the world pose leaves the item at x = -4 after
    // the return; keeping its local position would move it to x = 6.
    item.GetTransform().SetPosition({-4.0f, 1.0f, 0.0f});
    item.Release();
    EXPECT_EQ(item.GetTransform().Parent(), _parent);
    EXPECT_EQ(item.GetTransform().Position(), engine::Vector3(-4.0f, 1.0f, 0.0f));
}

TEST_F(ComponentStackPoolTest, IgnoresASecondReleaseOfAFreeItem)
{
    auto pool = MakePool(0);
    TestPooledItem& item = pool->GetItem();
    item.Release();
    item.Release();
    EXPECT_EQ(_engine.CountLogs(engine::LogLevel::Warning), 1) << _engine.DumpLogs();
    EXPECT_TRUE(_engine.HasLog(engine::LogLevel::Warning,
                               "Item 'Item' Is Released To Its Pool Again While Already Free! Release Ignored"));

    // Had the second release been stored, both calls would return the same object. Instead the
    // first takes the one free entry and the second finds the stack empty and makes a new item.
    TestPooledItem& first = pool->GetItem();
    TestPooledItem& second = pool->GetItem();
    EXPECT_EQ(&first, &item);
    EXPECT_NE(&second, &item); // never handed to two users
}

TEST_F(ComponentStackPoolTest, AReleaseFromTheItemsOwnDisableIsCaught)
{
    // Releases its item when switched off. The pool switches an item off while taking it back, so
    // this calls Release again from inside the first one.
    struct ReleasingOnDisable final : engine::Component
    {
        TestPooledItem* item = nullptr;
        void OnDisable() override
        {
            // Copies start with a null item, so nothing is released until the test points the
            // component at its item.
            if (item)
                item->Release();
        }
    };
    _engine->Components().Register<ReleasingOnDisable>("ReleasingOnDisable");
    // Added to the template before the pool is made, so the copy handed out below carries the
    // component too.
    _template->GetGameObject().AddComponent<ReleasingOnDisable>();
    auto pool = MakePool(0);
    TestPooledItem& item = pool->GetItem();
    item.GetComponent<ReleasingOnDisable>()->item = &item;

    item.Release();
    // The nested release must leave one free entry: this call uses it up, and the next has to
    // return another object.
    EXPECT_EQ(&pool->GetItem(), &item);
    EXPECT_NE(&pool->GetItem(), &item);
}

TEST_F(ComponentStackPoolTest, RunsTheConstructCallbackBeforeEachCopysInitialize)
{
    std::vector<std::string> calls;
    _template->onInitialize = nullptr;
    auto pool =
        Pool::CreateInitializableFast(_template, 2, _parent, true,
                                      [&](TestPooledItem& item)
                                      {
                                          calls.push_back("construct");
                                          // The hook is put on the copy inside the construct
                                          // callback, so "initialize" can be recorded only if that
                                          // callback ran before Initialize.
                                          item.onInitialize = [&](TestPooledItem&) { calls.push_back("initialize"); };
                                      });
    EXPECT_EQ(calls, (std::vector<std::string>{"construct", "initialize", "construct", "initialize"}));
    // Two of these come from the free stock and add no calls; the third is made new and adds two,
    // so 4 + 2 = 6.
    pool->GetItem();
    pool->GetItem();
    pool->GetItem();
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(ComponentStackPoolTest, SkipsFreeItemsDestroyedMeanwhile)
{
    auto pool = MakePool(1);
    engine::GameObject& doomed = _parent->GetChild(0)->GetGameObject();
    engine::Object::Destroy(doomed);
    // The step lets the destruction take effect, leaving the pool with a free entry whose object
    // is gone.
    _engine.Step();
    TestPooledItem& item = pool->GetItem();
    EXPECT_EQ(item.resetCalls, 0); // a new one
    EXPECT_EQ(_parent->ChildCount(), 1);
}

TEST_F(ComponentStackPoolTest, ItemsOutlivingTheirPoolReleaseSafely)
{
    auto pool = MakePool(0);
    TestPooledItem& item = pool->GetItem();
    // Items live in the scene and do not die with the pool, so the reference stays valid. With no
    // pool left to take the item back, its release leaves it switched on.
    pool.reset();
    item.Release();
    EXPECT_TRUE(item.GetGameObject().ActiveSelf());
}

TEST_F(ComponentStackPoolTest, AMissingTemplateIsASetUpError)
{
    // One item is asked for up front, so the missing template shows while the pool is being made,
    // as a log entry and an exception.
    EXPECT_THROW(Pool::CreateInitializableFast(nullptr, 1, _parent, true, nullptr), std::logic_error);
    EXPECT_TRUE(_engine.HasLog(engine::LogLevel::Error, "Can't Create Pooled Item: Its Template Is Missing!"));
}

TEST_F(ComponentStackPoolTest, GettingFromAPoolNeverInitializedIsASetUpError)
{
    // Built through the constructor alone, without the Initialize step that fills the pool.
    // GetItem reports this once in the log and throws.
    Pool pool(_template, 4, _parent, true);
    EXPECT_THROW(pool.GetItem(), std::logic_error);
    EXPECT_EQ(_engine.CountLogs(engine::LogLevel::Error), 1);
}

TEST_F(ComponentStackPoolTest, DefaultsToSixteenSwitchedItemsWithNoParent)
{
    Pool pool;
    EXPECT_EQ(pool.Template(), nullptr);
    pool.Initialize(std::make_unique<ComponentInitializableFactory<TestPooledItem>>(_template, nullptr));
    // Without a parent the copies are scene roots, so the whole scene is searched. The template
    // carries the same component and is left out by its address.
    int copies = 0;
    for (const auto& object : _engine->Scenes().ActiveScene()->AllGameObjects())
        if (object->GetComponent<TestPooledItem>() && object.get() != &_template->GetGameObject())
        {
            ++copies;
            EXPECT_FALSE(object->ActiveSelf());
            EXPECT_EQ(object->GetTransform().Parent(), nullptr);
        }
    EXPECT_EQ(copies, 16);
}

} // namespace
} // namespace Quorvane::Pool
