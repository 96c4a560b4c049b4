/*
 * Pins down how NonAllocEvent orders its calls and what happens when handlers change the
 * subscriber list during a raise. Listeners write their name and the raised value into a shared
 * journal, so a test compares one list to see who was called, in which order and how often. A
 * listener can also run a function while it is being called, which is how tests add, remove or
 * clear subscribers in the middle of a raise. The remaining tests cover the kinds of callback, the
 * matching of receivers on removal and adding without allocation.
 */
#include "engine/testing/AllocationCounter.h"
#include "game/core/Events/NonAllocEvent.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Quorvane::Helpers::Action;
using Quorvane::Helpers::NonAllocEvent;

namespace
{

// A subscriber that records its calls and can run something while it is called.
struct Listener
{
    std::string name;
    // Borrowed: the journal has to outlive the listener.
    std::vector<std::string>* journal;
    // May be empty, in which case the listener just records.
    std::function<void()> during;

    void OnRaised(int value)
    {
        // Recorded before during runs, so the entry is there whatever the function does to the
        // event.
        journal->push_back(name + std::to_string(value));
        if (during)
            during();
    }
    void OnPlain() { journal->push_back(name); }
};

class NonAllocEventTest : public ::testing::Test
{
protected:
    Listener& Make(const std::string& name)
    {
        // Held by pointer so that a listener keeps its address when the vector grows; the
        // references handed out here, and the receivers bound to the event, depend on that.
        listeners.push_back(std::make_unique<Listener>(Listener{name, &journal, {}}));
        return *listeners.back();
    }
    void Add(Listener& l) { event.Add<&Listener::OnRaised>(l); }
    void Remove(Listener& l) { event.Remove<&Listener::OnRaised>(l); }

    NonAllocEvent<int> event;
    std::vector<std::string> journal;
    std::vector<std::unique_ptr<Listener>> listeners;
};

TEST_F(NonAllocEventTest, RaisesFromTheLastSubscriberToTheFirst)
{
    Listener& a = Make("A");
    Listener& b = Make("B");
    Listener& c = Make("C");
    event.Invoke(1); // nobody listens yet
    EXPECT_TRUE(journal.empty());
    Add(a);
    Add(b);
    Add(c);
    event.Invoke(1);
    // The list is walked from its end, so the last added is called first.
    EXPECT_EQ(journal, (std::vector<std::string>{"C1", "B1", "A1"}));
    EXPECT_EQ(event.SubscribersCount(), 3);
}

TEST_F(NonAllocEventTest, ACallbackAddedTwiceIsCalledTwiceAndRemovedOnceAtATime)
{
    Listener& a = Make("A");
    Listener& b = Make("B");
    Add(a);
    Add(b);
    Add(a);
    event.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A1", "B1", "A1"}));
    journal.clear();
    // Leaves B, A in the list, which raises as A2, B2. Taking the later entry away would leave A,
    // B and raise as B2, A2.
    Remove(a); // the earliest added
    event.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"A2", "B2"}));
    // Removing a callback that was never added changes nothing.
    Remove(Make("Stranger"));
    EXPECT_EQ(event.SubscribersCount(), 2);
}

TEST_F(NonAllocEventTest, ACallbackThatRemovesItselfLeavesTheOthersCalledOnce)
{
    Listener& a = Make("A");
    Listener& b = Make("B");
    Listener& c = Make("C");
    // When B removes itself, only entries behind it move, and the backward walk has passed those
    // already. A keeps its place and is neither skipped nor called twice.
    b.during = [&] { Remove(b); };
    Add(a);
    Add(b);
    Add(c);
    event.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"C1", "B1", "A1"}));
    journal.clear();
    event.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"C2", "A2"}));
}

TEST_F(NonAllocEventTest, ACallbackAddedDuringARaiseWaitsForTheNextOne)
{
    Listener& a = Make("A");
    Listener& late = Make("Late");
    a.during = [&]
    {
        // Adds the late listener on the first raise only; without the check the second raise would
        // add it again.
        if (event.SubscribersCount() == 1)
            Add(late);
    };
    Add(a);
    event.Invoke(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"A1"}));
    event.Invoke(2);
    // Late was appended at the end, so the second raise reaches it first.
    EXPECT_EQ(journal, (std::vector<std::string>{"A1", "Late2", "A2"}));
}

