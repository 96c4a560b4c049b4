/*
 * Checks component lookups on a GameObject against a plain dynamic_cast scan of its component
 * list, which sets both the matches and their order. The small classes supply the cases: a chain
 * of bases, and interfaces that sit at different places inside the object. The fixture loads an
 * empty scene and the tests fill it through AddComponent. Lookups are repeated and then followed
 * by adds and destroys, so an answer kept from an earlier call is caught once it goes stale.
 * Destroy takes effect within engine.Step(), so a step must run before a test expects the
 * component gone.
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

// Has no tie to Component, so a match depends on the component's dynamic type, not on its chain of
// component bases.
class IDamageable
{
public:
    virtual ~IDamageable() = default;
    virtual int Health() const = 0;
};

class IHighlighted
{
public:
    virtual ~IHighlighted() = default;
    virtual int Glow() const { return 7; }
};

class Plain : public Component
{
};

class Base : public Component
{
};

class Derived : public Base
{
};

class MostDerived : public Derived
{
};

// The interface comes first, so that its part sits before the component part: a lookup must adjust the pointer.
class Guard : public IDamageable, public Component
{
public:
    int Health() const override { return 40; }
};

// Matches lookups for Base and for both interfaces. Here the component part comes first and the
// interfaces follow it, the reverse of Guard, so the offsets to adjust by differ between the two
// classes.
class Tower : public Base, public IHighlighted, public IDamageable
{
public:
    int Health() const override { return 90; }
};

// Records what a lookup of its own kind finds on its object while it is being destroyed.
class Watcher : public Base
{
public:
    // Points at a variable of the test and must be set before the object is destroyed: OnDestroy
    // writes through it without a null check.
    Base** seen = nullptr;

protected:
    void OnDestroy() override { *seen = GetGameObject().GetComponent<Base>(); }
};

class ComponentLookupTest : public ::testing::Test
{
protected:
    ComponentLookupTest()
    {
        // The build function is empty, so each test starts with a scene that holds no objects.
        // Loading comes second because it refers to the registered name, and ActiveScene()
        // dereferences the result.
        engine->Scenes().RegisterScene("Test", [](Scene&) {});
        engine.LoadScene("Test");
    }
    Scene& ActiveScene() { return *engine->Scenes().ActiveScene(); }

    // The components of `go` that a dynamic_cast finds, in order: what a lookup must return.
    template <class T> static std::vector<T*> Expected(const GameObject& go)
    {
        std::vector<T*> out;
        // Goes over the list itself rather than through any lookup, which keeps the expected
        // answer independent of the code under test.
        for (const auto& c : go.Components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
                out.push_back(t);
        return out;
    }

    template <class T> void ExpectLookups(const GameObject& go, std::size_t count, const char* type)
    {
        // Adds the type name to failure messages, since the assertions below are shared by all the
        // types asked for.
        SCOPED_TRACE(type);
        const std::vector<T*> expected = Expected<T>(go);
        // The count is given by hand, so a mistake in Expected cannot agree with the same mistake
        // in the lookup. On a mismatch the ASSERT leaves this helper, not the calling test.
        ASSERT_EQ(expected.size(), count);
        std::vector<T*> found;
        go.GetComponents<T>(found);
        EXPECT_EQ(found, expected);
        EXPECT_EQ(go.GetComponent<T>(), expected.empty() ? nullptr : expected.front());
    }

    TestEngine engine;
};

TEST_F(ComponentLookupTest, ComponentsBasesAndInterfacesInTheirOrder)
{
    // Seven components are added and the object's own Transform makes eight. Base matches Derived,
    // Tower, MostDerived and Base, so 4; IDamageable matches Guard, Tower and Guard, so 3.
    GameObject& go = ActiveScene().CreateGameObject("Mixed");
    go.AddComponent<Derived>();
    go.AddComponent<Guard>();
    go.AddComponent<Plain>();
    go.AddComponent<Tower>();
    go.AddComponent<MostDerived>();
    go.AddComponent<Base>();
    go.AddComponent<Guard>();

    // Each type asked twice: the first answer fills the table, the second reads it.
    for (int pass = 0; pass < 2; ++pass)
    {
        ExpectLookups<Component>(go, 8, "Component");
        ExpectLookups<Transform>(go, 1, "Transform");
        ExpectLookups<Plain>(go, 1, "Plain");
        ExpectLookups<Base>(go, 4, "Base");
        ExpectLookups<Derived>(go, 2, "Derived");
        ExpectLookups<MostDerived>(go, 1, "MostDerived");
        ExpectLookups<Guard>(go, 2, "Guard");
        ExpectLookups<Tower>(go, 1, "Tower");
        ExpectLookups<IDamageable>(go, 3, "IDamageable");
        ExpectLookups<IHighlighted>(go, 1, "IHighlighted");
        ExpectLookups<Object>(go, 8, "Object");
    }
    // The adjusted pointers are usable.
    std::vector<IDamageable*> damageable;
    go.GetComponents<IDamageable>(damageable);
    ASSERT_EQ(damageable.size(), 3u);
    // The virtual call goes through the interface part, so an unadjusted pointer would use the
    // wrong table. List order puts the first Guard (40) ahead of the Tower (90).
    EXPECT_EQ(damageable[0]->Health(), 40);
    EXPECT_EQ(damageable[1]->Health(), 90);
    EXPECT_EQ(go.GetComponent<IHighlighted>()->Glow(), 7);
}

TEST_F(ComponentLookupTest, ADestroyedComponentIsSkippedAndARemovedOneForgotten)
{
    GameObject& go = ActiveScene().CreateGameObject("Go");
    auto& first = go.AddComponent<Guard>();
    auto& second = go.AddComponent<Guard>();
    auto& plain = go.AddComponent<Plain>();
    // Marks the component but leaves it in place: lookups still return it until the step below has
    // run.
    Object::Destroy(first);
    EXPECT_EQ(go.GetComponent<IDamageable>(), static_cast<IDamageable*>(&first)) << "until the flush";
    engine.Step();
    EXPECT_EQ(go.GetComponent<Guard>(), &second);
    EXPECT_EQ(go.GetComponent<IDamageable>(), static_cast<IDamageable*>(&second));
    EXPECT_EQ(go.GetComponent<Plain>(), &plain);
    std::vector<Component*> all;
    go.GetComponents<Component>(all);
    // The Transform leads the list, and the survivors keep their relative order after the removal.
    EXPECT_EQ(all, (std::vector<Component*>{&go.GetTransform(), &second, &plain}));
}

TEST_F(ComponentLookupTest, AKeptHitFollowsAddsRemovalsAndDestroys)
{
    GameObject& go = ActiveScene().CreateGameObject("Go");
    auto& first = go.AddComponent<Derived>();
    auto& guard = go.AddComponent<Guard>();
    auto& second = go.AddComponent<Derived>();
    // The second pass must repeat the first, with several types resolving to the same component:
    // Base and Derived both give first.
    for (int pass = 0; pass < 2; ++pass)
    {
        EXPECT_EQ(go.GetComponent<Base>(), &first);
        EXPECT_EQ(go.GetComponent<Derived>(), &first);
        EXPECT_EQ(go.GetComponent<Guard>(), &guard);
        EXPECT_EQ(go.GetComponent<IDamageable>(), static_cast<IDamageable*>(&guard));
    }
    EXPECT_EQ(go.GetComponent<Tower>(), nullptr) << "a miss is not kept";
    // Had the null answer for Tower been remembered, the lookup after this add would still return
    // null.
    auto& tower = go.AddComponent<Tower>();
    EXPECT_EQ(go.GetComponent<Tower>(), &tower);
    EXPECT_EQ(go.GetComponent<Base>(), &first) << "an added component comes after the kept one";

    Object::Destroy(first);
    engine.Step();
    // The next Base in the list is second; guard stands between them but does not derive from
    // Base.
    EXPECT_EQ(go.GetComponent<Base>(), &second);
    Object::Destroy(guard);
    engine.Step();
    EXPECT_EQ(go.GetComponent<IDamageable>(), static_cast<IDamageable*>(&tower));
    EXPECT_EQ(go.GetComponent<Guard>(), nullptr);
    Object::Destroy(second);
    engine.Step();
    EXPECT_EQ(go.GetComponent<Derived>(), nullptr);
    // With both Derived components gone, Tower is the one Base left, while the lookup for Derived
    // itself has become a miss.
    EXPECT_EQ(go.GetComponent<Base>(), static_cast<Base*>(&tower));
}

TEST_F(ComponentLookupTest, ALookupDuringTheObjectsDestroyPassesOverWhatIsDestroyedAlready)
{
    GameObject& go = ActiveScene().CreateGameObject("Go");
    Base* seenByFirst = nullptr;
    Base* seenBySecond = seenByFirst;
    auto& first = go.AddComponent<Watcher>();
    auto& second = go.AddComponent<Watcher>();
    first.seen = &seenByFirst;
    second.seen = &seenBySecond;
    // Makes first the known answer for Base before the destroy, so the lookups made from OnDestroy
    // would expose it if it were reused.
    ASSERT_EQ(go.GetComponent<Base>(), &first);
    Object::Destroy(go);
    engine.Step();
    // The first Watcher does not find itself: a component already counts as destroyed while its
    // own OnDestroy runs. The second then finds neither, which gives null.
    EXPECT_EQ(seenByFirst, static_cast<Base*>(&second)) << "the second is not destroyed yet";
    EXPECT_EQ(seenBySecond, nullptr);
}

TEST_F(ComponentLookupTest, HierarchyLookupsKeepTheirOrder)
{
    // Builds Root with children A and B, and A1 under A. The components are added in the order A1,
    // B, Root, so the results below follow the hierarchy and not the order of adding.
    GameObject& root = ActiveScene().CreateGameObject("Root");
    GameObject& a = ActiveScene().CreateGameObject("A", &root.GetTransform());
    GameObject& a1 = ActiveScene().CreateGameObject("A1", &a.GetTransform());
    GameObject& b = ActiveScene().CreateGameObject("B", &root.GetTransform());
    auto& towerA1 = a1.AddComponent<Tower>();
    auto& guardB = b.AddComponent<Guard>();
    auto& baseRoot = root.AddComponent<Base>();

    // A1 is two levels down and B one, so a breadth-first search would return guardB instead.
    EXPECT_EQ(root.GetComponentInChildren<IDamageable>(), static_cast<IDamageable*>(&towerA1)) << "depth first";
    EXPECT_EQ(a1.GetComponentInParent<Base>(), static_cast<Base*>(&towerA1)) << "itself first";
    EXPECT_EQ(b.GetComponentInParent<Base>(), &baseRoot);
    // The one IHighlighted is on A1, which is not an ancestor of B.
    EXPECT_EQ(b.GetComponentInParent<IHighlighted>(), nullptr);
    std::vector<IDamageable*> inChildren;
    root.GetComponentsInChildren<IDamageable>(inChildren);
    EXPECT_EQ(inChildren, (std::vector<IDamageable*>{&towerA1, &guardB}));
    // Switches A1 off along with its parent, though its own flag is untouched. The default search
    // then passes over towerA1; the argument true brings inactive objects back in.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<IDamageable>(), static_cast<IDamageable*>(&guardB));
    EXPECT_EQ(root.GetComponentInChildren<IDamageable>(true), static_cast<IDamageable*>(&towerA1));
}

} // namespace
