/*
 * Pins down how the collection, sorting, key-building, job-ordering, transform and type-name
 * helpers treat ties, duplicates, nulls and empty input. Item and FakeJob are plain structs with
 * the accessors the helpers work through, so lists of them can be built in place; the tests that
 * need real transforms create a TestEngine and add objects to its persistent scene. Expected lists
 * of pointers compare by address, so the very same objects must come back in the same order. The
 * tests share no state with each other.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/core/Helpers/CollectionUtils.h"
#include "game/core/Helpers/CompositeKeyDictionary.h"
#include "game/core/Helpers/SortComponentsBySquareDistance.h"
#include "game/core/Helpers/SortJobsOnPriorityAndDistance.h"
#include "game/core/Helpers/SortPositionProvidersBySquareDistance.h"
#include "game/core/Helpers/TransformExtensions.h"
#include "game/core/Helpers/TransformUtils.h"
#include "game/core/Helpers/TypeNames.h"
#include "game/core/Helpers/WorldJobUtils.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Quorvane::Helpers;

namespace
{

// An aggregate: {"a"} leaves position at the origin, while {"a", {2, 0, 0}} sets both fields.
struct Item
{
    std::string name;
    engine::Vector3 position{0.0f};
    engine::Vector3 Position() const { return position; }
};

TEST(CollectionUtilsTest, SearchesAndRemovals)
{
    Item a{"a"}, b{"b"}, c{"c"}, d{"d"}, x{"x"};
    std::vector<Item*> list{&a, &b, &a, &c};
    // The item a sits at indexes 0 and 2 and the answer is 2: the last occurrence is reported, so
    // a forward search would fail here.
    EXPECT_EQ(CollectionUtils::IndexOf(list, &a), 2);
    EXPECT_EQ(CollectionUtils::IndexOf(list, &x), -1);
    EXPECT_TRUE(CollectionUtils::ContainsBackwards(list, &c));
    EXPECT_TRUE(CollectionUtils::Contains(list, &b));
    EXPECT_FALSE(CollectionUtils::Contains(list, &x));

    std::vector<Item*> items{&a, &b, &c, &d};
    // The given item stays and whatever follows it goes. An item that isn't in the list, such as
    // x, removes nothing, but null empties the list, so the two cases must stay distinct.
    CollectionUtils::RemoveAllItemsAbove(&b, items);
    EXPECT_EQ(items, (std::vector<Item*>{&a, &b}));
    CollectionUtils::RemoveAllItemsAbove(&x, items);
    EXPECT_EQ(items, (std::vector<Item*>{&a, &b}));
    CollectionUtils::RemoveAllItemsAbove(static_cast<Item*>(nullptr), items);
    EXPECT_TRUE(items.empty());

    EXPECT_EQ(CollectionUtils::ConcatenateArrays<int>({{1, 2}, {}, {3}}), (std::vector<int>{1, 2, 3}));
}

TEST(CollectionUtilsTest, SortKeepsItemsWithTheirKeys)
{
    std::vector<float> keys{3, 1, 2};
    std::vector<std::string> items{"c", "a", "b"};
    CollectionUtils::Sort(keys, items);
    EXPECT_EQ(keys, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b", "c"}));

    // Many keys, repeated and already ordered: still sorted, still paired.
    std::vector<int> many;
    std::vector<int> paired;
    for (int i = 0; i < 5000; ++i)
    {
        // Multiples of 7 become 3, so the key 3 occurs 716 times. Each partner is the negated key,
        // which lets the loop below check the pairing by value without relying on the order among
        // equal keys.
        many.push_back(i % 7 == 0 ? 3 : i);
        paired.push_back(-many.back());
    }
    CollectionUtils::Sort(many, paired);
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
    for (std::size_t i = 0; i < many.size(); ++i)
        ASSERT_EQ(paired[i], -many[i]);

    std::vector<int> two{1, 2};
    std::vector<int> three{1, 2, 3};
    try
    {
        // Two keys against three items must throw before FAIL() is reached. The try block is used
        // because the message is checked as well as the type.
        CollectionUtils::Sort(two, three);
        FAIL();
    }
    catch (const ArgumentException& e)
    {
        EXPECT_STREQ(e.what(), "The lengths of keys and items must be the same.");
    }
}

TEST(TransformUtilsTest, ClosestToPrefersTheFirstOfEqualDistances)
{
    Item a{"a", {2, 0, 0}}, b{"b", {0, 2, 0}}, c{"c", {5, 0, 0}};
    std::vector<Item*> items{&c, &a, &b};
    // Both a and b are at square distance 4 and c is at 25. The tie goes to a because it comes
    // earlier in the list.
    EXPECT_EQ(TransformUtils::ClosestTo(items, {0, 0, 0}), &a);
    EXPECT_EQ(TransformUtils::ClosestTo(std::vector<Item*>{}, {0, 0, 0}), nullptr);
}

TEST(CompositeKeyDictionaryTest, BuildsEachKeyOnce)
{
    int built = 0;
    CompositeKeyDictionary<std::string> keys(
        "bench_",
        [&](const std::string& item)
        {
            ++built;
            return item;
        },
        "_left");
    EXPECT_EQ(keys.GetFullKey("sword"), "bench_sword_left");
    // The repeated key must come from storage: two lookups leave the count at 1, and the callback
    // runs again for the new key "bow".
    EXPECT_EQ(keys.GetFullKey("sword"), "bench_sword_left");
    EXPECT_EQ(built, 1);
    EXPECT_EQ(keys.GetFullKey("bow"), "bench_bow_left");
    EXPECT_EQ(built, 2);
}

// The pointers don't own what they point to. A job may have a null transform as long as nothing
// calls GetTransform(), which dereferences it.
struct FakeJob
{
    int priority;
    engine::Transform* transform;
    std::vector<FakeJob*> subJobs;
    int TotalPriority() const { return priority; }
    const engine::Transform& GetTransform() const { return *transform; }
    const std::vector<FakeJob*>& SubJobs() const { return subJobs; }
};

TEST(JobHelpersTest, PriorityFirstThenDistance)
{
    engine::testing::TestEngine engine;
    auto& scene = engine->Scenes().PersistentScene();
    auto& near = scene.CreateGameObject("near").GetTransform();
    auto& far = scene.CreateGameObject("far").GetTransform();
    near.SetPosition({2, 0, 0});
    far.SetPosition({3, 0, 0});
    FakeJob low{3, &near, {}}, high{5, &far, {}}, nearJob{3, &near, {}}, farJob{3, &far, {}};
    Quorvane::SortJobsOnPriorityAndDistance order;
    // A negative result puts the first job earlier. The job high wins with priority 5 against 3
    // although its transform is farther away; distance decides between equal priorities.
    EXPECT_LT(order.Compare(high, low), 0);
    EXPECT_GT(order.Compare(low, high), 0);
    EXPECT_LT(order.Compare(nearJob, farJob), 0);
    EXPECT_EQ(order.Compare(nearJob, low), 0);
    // Seen from x = 3, far is 0 away and near is 1 away, so the order of the two equal priorities
    // flips.
    order.SetPosition({3, 0, 0});
    EXPECT_GT(order.Compare(nearJob, farJob), 0);

    std::vector<FakeJob*> jobs{&farJob, &high, &nearJob};
    // Back to the origin before sorting, or farJob would come out ahead of nearJob. std::sort
    // takes the comparator by value, so the position has to travel with its copies.
    order.SetPosition({0, 0, 0});
    std::sort(jobs.begin(), jobs.end(), order);
    EXPECT_EQ(jobs, (std::vector<FakeJob*>{&high, &nearJob, &farJob}));

    SortComponentsBySquareDistance byDistance;
    EXPECT_TRUE(byDistance(&near, &far));
    SortPositionProvidersBySquareDistance byProvider;
    Item a{"a", {1, 0, 0}}, b{"b", {0, 0, 4}};
    EXPECT_LT(byProvider.Compare(a, b), 0);
}

TEST(JobHelpersTest, SubJobsFollowTheirParentDepthFirst)
{
    FakeJob leaf1{0, nullptr, {}}, leaf2{0, nullptr, {}}, mid{0, nullptr, {&leaf1}}, other{0, nullptr, {}};
    FakeJob root{0, nullptr, {&mid, &leaf2}};
    std::vector<FakeJob*> all{&other};
    // Appends without clearing, so other stays in front. Each job is followed by its whole
    // subtree: leaf1, under mid, comes before leaf2, which a level-by-level walk would put first.
    WorldJobUtils::AddJobWithSubJobs(&root, all);
    EXPECT_EQ(all, (std::vector<FakeJob*>{&other, &root, &mid, &leaf1, &leaf2}));
}

struct Marker final : engine::Component
{
};

TEST(TransformExtensionsTest, DirectChildrenOnly)
{
    engine::testing::TestEngine engine;
    auto& scene = engine->Scenes().PersistentScene();
    auto& root = scene.CreateGameObject("root");
    auto& first = scene.CreateGameObject("first", &root.GetTransform());
    auto& second = scene.CreateGameObject("second", &root.GetTransform());
    auto& grandchild = scene.CreateGameObject("grandchild", &second.GetTransform());
    auto& firstMarker = first.AddComponent<Marker>();
    // This marker is two levels below root and must not be found. The child second has no marker
    // and is left out of the result rather than adding a null entry.
    grandchild.AddComponent<Marker>();
    EXPECT_EQ(TransformExtensions::GetAllChildes(root.GetTransform()),
              (std::vector<engine::Transform*>{&first.GetTransform(), &second.GetTransform()}));
    EXPECT_EQ(TransformExtensions::GetAllFirstChildesOfType<Marker>(root.GetTransform()),
              (std::vector<Marker*>{&firstMarker}));
}

TEST(TypeNamesTest, SimpleNamesDropNamespacesButNotTemplateArguments)
{
    EXPECT_EQ(TypeNames::SimpleName<ArgumentException>(), "ArgumentException");
    EXPECT_EQ(TypeNames::FullName<ArgumentException>(), "Quorvane::Helpers::ArgumentException");
    // Compilers spell template arguments differently, so just the start is compared; rfind with
    // position 0 returns 0 exactly when the name begins with that text.
    EXPECT_EQ(TypeNames::SimpleName<CompositeKeyDictionary<std::string>>().rfind("CompositeKeyDictionary<", 0), 0u);
}

} // namespace
