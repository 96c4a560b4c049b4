/*
 * Checks the order of events in a scene change, which objects survive it, how an unknown name
 * fails and which clock restarts. A small component and the manager's load and unload events write
 * into one shared list, so their relative order can be compared as a whole. Components reach the
 * list through a file-level pointer that is set before each test and cleared after it.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;

namespace
{
std::vector<std::string>* order = nullptr;

class Noter : public Component
{
protected:
    void Awake() override { Note("awake "); }
    void OnDestroy() override { Note("destroy "); }
    void Note(const char* what)
    {
        // The pointer is cleared in TearDown, before the engine member is destroyed, so objects
        // destroyed with the engine add nothing.
        if (order)
            order->push_back(what + GetGameObject().Name());
    }
};

class SceneManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        order = &events;
        t->Components().Register<Noter>("Noter");
        // The name is captured by value because the scene is built later, when the loop variable
        // is gone.
        for (std::string name : {"One", "Two"})
            t->Scenes().RegisterScene(name, [name](Scene& s) { s.CreateGameObject(name).AddComponent<Noter>(); });
        t->Scenes().SceneLoaded.Subscribe([this](Scene& s) { events.push_back("loaded " + s.Name()); });
        t->Scenes().SceneUnloaded.Subscribe([this](Scene& s) { events.push_back("unloaded " + s.Name()); });
    }
    void TearDown() override { order = nullptr; }

    std::vector<std::string> events; // outlives the engine, whose teardown still reports
    TestEngine t;
};
} // namespace

TEST_F(SceneManagerTest, AsyncLoadUnloadsTheOldSceneBeforeCreatingTheNewOne)
{
    t.LoadScene("One");
    // Drops the entries from loading One, so that the final comparison covers the change to Two
    // alone.
    events.clear();
    auto op = t->Scenes().LoadSceneAsync("Two");
    ASSERT_TRUE(op);
    bool completed = false;
    op->Completed.Subscribe(
        [&](AsyncOperation&)
        {
            completed = true;
            events.push_back("completed");
        });
    std::vector<float> progress;
    // The limit of ten frames turns a load that never finishes into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 10 && !op->IsDone(); ++i)
    {
        t.Step();
        progress.push_back(op->Progress());
    }
    ASSERT_TRUE(completed);
    EXPECT_GE(progress.size(), 2u);
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"destroy One", "unloaded One", "awake Two", "loaded Two", "completed"}));
    EXPECT_EQ(t->Scenes().ActiveSceneName(), "Two");
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveALoad)
{
    t.LoadScene("One");
    GameObject& keeper = t->Scenes().ActiveScene()->CreateGameObject("Keeper");
    GameObject& child = t->Scenes().ActiveScene()->CreateGameObject("KeeperChild", &keeper.GetTransform());
    Object::DontDestroyOnLoad(child); // marks the root, as it must
    // These references test false once their object is destroyed, so they are checked before the
    // plain C++ references are used.
    Ref<GameObject> keeperRef(keeper), childRef(child);
    t.LoadScene("Two");
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(childRef);
    EXPECT_EQ(keeper.GetScene(), &t->Scenes().PersistentScene());
    EXPECT_EQ(child.GetScene(), &t->Scenes().PersistentScene());
    EXPECT_EQ(t->Scenes().ActiveScene()->FindRoot("Keeper"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsAnError)
{
    EXPECT_EQ(t->Scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Error, "Nowhere"));
    // The same unknown name fails in two ways: the manager logs an error and returns null, while
    // the test engine's helper throws.
    EXPECT_THROW(t.LoadScene("Nowhere"), std::runtime_error);
}

TEST_F(SceneManagerTest, TimeSinceLevelLoadRestartsWithEachLoad)
{
    t.LoadScene("One");
    t.StepSeconds(1.0);
    // The tolerance of 0.02 is a little more than one frame at 60 frames a second.
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 1.0f, 0.02f);
    t.LoadScene("Two");
    EXPECT_NEAR(Time::TimeSinceLevelLoad(), 0.0f, 1e-6f);
    EXPECT_NEAR(Time::TimeSinceStart(), 1.0f, 0.02f);
}
