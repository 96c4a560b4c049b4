/*
 * Checks prefab templates loaded from the fixture content and the copies that Instantiate makes of
 * them. The test fixture registers the test component types, mounts the content and loads a scene,
 * so each test starts with an engine ready to load prefabs. The tests take templates from the
 * current AssetDatabase and compare objects by address, because an equal-looking object in the
 * wrong tree is the fault to find. Linker's awake counter is shared between tests, so the one that
 * reads it resets it first.
 */
#include "TestTypes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/ContentError.h"
#include "engine/serialize/Instantiate.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

namespace SerializeTests
{
namespace
{

using engine::testing::TestEngine;

class PrefabTest : public ::testing::Test
{
protected:
    PrefabTest()
    {
        // Types, content and scene come in this order so that each step can use what the one
        // before it set up.
        RegisterTestTypes(engine.GetEngine());
        engine.MountContent(FixtureContent);
        engine.LoadScene("Empty");
    }

    TestEngine engine;
};

// Every reference of a Crate copy points into that copy.
void ExpectCrateRefsInside(GameObject& crate)
{
    auto* linker = crate.GetComponent<Linker>();
    // A failed ASSERT returns from this helper only; the calling test goes on with its next line.
    ASSERT_NE(linker, nullptr);
    GameObject& lid = crate.GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(linker->_lid.Get(), &lid);
    EXPECT_EQ(linker->_greeter.Get(), lid.GetComponent<Greeter>());
    EXPECT_EQ(linker->_self.Get(), linker);
    ASSERT_NE(linker->_condition.As<NeedsTarget>(), nullptr);
    EXPECT_EQ(linker->_condition.As<NeedsTarget>()->_target.Get(), &lid.GetTransform());
    EXPECT_EQ(linker->_points.At("top").Get(), &lid.GetTransform());
    EXPECT_EQ(linker->_points.At("base").Get(), &crate.GetTransform());
}

TEST_F(PrefabTest, TemplateSleepsOutsideEveryScene)
{
    // The counter is static and may still hold awakes from tests that ran earlier in the same
    // process.
    Linker::totalAwakes = 0;
    GameObject& crate = AssetDatabase::Current().LoadPrefab("Crate");
    engine.Step(3);
    EXPECT_EQ(&AssetDatabase::Current().LoadPrefab("Crate"), &crate); // loaded once
    // The template's own flag stays on, though it is inactive in the hierarchy. A copy put in a
    // scene can therefore be active without anyone switching it on.
    EXPECT_TRUE(crate.ActiveSelf());
    EXPECT_FALSE(crate.ActiveInHierarchy());
    EXPECT_EQ(Linker::totalAwakes, 0);
    EXPECT_NE(crate.GetScene(), engine->Scenes().ActiveScene());
    EXPECT_EQ(engine->Scenes().FindObjectOfType<Linker>(true), nullptr);
    ExpectCrateRefsInside(crate);
}

TEST_F(PrefabTest, EachInstanceReferencesItsOwnObjects)
{
    GameObject& prefab = AssetDatabase::Current().LoadPrefab("Crate");
    GameObject& first = Instantiate(prefab);
    GameObject& second = Instantiate(prefab, Vector3(5, 0, 0), Quat::Identity);
    engine.Step();

    for (GameObject* copy : {&first, &second})
    {
        EXPECT_EQ(copy->GetScene(), engine->Scenes().ActiveScene());
        EXPECT_TRUE(copy->ActiveInHierarchy());
        // The count is read after a step, so a second awake during the first frame would show as
        // 2.
        EXPECT_EQ(copy->GetComponent<Linker>()->_awakes, 1);
        ExpectCrateRefsInside(*copy);
    }
    EXPECT_NE(first.GetComponent<Linker>()->_lid.Get(), second.GetComponent<Linker>()->_lid.Get());
    EXPECT_EQ(second.GetTransform().Position(), Vector3(5, 0, 0));
    // Only the root takes the position given to Instantiate. The lid keeps its local offset, so it
    // isn't moved twice.
    EXPECT_EQ(second.GetTransform().GetChild(0)->LocalPosition(), Vector3(0, 1, 0));

    // The inline condition is a copy of its own: changing it leaves the template as it was.
    first.GetComponent<Linker>()->_condition->_weight = 7.0f;
    EXPECT_FLOAT_EQ(prefab.GetComponent<Linker>()->_condition->_weight, 2.0f);
    EXPECT_FLOAT_EQ(second.GetComponent<Linker>()->_condition->_weight, 2.0f);
    // Pointing the copies' references at their own objects must not have rewritten the template's
    // references.
    ExpectCrateRefsInside(prefab);
}

TEST_F(PrefabTest, APrefabCanReferToItself)
{
    GameObject& loop = AssetDatabase::Current().LoadPrefab("Loop");
    EXPECT_EQ(loop.GetComponent<Linker>()->_spawn.Get(), &loop);
}

TEST_F(PrefabTest, ABrokenPrefabFailsEachTimeAndLeavesNothing)
{
    // The second attempt shows that a failed load isn't kept as a finished template: it must throw
    // again and log again, which gives the 2 errors expected after the loop.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        try
        {
            AssetDatabase::Current().LoadPrefab("Broken");
            FAIL() << "no error";
        }
        catch (const ContentError& e)
        {
            EXPECT_EQ(e.File(), "prefabs/Broken.json");
            EXPECT_EQ(e.ObjectPath(), "Broken/Part");
            EXPECT_EQ(e.Field(), "Greeter._greting");
        }
    }
    EXPECT_EQ(engine.CountLogs(LogLevel::Error), 2);
    // The good prefab still loads after it.
    ExpectCrateRefsInside(AssetDatabase::Current().LoadPrefab("Crate"));
}

TEST_F(PrefabTest, ScenesReferToPrefabTemplates)
{
    engine.LoadScene("Level");
    auto* all = engine->Scenes().FindObjectOfType<AllKinds>();
    ASSERT_NE(all, nullptr);
    GameObject& crate = AssetDatabase::Current().LoadPrefab("Crate");
    // The scene was loaded before this test asked for Crate, so equal addresses mean that both got
    // the same template.
    EXPECT_EQ(all->_prefab.Get(), &crate);
    EXPECT_EQ(all->_prefabGreeter.Get(), crate.GetComponent<Greeter>());
    EXPECT_EQ(all->_object.Get(), &all->GetGameObject());

    GameObject& spawned = Instantiate(*all->_prefab);
    ExpectCrateRefsInside(spawned);
    EXPECT_EQ(spawned.GetComponent<Greeter>()->Greet(), "crate");
}

} // namespace
} // namespace SerializeTests
