/*
 * Checks when components receive their lifecycle calls and in what order. Recorder and its
 * subclass Ticker write each call as "object.call" into a journal that the fixture provides, and
 * the tests compare the whole journal, so a missing, extra or misplaced call fails. Many tests
 * clear the journal after the setup so that it holds just the step of interest. Adding, enabling
 * and disabling act at once; Start, updates and the end of destroyed objects come with t.Step().
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;

namespace
{
// Points at the log of the running fixture and is null outside a test; Note then drops the entry.
std::vector<std::string>* journal = nullptr;

// Records every lifecycle call with its object's name; hooks let a test act from inside a callback.
class Recorder : public Component
{
public:
    std::function<void()> onDisable;
    std::function<void()> onEnable;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override
    {
        // Noted before the hook runs, so calls the hook sets off appear after this one in the
        // journal.
        Note("OnEnable");
        if (onEnable)
            onEnable();
    }
    void Start() override { Note("Start"); }
    void OnDisable() override
    {
        Note("OnDisable");
        if (onDisable)
            onDisable();
    }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const char* what)
    {
        if (journal)
            journal->push_back(GetGameObject().Name() + "." + what);
    }
};

// Its overrides do not call the base versions, so it keeps getting updates. LateUpdate is counted
// but not noted, which keeps it out of the expected journals.
class Ticker : public Recorder
{
public:
    int updates = 0;
    int lateUpdates = 0;

protected:
    void Update() override
    {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { ++lateUpdates; }
};

// Has no per-frame work of its own: each phase function is the base version, counted on its way through.
class Idle : public Component
{
public:
    // One counter per phase, in the order named; all start at 0.
    std::array<int, 4> calls{}; // Update, LateUpdate, FixedUpdate, AfterAnimationUpdate

protected:
    void Update() override
    {
        ++calls[0];
        Component::Update();
    }
    void LateUpdate() override
    {
        ++calls[1];
        Component::LateUpdate();
    }
    void FixedUpdate() override
    {
        ++calls[2];
        Component::FixedUpdate();
    }
    void AfterAnimationUpdate() override
    {
        ++calls[3];
        Component::AfterAnimationUpdate();
    }
};

class LifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override { journal = &log; }
    // Runs before the members are destroyed. log goes before t, as it is declared after it, so
    // callbacks sent while the engine shuts down would otherwise write to a dead vector.
    void TearDown() override { journal = nullptr; }

    Scene& NewScene()
    {
        t->Scenes().RegisterScene("Test", [](Scene&) {});
        t.LoadScene("Test");
        return *t->Scenes().ActiveScene();
    }

    TestEngine t;
    std::vector<std::string> log;
};
} // namespace

// Awake and OnEnable run inside AddComponent when the object is active, while Start waits for the
// next frame and comes just before that frame's Update.
TEST_F(LifecycleTest, AwakeAndEnableOnAddStartBeforeFirstUpdate)
{
    Scene& scene = NewScene();
    GameObject& go = scene.CreateGameObject("A");
    auto& ticker = go.AddComponent<Ticker>();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update"}));
    t.Step(2);
    // One step and then two more make three frames.
    EXPECT_EQ(ticker.updates, 3);
    EXPECT_EQ(ticker.lateUpdates, 3);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated)
{
    Scene& scene = NewScene();
    GameObject& go = scene.CreateGameObject("A");
    // Must come before AddComponent, which would otherwise wake the component at once.
    go.SetActive(false);
    auto& ticker = go.AddComponent<Ticker>();
    t.Step(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ticker.updates, 0);
    go.SetActive(true);
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update"}));
}

// Being disabled holds back Update but does not reset the component: the updates go from 1 to 2,
// and Start is not sent again on enabling.
TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButKeepsItsStart)
{
    Scene& scene = NewScene();
    auto& ticker = scene.CreateGameObject("A").AddComponent<Ticker>();
    t.Step();
    ticker.SetEnabled(false);
    t.Step(3);
    EXPECT_EQ(ticker.updates, 1);
    ticker.SetEnabled(true);
    t.Step();
    EXPECT_EQ(ticker.updates, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.Start"), 1);
}

// During a scene build the wake-up calls wait until the build function has returned. Finder relies
// on this twice: its parent's Awake can find a child created later, and its output pointer can be
// set after AddComponent.
TEST_F(LifecycleTest, SceneBuildWakesEveryObjectAfterTheWholeTreeExists)
{
    GameObject* childSeen = nullptr;
    struct Finder : Component
    {
        // Awake writes through this, so it must be set before the component wakes.
        GameObject** seen = nullptr;
        void Awake() override
        {
            if (Transform* c = GetTransform().Find("Child"))
                *seen = &c->GetGameObject();
        }
    };
    t->Scenes().RegisterScene("Built",
                              [&](Scene& scene)
                              {
                                  GameObject& root = scene.CreateGameObject("Root");
                                  root.AddComponent<Finder>().seen = &childSeen;
                                  root.AddComponent<Recorder>();
                                  scene.CreateGameObject("Child", &root.GetTransform()).AddComponent<Recorder>();
                              });
    t.LoadScene("Built");
    ASSERT_NE(childSeen, nullptr);
    // Objects wake one after the other: Root gets both its calls before Child gets its first.
    // Finder does not write to the journal.
    EXPECT_EQ(log, (std::vector<std::string>{"Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable"}));
}

// The hook turns the object on again while SetActive(false) is still going through its components.
// The outer call must notice this and leave second enabled, rather than finish with a state that
// is out of date.
TEST_F(LifecycleTest, EnableInsideDisableConverges)
{
    Scene& scene = NewScene();
    GameObject& go = scene.CreateGameObject("A");
    auto& first = go.AddComponent<Recorder>();
    auto& second = go.AddComponent<Recorder>();
    // The flag lives in the callback: the scene's teardown disables the component again after this test's
    // locals are gone.
    first.onDisable = [&go, reenabled = false]() mutable
    {
        // Without the flag, each later disable would activate the object again.
        if (!reenabled)
        {
            reenabled = true;
            go.SetActive(true);
        }
    };
    log.clear();
    go.SetActive(false);
    EXPECT_TRUE(go.ActiveInHierarchy());
    EXPECT_TRUE(first.IsActiveAndEnabled());
    EXPECT_TRUE(second.IsActiveAndEnabled());
    // The first one was disabled and enabled again; the second never saw a change.
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnDisable", "A.OnEnable"}));
}

TEST_F(LifecycleTest, ParentDeactivatedWhileChildDisableDeactivatesSibling)
{
    Scene& scene = NewScene();
    GameObject& parent = scene.CreateGameObject("P");
    parent.AddComponent<Recorder>();
    GameObject& child = scene.CreateGameObject("C", &parent.GetTransform());
    auto& childRecorder = child.AddComponent<Recorder>();
    GameObject& sibling = scene.CreateGameObject("S", &parent.GetTransform());
    auto& siblingRecorder = sibling.AddComponent<Recorder>();
    // Runs in the middle of the parent's own deactivation, before the walk has dealt with the
    // sibling.
    childRecorder.onDisable = [&] { sibling.SetActive(false); };
    log.clear();

    parent.SetActive(false);
    // The sibling is turned off for two reasons, by its parent and by its own flag, yet hears a
    // single OnDisable.
    EXPECT_EQ(log, (std::vector<std::string>{"P.OnDisable", "C.OnDisable", "S.OnDisable"}));
    EXPECT_FALSE(siblingRecorder.IsActiveAndEnabled());
    EXPECT_FALSE(sibling.ActiveSelf());

    log.clear();
    parent.SetActive(true);
    // The sibling's own flag is off now: it stays disabled.
    EXPECT_EQ(log, (std::vector<std::string>{"P.OnEnable", "C.OnEnable"}));
}

// A component whose phase function reaches the base version is dropped from that phase's list, so
// idle objects cost one call and no more. Ticker, which never calls the base, stays on its lists.
TEST_F(LifecycleTest, ComponentsWithoutUpdateAreNotOnTheUpdateList)
{
    Scene& scene = NewScene();
    std::vector<Idle*> idle;
    for (int i = 0; i < 50; ++i)
        idle.push_back(&scene.CreateGameObject("Idle").AddComponent<Idle>());
    auto& ticker = scene.CreateGameObject("T").AddComponent<Ticker>();
    t.Step(3); // three frames, two fixed steps
    EXPECT_EQ(ticker.updates, 3);
    // The one call of each base version took the idle ones off every list, all in the first frame.
    for (Idle* component : idle)
        ASSERT_EQ(component->calls, (std::array<int, 4>{1, 1, 1, 1}));

    // Enabling again does not put them back; the ticker is on its lists once, not twice.
    for (Idle* component : idle)
    {
        // Toggling goes through the enable path, where a component would be put on the lists
        // again.
        component->SetEnabled(false);
        component->SetEnabled(true);
    }
    ticker.SetEnabled(false);
    ticker.SetEnabled(true);
    t.Step(3);
    // Three frames before and three after; a double entry on the list would give 9.
    EXPECT_EQ(ticker.updates, 6);
    EXPECT_EQ(ticker.lateUpdates, 6);
    for (Idle* component : idle)
        ASSERT_EQ(component->calls, (std::array<int, 4>{1, 1, 1, 1}));
}

// Destroy marks the object and the flush at the end of the next step removes it with its children.
TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame)
{
    Scene& scene = NewScene();
    GameObject& go = scene.CreateGameObject("A");
    GameObject& child = scene.CreateGameObject("B", &go.GetTransform());
    auto& ticker = go.AddComponent<Ticker>();
    child.AddComponent<Recorder>();
    // Refs do not keep their target alive: both read empty once the object is gone.
    Ref<Ticker> ref(ticker);
    Ref<GameObject> goRef(go);
    t.Step();
    log.clear();

    Object::Destroy(go);
    EXPECT_TRUE(ref);    // still there until the frame ends
    Object::Destroy(go); // twice: no-op
    t.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(scene.RootCount(), 0);
    EXPECT_EQ(scene.AllGameObjects().size(), 0u);
    // The object still gets its Update in its last frame. Then the whole tree is disabled before
    // anything in it is destroyed, parent first in both rounds.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject)
{
    Scene& scene = NewScene();
    GameObject& go = scene.CreateGameObject("A");
    auto& ticker = go.AddComponent<Ticker>();
    // A child that records shows whether removing a component from the parent disturbs the tree
    // below it.
    scene.CreateGameObject("B", &go.GetTransform()).AddComponent<Recorder>();
    Ref<Ticker> ref(ticker);
    t.Step();
    log.clear();

    Object::Destroy(ticker);
    t.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.GetComponent<Ticker>(), nullptr);
    EXPECT_TRUE(go.ActiveInHierarchy());
    // An enabled component hears OnDisable before OnDestroy (its subscriptions and trigger contents end there);
    // the object and its child hear nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "A.OnDisable", "A.OnDestroy"}));

    // A disabled one has heard its OnDisable already and does not hear it twice.
    auto& disabled = go.AddComponent<Recorder>();
    disabled.SetEnabled(false);
    // Drops Awake, OnEnable and OnDisable, which the two lines above have produced at once.
    log.clear();
    Object::Destroy(disabled);
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnDestroy"}));
}

// A Ref to a plain interface must notice the end of the component behind it, although the
// interface itself knows nothing of engine objects. It must also keep its answer while another
// engine comes and goes.
TEST(RefTest, RefToAnInterfaceReadsEmptyAfterDestroyEvenAcrossEngines)
{
    struct IThing
    {
        virtual ~IThing() = default;
        virtual int Value() const = 0;
    };
    struct Thing : Component, IThing
    {
        int Value() const override { return 7; }
    };
    // Declared outside the engine's scope so that it can be read after the engine and its scene
    // are gone.
    Ref<IThing> outer;
    {
        TestEngine t;
        t->Scenes().RegisterScene("S", [&](Scene& s)
                                  { outer = Ref<IThing>(&s.CreateGameObject("X").AddComponent<Thing>()); });
        t.LoadScene("S");
        ASSERT_TRUE(outer);
        EXPECT_EQ(outer->Value(), 7);
        {
            // A second engine does not see or touch the first one's objects.
            TestEngine inner;
            EXPECT_TRUE(outer);
        }
        EXPECT_TRUE(outer);
    }
    // Reading the Ref as a bool is valid here, with its target destroyed and no engine of this
    // test left.
    EXPECT_FALSE(outer);
}
