/*
 * Checks delayed actions run as coroutines on a host component, along with small extension
 * helpers, component caching and scene singletons. The delayed-action tests share a fixture with
 * one engine and one host; a test starts an action, advances frames or seconds, and reads a
 * counter to see what ran and when. Nothing moves unless the test steps the engine, which makes
 * the timing repeatable. Destruction, too, is checked after a step.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/Maker/Extensions.h"
#include "game/core/Maker/ImprovedComponent.h"
#include "game/core/Maker/SceneSingleton.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

struct Host final : engine::Component
{
};

// Each test gets a fresh engine, host and counter. The engine must stay declared before host,
// because members are initialised in declaration order and host is created from the engine's
// scene.
class DelayedActionTest : public ::testing::Test
{
protected:
    DelayedActionTest() : host(engine->Scenes().PersistentScene().CreateGameObject("Host").AddComponent<Host>()) {}

    engine::testing::TestEngine engine;
    Host& host;
    int calls = 0;
};

TEST_F(DelayedActionTest, AZeroSecondWaitRunsInTheNextFrameNotInTheCall)
{
    CoroutineTemplate::WaitAndDoCoroutine(host, 0.0f, [this] { ++calls; });
    EXPECT_EQ(calls, 0);
    engine.Step();
    EXPECT_EQ(calls, 1);
    // Further frames must not run the action a second time.
    engine.Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedActionTest, WaitsScaledSeconds)
{
    CoroutineTemplate::WaitAndDoCoroutine(host, 0.5f, [this] { ++calls; });
    // 0.4 s is short of the 0.5 s wait; the next 0.2 s take it past.
    engine.StepSeconds(0.4);
    EXPECT_EQ(calls, 0);
    engine.StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedActionTest, StoppedGameTimeHoldsTheWaitButNotTheNextFrame)
{
    int nextFrame = 0;
    engine::Time::SetTimeScale(0.0f);
    CoroutineTemplate::WaitAndDoCoroutine(host, 0.0f, [this] { ++calls; });
    CoroutineTemplate::DoAfterNextFrameCoroutine(host, [&] { ++nextFrame; });
    EXPECT_EQ(nextFrame, 0);
    engine.Step(3);
    EXPECT_EQ(nextFrame, 1);
    // A wait of 0 seconds ends once any frame has passed, even at time scale 0; a longer one doesn't.
    CoroutineTemplate::WaitAndDoCoroutine(host, 1.0f, [this] { calls += 10; });
    // At time scale 0 these 120 frames add no scaled time. The long wait adds 10 where the earlier
    // one adds 1, so a count below 10 shows that it hasn't finished.
    engine.Step(120);
    EXPECT_LT(calls, 10);
    engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(1.1);
    EXPECT_GE(calls, 10);
}

TEST_F(DelayedActionTest, TheHostCancelsItsPendingActions)
{
    CoroutineTemplate::WaitAndDoCoroutine(host, 0.2f, [this] { ++calls; });
    // Deactivating cancels the wait rather than pausing it: a full second after reactivation, the
    // 0.2 s action still hasn't run.
    host.GetGameObject().SetActive(false);
    engine.StepSeconds(1);
    host.GetGameObject().SetActive(true);
    engine.StepSeconds(1);
    EXPECT_EQ(calls, 0);

    CoroutineTemplate::DoAfterNextFrameCoroutine(host, [this] { ++calls; });
    CoroutineTemplate::WaitAndDoCoroutine(host, 0.1f, [this] { ++calls; });
    host.StopAllRoutines();
    engine.StepSeconds(1);
    EXPECT_EQ(calls, 0);

    CoroutineTemplate::WaitAndDoCoroutine(host, 0.1f, [this] { ++calls; });
    // This comes last because host is a reference to the destroyed component and must not be used
    // afterwards.
    engine::Object::Destroy(host);
    engine.StepSeconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayedActionTest, StopCancelsOneRoutineAndIsHarmlessAfterwards)
{
    CoroutineItem kept = CoroutineTemplate::WaitAndDoCoroutine(host, 0.1f, [this] { calls += 1; });
    // The actions add 1 and 100, so the total tells which of them ran: 100 means only this one
    // did.
    CoroutineItem other = CoroutineTemplate::WaitAndDoCoroutine(host, 0.1f, [this] { calls += 100; });
    EXPECT_TRUE(kept.Coroutine());
    kept.Stop();
    kept.Stop();
    engine.StepSeconds(0.5);
    EXPECT_EQ(calls, 100);
    other.Stop(); // after its action ran
    engine.Step();
    EXPECT_EQ(calls, 100);
}

TEST_F(DelayedActionTest, ACopyIsNotStartedUntilAskedAndRunsTheRoutineAfresh)
{
    CoroutineItem original = CoroutineTemplate::DoAfterNextFrameCoroutine(host, [this] { ++calls; });
    // The copy takes over what to run, not the routine already running. Stopping it therefore
    // leaves the original alone, and starting it later runs the action a second time.
    CoroutineItem copy(original);
    EXPECT_FALSE(copy.Coroutine());
    copy.Stop(); // never started: nothing happens
    engine.Step();
    EXPECT_EQ(calls, 1);
    copy.Start();
    engine.Step();
    EXPECT_EQ(calls, 2);
}

TEST_F(DelayedActionTest, WaitAllEndsWhenEveryRoutineHasEnded)
{
    std::vector<engine::Routine> routines;
    // The duration is a parameter because coroutine parameters are copied into the coroutine's own
    // frame and so survive suspension.
    auto wait = [](double seconds) -> engine::Routine { co_await engine::WaitForSeconds{seconds}; };
    routines.push_back(wait(0.1));
    routines.push_back(wait(0.5));
    bool done = false;
    // The lambda is a temporary, gone once this statement ends while its coroutine is still
    // suspended. It captures nothing for that reason; the routine and the flag are passed as
    // parameters, and done outlives the wait.
    host.StartRoutine(
        [](engine::Routine all, bool& flag) -> engine::Routine
        {
            co_await all;
            flag = true;
        }(Extensions::WaitAll(host, std::move(routines)), done));
    // After 0.3 s the first routine has ended and the 0.5 s one hasn't. At 0.7 s both have.
    engine.StepSeconds(0.3);
    EXPECT_FALSE(done);
    engine.StepSeconds(0.4);
    EXPECT_TRUE(done);
}

TEST(ExtensionsTest, AddSortedKeepsAscendingOrder)
{
    struct Case
    {
        int item;
        std::vector<int> result;
    };
    // Covers items past either end, between neighbours and equal to an existing one.
    const Case cases[] = {
        {6, {1, 3, 5, 6}}, {0, {0, 1, 3, 5}}, {4, {1, 3, 4, 5}},
        {5, {1, 3, 5, 5}}, {1, {1, 1, 3, 5}}, {2, {1, 2, 3, 5}},
    };
    for (const auto& c : cases)
    {
        std::vector<int> list{1, 3, 5};
        Extensions::AddSorted(list, c.item);
        EXPECT_EQ(list, c.result) << c.item;
    }
    std::vector<int> empty;
    Extensions::AddSorted(empty, 9);
    EXPECT_EQ(empty, std::vector<int>{9});

    // Equal items keep apart by identity: a new 5 goes after the existing one at the end.
    struct Tagged
    {
        int key;
        char tag;
        // Compares the key alone, so equal items can still be told apart by their tag.
        bool operator<(const Tagged& o) const { return key < o.key; }
    };
    std::vector<Tagged> tagged{{1, 'a'}, {5, 'b'}};
    Extensions::AddSorted(tagged, Tagged{5, 'c'});
    // A tie at the front goes the other way: the new 1 lands before the old one, while the new 5
    // landed after. Equal items thus have no single insertion order to rely on.
    Extensions::AddSorted(tagged, Tagged{1, 'd'});
    EXPECT_EQ(tagged.back().tag, 'c');
    EXPECT_EQ(tagged.front().tag, 'd');
}

TEST(ExtensionsTest, VectorAndColourTweaks)
{
    // Moves y into z and sets y to 0; the old z, 4, is lost.
    const engine::Vector3 flat = Extensions::YtoZ({2, 3, 4});
    EXPECT_EQ(flat, engine::Vector3(2, 0, 3));
    EXPECT_EQ(Extensions::WithY({1, 2, 3}, 9), engine::Vector3(1, 9, 3));
    EXPECT_EQ(Extensions::AddX({1, 2, 3}, 1), engine::Vector3(2, 2, 3));
    EXPECT_EQ(Extensions::AddY({1, 2, 3}, 1), engine::Vector3(1, 3, 3));
    EXPECT_EQ(Extensions::AddZ({1, 2, 3}, 1), engine::Vector3(1, 2, 4));
    EXPECT_FLOAT_EQ(Extensions::WithAlpha(engine::Color::Red(), 0.25f).a, 0.25f);
    EXPECT_FLOAT_EQ(Extensions::WithAlpha(engine::Color::Red(), 0.25f).r, 1.0f);
}

TEST(ExtensionsTest, SetToParentKeepsTheLocalScale)
{
    engine::testing::TestEngine engine;
    auto& scene = engine->Scenes().PersistentScene();
    auto& parent = scene.CreateGameObject("Parent");
    parent.GetTransform().SetPosition({5, 5, 5});
    auto& child = scene.CreateGameObject("Child");
    child.GetTransform().SetPosition({1, 2, 3});
    child.GetTransform().SetLocalScale({2, 2, 2});
    child.GetTransform().SetEulerAngles({0, 45, 0});
    // Position and rotation are reset relative to the parent, so the child lands on it. The scale
    // of 2 is left as it was.
    Extensions::SetToParent(child.GetTransform(), &parent.GetTransform());
    EXPECT_EQ(child.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(child.GetTransform().LocalPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(child.GetTransform().LocalRotation(), engine::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(child.GetTransform().LocalScale(), engine::Vector3(2.0f));

    Extensions::SetInactive(child);
    EXPECT_FALSE(child.ActiveSelf());
    Extensions::SetActive(child.GetTransform());
    EXPECT_TRUE(child.ActiveSelf());
}

TEST(ExtensionsTest, RandomItems)
{
    engine::testing::TestEngine engine;
    const std::vector<int> items{4, 8, 15};
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(Extensions::Contains(items, Extensions::RandomItem(items)));
    // An empty list has no item to draw, so the element type's default is returned, which is null
    // for a pointer.
    EXPECT_EQ(Extensions::RandomItemOrDefault(std::vector<int*>{}), nullptr);
    EXPECT_FALSE(Extensions::Contains(items, 16));
}

struct Armour final : engine::Component
{
};

struct Cached final : ImprovedComponent
{
};

TEST(ImprovedComponentTest, CachesFoundComponentsAndSearchesAgainForMissingOnes)
{
    engine::testing::TestEngine engine;
    auto& go = engine->Scenes().PersistentScene().CreateGameObject("Knight");
    auto& cached = go.AddComponent<Cached>();
    // Two misses in a row, then the component is added. If a miss were remembered, the lookup
    // after AddComponent would still find nothing.
    EXPECT_EQ(cached.GetCachedComponent<Armour>(), nullptr);
    EXPECT_EQ(cached.GetCachedComponent<Armour>(), nullptr);
    auto& armour = go.AddComponent<Armour>();
    Armour* found = nullptr;
    EXPECT_TRUE(cached.TryGetCachedComponent(found));
    EXPECT_EQ(found, &armour);
    engine::Object::Destroy(armour);
    // The check waits for a step so that the destruction has taken effect. The cache has already
    // handed out this pointer once and must notice that its target is gone.
    engine.Step();
    EXPECT_EQ(cached.GetCachedComponent<Armour>(), nullptr) << "a destroyed component is not handed out";
}

// Passes itself as the template argument, which gives the base the concrete type to look up and to
// name in its error.
struct GameFlow final : SceneSingleton<GameFlow>
{
};

TEST(SceneSingletonTest, TheLatestInstanceWinsAndAMissingOneIsLookedUp)
{
    engine::testing::TestEngine engine;
    auto& scene = engine->Scenes().PersistentScene();
    // Asked before any instance exists: the answer is null and an error naming the type is logged.
    EXPECT_EQ(GameFlow::Instance(), nullptr);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "No instance of GameFlow was found in the loaded scenes!"));
    auto& first = scene.CreateGameObject("First").AddComponent<GameFlow>();
    auto& second = scene.CreateGameObject("Second").AddComponent<GameFlow>();
    EXPECT_EQ(GameFlow::Instance(), &second);
    // With the latest instance gone, Instance() has to search the loaded scenes and find the first
    // one, which is still alive.
    engine::Object::Destroy(second.GetGameObject());
    engine.Step();
    EXPECT_EQ(GameFlow::Instance(), &first);
}

} // namespace
