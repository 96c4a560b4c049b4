/*
 * Checks that unloading a crowded scene disables and destroys each component once, stops its
 * updates, and lets an object escape to the persistent scene in the middle of the unload.
 * Components add their calls to a shared set of totals, one for the old scene and one for the new,
 * so the checks compare sums and not single components. The first test punches holes in the update
 * lists before starting an asynchronous load, then steps until it finishes and measures the new
 * scene afterwards.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;

namespace
{

struct Counts
{
    int update = 0, late = 0, fixed = 0, after = 0, disabled = 0, destroyed = 0;
};

// On every phase list while enabled.
class EveryPhase : public Component
{
public:
    // Set right after AddComponent returns, so a hook that ran inside that call would find it
    // null. The hooks overridden below come later than that.
    Counts* counts = nullptr;

protected:
    void Update() override { ++counts->update; }
    void LateUpdate() override { ++counts->late; }
    void FixedUpdate() override { ++counts->fixed; }
    void AfterAnimationUpdate() override { ++counts->after; }
    void OnDisable() override { ++counts->disabled; }
    void OnDestroy() override { ++counts->destroyed; }
};

class SceneTeardownTest : public ::testing::Test
{
protected:
    static constexpr int kRoots = 300;

    SceneTeardownTest()
    {
        engine->Scenes().RegisterScene("Crowded",
                                       [this](Scene& scene)
                                       {
                                           // Each pass adds one component to the root and two to
                                           // its child, so 300 roots make 900 components.
                                           for (int i = 0; i < kRoots; ++i)
                                           {
                                               GameObject& root = scene.CreateGameObject("R" + std::to_string(i));
                                               Add(root, old);
                                               GameObject& child = scene.CreateGameObject("C", &root.GetTransform());
                                               Add(child, old);
                                               Add(child, old); // two on one object
                                           }
                                       });
        engine->Scenes().RegisterScene("Next",
                                       [this](Scene& scene)
                                       {
                                           for (int i = 0; i < 5; ++i)
                                               Add(scene.CreateGameObject("N" + std::to_string(i)), fresh);
                                       });
    }

    EveryPhase& Add(GameObject& go, Counts& counts)
    {
        auto& c = go.AddComponent<EveryPhase>();
        c.counts = &counts;
        return c;
    }

    TestEngine engine;
    Counts old;
    Counts fresh;
};

TEST_F(SceneTeardownTest, ASceneUnloadedWhileItsObjectsAreOnEveryPhaseList)
{
    engine.LoadScene("Crowded");
    engine.StepSeconds(0.1);
    const int components = 3 * kRoots;
    // The total divides by 900 if each component was updated equally often.
    ASSERT_EQ(old.update % components, 0);
    ASSERT_GT(old.fixed, 0);

    // Holes in the lists before the unload: some disabled, some destroyed in the same frame.
    Scene& crowded = *engine->Scenes().ActiveScene();
    // Disables the root's component on 100 objects: 0, 3, 6 and so on up to 297. Their children
    // keep running.
    for (int i = 0; i < kRoots; i += 3)
        crowded.RootGameObjects()[static_cast<std::size_t>(i)]->GetComponent<EveryPhase>()->SetEnabled(false);
    // Destroys 43 roots: 1, 8, 15 and so on up to 295. Some of them, such as 15, were disabled
    // just above, so both kinds of removal meet on one object.
    for (int i = 1; i < kRoots; i += 7)
        Object::Destroy(*crowded.RootGameObjects()[static_cast<std::size_t>(i)]);

    auto operation = engine->Scenes().LoadSceneAsync("Next");
    ASSERT_NE(operation, nullptr);
    // Taken before the first loading frame. The later check that updates have grown beyond it
    // shows that the old scene keeps running while the load is under way.
    const Counts before = old;
    for (int frame = 0; frame < 200 && !operation->IsDone(); ++frame)
        engine.Step();
    ASSERT_TRUE(operation->IsDone());
    EXPECT_EQ(old.destroyed, components);
    // Components disabled by hand above are already in this total, so a second OnDisable at
    // destruction would push it over 900.
    EXPECT_EQ(old.disabled, components) << "each component disabled once";

    const Counts atUnload = old;
    // Drops calls made in frames before the load was seen as done, so the counts below start from
    // zero.
    fresh = {};
    engine.StepSeconds(0.5);
    EXPECT_EQ(old.update, atUnload.update) << "nothing of the old scene runs";
    EXPECT_EQ(old.late, atUnload.late);
    EXPECT_EQ(old.fixed, atUnload.fixed);
    EXPECT_EQ(old.after, atUnload.after);
    EXPECT_GT(old.update, before.update) << "the old scene ran until its unload";
    // Each component of the new scene once per frame and per fixed step.
    EXPECT_EQ(fresh.update, 5 * 30);
    EXPECT_EQ(fresh.late, 5 * 30);
    EXPECT_EQ(fresh.after, 5 * 30);
    EXPECT_EQ(fresh.fixed % 5, 0);
    // Fixed steps do not line up with frames, so the test asks for a multiple of five and at least
    // 24 steps, or 120 calls.
    EXPECT_GE(fresh.fixed, 5 * 24);
    EXPECT_EQ(engine->Scenes().ActiveScene()->AllGameObjects().size(), 5u);
}

TEST_F(SceneTeardownTest, AnObjectMovedToThePersistentSceneDuringTheUnloadSurvives)
{
    engine->Scenes().RegisterScene("Keeper",
                                   [this](Scene& scene)
                                   {
                                       for (int i = 0; i < 4; ++i)
                                           Add(scene.CreateGameObject("K" + std::to_string(i)), old);
                                       scene.CreateGameObject("Saved");
                                   });
    engine.LoadScene("Keeper");
    Scene& keeper = *engine->Scenes().ActiveScene();
    GameObject* saved = keeper.FindRoot("Saved");
    ASSERT_NE(saved, nullptr);
    struct Rescuer : Component
    {
        GameObject* target = nullptr;
        // Runs while the scene is being unloaded and takes a sibling root out of it, so the unload
        // has to cope with its set of objects changing under it.
        void OnDisable() override { Object::DontDestroyOnLoad(*target); }
    };
    keeper.FindRoot("K0")->AddComponent<Rescuer>().target = saved;

    engine.LoadScene("Next");

    Scene& persistent = engine->Scenes().PersistentScene();
    // Exactly one root shows that Saved moved alone and that neither K0 nor its other siblings
    // came along.
    ASSERT_EQ(persistent.RootGameObjects().size(), 1u);
    EXPECT_EQ(persistent.RootGameObjects()[0], saved);
    EXPECT_EQ(saved->GetScene(), &persistent);
    EXPECT_FALSE(saved->IsDestroyed());
    EXPECT_EQ(engine->Scenes().ActiveScene()->RootGameObjects().size(), 5u);
}

} // namespace
