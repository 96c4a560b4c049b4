#include "engine/core/Event.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace
{
struct Listener
{
    std::vector<int>* trace;
    int id;
    void On(int value) { trace->push_back(id * 100 + value); }
};
} // namespace

TEST(EventTest, RaisesInSubscriptionOrderAndUnsubscribesByObjectAndFunction)
{
    std::vector<int> trace;
    Listener a{&trace, 1}, b{&trace, 2};
    Event<int> e;
    e.Subscribe(&a, &Listener::On);
    e.Subscribe(&b, &Listener::On);
    EventToken token = e.Subscribe([&](int v) { trace.push_back(300 + v); });
    e.Raise(1);
    EXPECT_EQ(trace, (std::vector<int>{101, 201, 301}));
    trace.clear();
    e.Unsubscribe(&a, &Listener::On);
    e.Unsubscribe(token);
    e.Raise(2);
    EXPECT_EQ(trace, (std::vector<int>{202}));
    e.Unsubscribe(&a, &Listener::On); // not subscribed: nothing
    EXPECT_EQ(e.Count(), 1);
}

TEST(EventTest, ChangesDuringARaise)
{
    std::vector<int> trace;
    Event<> e;
    EventToken second;
    // The first handler removes the second and adds a third: the second is skipped at once, the third
    // waits for the next raise.
    e.Subscribe(
        [&]
        {
            trace.push_back(1);
            e.Unsubscribe(second);
            e.Subscribe([&] { trace.push_back(3); });
        });
    second = e.Subscribe([&] { trace.push_back(2); });
    e.Raise();
    EXPECT_EQ(trace, (std::vector<int>{1}));
    trace.clear();
    e.Raise();
    EXPECT_EQ(trace, (std::vector<int>{1, 3}));
}

TEST(EventTest, HandlerRemovingItselfAndRaisingAgainInside)
{
    std::vector<int> trace;
    Event<int> e;
    EventToken self;
    self = e.Subscribe(
        [&](int depth)
        {
            trace.push_back(depth);
            if (depth == 0)
                e.Raise(1); // nested raise sees the handler still subscribed
            e.Unsubscribe(self);
        });
    e.Subscribe([&](int depth) { trace.push_back(10 + depth); });
    e.Raise(0);
    EXPECT_EQ(trace, (std::vector<int>{0, 1, 11, 10}));
    trace.clear();
    e.Raise(5);
    EXPECT_EQ(trace, (std::vector<int>{15}));
}

// Clearing, or dropping every subscription of one object, removes all of them however many stand side by side,
// also from inside a raise.
TEST(EventTest, ClearAndUnsubscribeAllRemoveEveryMatchingSubscription)
{
    std::vector<int> trace;
    Event<int> event;
    for (int i = 0; i < 4; ++i)
        event.Subscribe([&trace, i](int value) { trace.push_back(i * 100 + value); });
    event.Clear();
    EXPECT_EQ(event.Count(), 0);
    event.Raise(1);
    EXPECT_TRUE(trace.empty());

    event.Subscribe([&](int) { event.Clear(); });
    event.Subscribe([&trace](int value) { trace.push_back(value); });
    event.Subscribe([&trace](int value) { trace.push_back(value); });
    event.Raise(2);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(event.Count(), 0);

    Listener first{&trace, 1};
    Listener second{&trace, 2};
    event.Subscribe(&first, &Listener::On);
    event.Subscribe(&first, &Listener::On);
    event.Subscribe(&second, &Listener::On);
    event.Subscribe(&first, &Listener::On);
    event.UnsubscribeAll(&first);
    EXPECT_EQ(event.Count(), 1);
    event.Raise(5);
    EXPECT_EQ(trace, std::vector<int>{205});
}

// Newest first; a handler removed during the raise is skipped at once, one added waits for the next raise.
TEST(EventTest, RaiseLastToFirstCallsTheNewestSubscriptionFirst)
{
    std::vector<int> trace;
    Event<int> e;
    EventToken first = e.Subscribe([&](int v) { trace.push_back(v + 1); });
    e.Subscribe(
        [&](int v)
        {
            trace.push_back(v + 2);
            e.Unsubscribe(first);
            e.Subscribe([&](int w) { trace.push_back(w + 4); });
        });
    e.Subscribe([&](int v) { trace.push_back(v + 3); });
    e.RaiseLastToFirst(10);
    EXPECT_EQ(trace, (std::vector<int>{13, 12}));
    trace.clear();
    e.RaiseLastToFirst(20);
    EXPECT_EQ(trace, (std::vector<int>{24, 23, 22}));
}