TEST_F(NonAllocEventTest, RaisesStayInsideTheListWhenHandlersRemoveOthers)
{
    Listener& a = Make("A");
    Listener& b = Make("B");
    Listener& c = Make("C");
    Listener& d = Make("D");
    // D, called first, takes three others away: the walk must not read past the shrunken list.
    d.during = [&]
    {
        Remove(c);
        Remove(b);
        Remove(a);
    };
    Add(a);
    Add(b);
    Add(c);
    Add(d);
    event.Invoke(1);
    // Checks just that D came first; whether Invoke calls anything after the removals is left open
    // here.
    EXPECT_EQ(journal.front(), "D1");
    journal.clear();
    event.InvokeSafe(2);
    // D alone is left from the first raise, and its handler now removes callbacks that are already
    // gone.
    EXPECT_EQ(journal, (std::vector<std::string>{"D2"}));
}

TEST_F(NonAllocEventTest, InvokeSafeWhoseFirstHandlerClearsTheEventCallsNothingElse)
{
    Listener& a = Make("A");
    Listener& b = Make("B");
    // B is called first and empties the list while A is still waiting for its turn.
    b.during = [&] { event.ClearAllActions(); };
    Add(a);
    Add(b);
    event.InvokeSafe(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"B1"}));
    EXPECT_EQ(event.SubscribersCount(), 0);
}

void AppendMark(std::string& text)
{
    text += '!';
}

TEST(NonAllocEventForms, EveryArityAndKindOfCallbackWorks)
{
    std::vector<std::string> journal;
    Listener listener{"L", &journal, {}};
    NonAllocEvent<> plain;
    plain.Add<&Listener::OnPlain>(listener);
    plain.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"L"}));

    int sum = 0;
    auto adder = [&sum](int a, int b, int c, int d, int e) { sum += a + b + c + d + e; };
    NonAllocEvent<int, int, int, int, int> five;
    five.Add(Action<int, int, int, int, int>::Of(adder));
    five.Invoke(1, 2, 3, 4, 5);
    EXPECT_EQ(sum, 15);
    // A second Action made from the same object has to equal the first, or nothing would be
    // removed and the next raise would bring the sum to 20.
    five.Remove(Action<int, int, int, int, int>::Of(adder));
    five.Invoke(1, 1, 1, 1, 1);
    EXPECT_EQ(sum, 15);

    NonAllocEvent<std::string&> byReference;
    // A free function is bound without any receiver.
    byReference.Add(Action<std::string&>::Bind<&AppendMark>());
    std::string s = "a";
    byReference.Invoke(s);
    // The reference reaches the caller's own string; a copy made on the way would leave it as "a".
    EXPECT_EQ(s, "a!");
}

TEST(NonAllocEventForms, TheSameOperationOfAnotherReceiverIsAnotherCallback)
{
    std::vector<std::string> journal;
    Listener a{"A", &journal, {}};
    Listener b{"B", &journal, {}};
    NonAllocEvent<int> event;
    event.Add<&Listener::OnRaised>(a);
    event.Add<&Listener::OnRaised>(b);
    // Matching by method alone would take away the earliest entry, A, and leave B0 in the journal.
    event.Remove<&Listener::OnRaised>(b);
    event.Invoke(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"A0"}));
}

// Room made ahead takes that many subscribers without allocating, for events whose subscribers come and go mid-play.
TEST_F(NonAllocEventTest, ReservedRoomTakesThatManySubscribersWithoutAllocating)
{
    NonAllocEvent<int> reserved;
    reserved.Reserve(4);
    std::vector<Listener*> four;
    // The listeners and the vector allocate, so they are made before the counted part.
    for (const char* name : {"a", "b", "c", "d"})
        four.push_back(&Make(name));
    EXPECT_EQ(engine::testing::AllocationsDuring(
                  [&]
                  {
                      // Exactly as many as were reserved; the promise covers no fifth subscriber.
                      for (Listener* listener : four)
                          reserved.Add<&Listener::OnRaised>(*listener);
                  }),
              0u);
    reserved.Invoke(1);
    // Reserved room does not count as subscribers: just the four are called, in the usual reverse
    // order.
    EXPECT_EQ(journal, (std::vector<std::string>{"d1", "c1", "b1", "a1"}));
}

} // namespace
