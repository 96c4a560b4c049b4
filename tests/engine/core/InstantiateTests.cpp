/*
 * Checks Instantiate, which copies an object tree by way of the fields its components report in
 * Reflect. References into the copied tree must lead to the copy, references out of it must stay
 * as they are, and a component type the engine does not know must stop the copy.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::TestEngine;

namespace
{
// Holds one reference of each kind the copy must handle: into the tree, out of it, and a list that
// mixes both.
class Pointer : public Component
{
public:
    Ref<Transform> _target;
    Ref<GameObject> _outside;
    std::vector<Ref<Component>> _list;
    int _value = 1;
    int runtimeOnly = 0; // not a designer field: not copied
    int awakes = 0;

    void Reflect(FieldVisitor& v) override
    {
        // Lets the base report its own fields before those of this class.
        Component::Reflect(v);
        v("_target", _target);
        v("_outside", _outside);
        v("_list", _list);
        v("_value", _value);
    }

protected:
    void Awake() override { ++awakes; }
};
} // namespace

TEST(InstantiateTest, DeepCopyRemapsInternalReferencesAndKeepsOutsideOnes)
{
    TestEngine t;
    // The registry belongs to this engine, so the registration does not carry over to the other
    // test.
    t->Components().Register<Pointer>("Pointer");
    t->Scenes().RegisterScene("S", [](Scene&) {});
    t.LoadScene("S");
    Scene& scene = *t->Scenes().ActiveScene();
    GameObject& outside = scene.CreateGameObject("Outside");
    GameObject& prefab = scene.CreateGameObject("Prefab");
    GameObject& hand = scene.CreateGameObject("Hand", &prefab.GetTransform());
    hand.GetTransform().SetLocalPosition({0, 1, 0});
    auto& p = prefab.AddComponent<Pointer>();
    p._target = Ref<Transform>(hand.GetTransform());
    p._outside = Ref<GameObject>(outside);
    // The first entry points back at the component being copied, the second outside the prefab.
    p._list = {Ref<Component>(&p), Ref<Component>(&outside.GetTransform())};
    p._value = 42;
    p.runtimeOnly = 9;

    // The second round must give the same results, which shows that copying leaves the prefab's
    // own references alone.
    for (int copyIndex = 0; copyIndex < 2; ++copyIndex)
    {
        GameObject& copy = Instantiate(prefab, Vector3{5, 0, 0}, Quaternion{1, 0, 0, 0});
        auto* c = copy.GetComponent<Pointer>();
        ASSERT_NE(c, nullptr);
        // The prefab's count is not a reflected field, so this 1 comes from the copy's own Awake.
        EXPECT_EQ(c->awakes, 1);
        EXPECT_EQ(c->_value, 42);
        EXPECT_EQ(c->runtimeOnly, 0);
        ASSERT_TRUE(c->_target);
        EXPECT_EQ(&c->_target->GetGameObject(), &copy.GetTransform().GetChild(0)->GetGameObject());
        EXPECT_EQ(c->_outside.Get(), &outside);
        EXPECT_EQ(c->_list[0].Get(), c);
        EXPECT_EQ(c->_list[1].Get(), &outside.GetTransform());
        // The copy stands at (5, 0, 0) and its hand keeps the local offset (0, 1, 0), which adds
        // up to x 5 and y 1.
        EXPECT_FLOAT_EQ(c->_target->Position().x, 5.0f);
        EXPECT_FLOAT_EQ(c->_target->Position().y, 1.0f);
    }
}

TEST(InstantiateTest, UnregisteredComponentIsAConfigurationError)
{
    TestEngine t;
    t->Scenes().RegisterScene("S", [](Scene&) {});
    t.LoadScene("S");
    GameObject& prefab = t->Scenes().ActiveScene()->CreateGameObject("Prefab");
    prefab.AddComponent<Pointer>();
    EXPECT_THROW(Instantiate(prefab), std::logic_error);
    EXPECT_TRUE(t.HasLogContaining(LogLevel::Error, "not registered"));
    // The prefab is the one root left: the failed copy leaves no half-built object in the scene.
    EXPECT_EQ(t->Scenes().ActiveScene()->RootCount(), 1);
}
