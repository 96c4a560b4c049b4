/*
 * Checks that a pooled item creator registers kinds, makes items up front and reuses released
 * ones, and that its catalogue answers lookups. The fixture gives three kinds a template each,
 * lists two in the catalogue and constructs the creator, but leaves Initialize to the tests
 * because one of them must register a kind before it. An item goes out through CreateResource and
 * back through its own Release, and the next CreateResource of that kind hands out the same
 * object.
 */
#include "EconomyFixture.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/ComponentRegistry.h"
#include "game/economy/EconomyRegistration.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::WorldResources::AllGameWorldResources;
using Quorvane::WorldResources::OutlineType;
using Quorvane::WorldResources::PoolWorldResourceCreator;

// A creator with a catalogue of Wood and Stone, and a third kind, Gold, outside it; each kind's template is an
// inactive item with a collider, at scale 2.
class CreatorTest : public EconomyTest
{
protected:
    CreatorTest() : wood(MakeKind("Wood")), stone(MakeKind("Stone")), gold(MakeKind("Gold"))
    {
        engine::RegisterEngineTypes(engine->Components());
        Quorvane::Economy::EconomyRegistration::RegisterComponents(engine->Components());
        for (WorldResourceType* kind : {&wood, &stone, &gold})
        {
            WorldResource& item = MakeItem(kind->Name() + "Template", kind);
            // The scale is set apart so that a created item at scale 2 shows that it took the
            // scale of its template.
            item.GetTransform().SetLocalScale(engine::Vector3{2.0f});
            item.GetGameObject().SetActive(false);
            SetField(*kind, "_resourceTemplate", engine::Ref<WorldResource>(item));
        }
        // Gold stays out so that its first CreateResource has to register it during play. Wood at
        // index 0 and Stone at index 1 is the order the lookup test counts on.
        SetField(catalogue, "_allResources",
                 std::vector<engine::Ref<WorldResourceType>>{engine::Ref<WorldResourceType>(wood),
                                                             engine::Ref<WorldResourceType>(stone)});
        engine::GameObject& go = ActiveScene().CreateGameObject("Creator");
        engine::GameObject& pool = ActiveScene().CreateGameObject("Pool");
        creator = &go.AddComponent<PoolWorldResourceCreator>();
        SetField(*creator, "_resourcesParent", engine::Ref<engine::Transform>(pool.GetTransform()));
        creator->Construct(&catalogue);
    }

    static std::vector<std::string> Names(std::span<const engine::Ref<WorldResourceType>> kinds)
    {
        std::vector<std::string> names;
        for (const auto& kind : kinds)
            names.push_back(kind->Name());
        return names;
    }

    WorldResourceType& wood;
    WorldResourceType& stone;
    WorldResourceType& gold;
    AllGameWorldResources catalogue;
    PoolWorldResourceCreator* creator = nullptr;
};

TEST_F(CreatorTest, KindsAreListedInTheOrderTheyWereRegisteredBeforeAndDuringPlay)
{
    // The catalogue lists Wood first, yet Stone keeps the place it takes here: Initialize adds the
    // catalogue's kinds after it and does not list Stone twice.
    creator->RegisterResource(stone); // before Initialize
    creator->Initialize();
    EXPECT_EQ(Names(creator->AllResourcesLoadedInScene()), (std::vector<std::string>{"Stone", "Wood"}));
    EXPECT_EQ(Names(creator->OriginalRegisteredResources()), (std::vector<std::string>{"Stone", "Wood"}));
    EXPECT_TRUE(creator->RegisteredDuringGameplay().empty());

    // Nothing has registered Gold yet, so this one call both registers it, third in the full list
    // and alone in the list of kinds met during play, and returns a placed and active item.
    WorldResource& item =
        creator->CreateResource(gold, engine::Vector3{1.0f, 2.0f, 3.0f}, engine::Quat::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(item.ResourceType(), &gold);
    EXPECT_EQ(Names(creator->AllResourcesLoadedInScene()), (std::vector<std::string>{"Stone", "Wood", "Gold"}));
    EXPECT_EQ(Names(creator->RegisteredDuringGameplay()), (std::vector<std::string>{"Gold"}));
    EXPECT_EQ(item.GetTransform().Position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(item.GetTransform().LocalScale(), (engine::Vector3{2.0f}));
    EXPECT_TRUE(item.GetGameObject().ActiveInHierarchy());
}

TEST_F(CreatorTest, EachKindGetsItsFirstItemsMadeUpFront)
{
    creator->Initialize();
    int made = 0;
    // Copies carry the template's object name, and the walk includes inactive objects, so the
    // count takes in the template itself.
    for (const auto& object : ActiveScene().AllGameObjects())
        if (object->Name() == "WoodTemplate")
            ++made;
    EXPECT_EQ(made, 1 + 4) << "the template and four pooled copies";
}

TEST_F(CreatorTest, AReleasedItemComesBackResetForItsNextUse)
{
    creator->Initialize();
    WorldResource& item = creator->CreateResource(wood, engine::Vector3{0.0f}, engine::Quat::Identity);
    item.SetOutlineType(OutlineType::Glowing);
    // The scale and, through the holder, the collider are left changed here; the checks at the end
    // expect 2 and enabled again.
    item.GetTransform().SetLocalScale(engine::Vector3{0.3f});
    TestHolder& holder = MakeHolder();
    ASSERT_TRUE(holder.TryAddResource(item));
    EXPECT_FALSE(item.GetGameObject().GetComponent<engine::SphereCollider>()->Enabled());
    ASSERT_EQ(holder.RemoveStoredResource(item), &item);

    // Starts after the holder is done with the item, so it records just one off from the release
    // and one on from the reuse.
    std::vector<std::string> switches;
    std::function<void(engine::Object&)> onEnabled = [&](engine::Object&) { switches.push_back("on"); };
    std::function<void(engine::Object&)> onDisabled = [&](engine::Object&) { switches.push_back("off"); };
    item.LogicBecameEnabled().Add(Quorvane::Triggers::LogicSwitchEvent::ActionType::Of(onEnabled));
    item.LogicBecameDisabled().Add(Quorvane::Triggers::LogicSwitchEvent::ActionType::Of(onDisabled));
    // Release listeners run newest first: the two added here before the pool's own, made with the item.
    std::vector<int> released;
    item.Released().Subscribe([&](WorldResource&) { released.push_back(1); });
    item.Released().Subscribe([&](WorldResource&) { released.push_back(2); });
    item.Release();
    EXPECT_EQ(released, (std::vector<int>{2, 1}));
    EXPECT_FALSE(item.GetGameObject().ActiveSelf());

    // Three of the four copies made up front are still unused, yet the pool gives the freed one
    // first. The new position differs from the old one to show that the item is placed again.
    WorldResource& again = creator->CreateResource(wood, engine::Vector3{5.0f, 0.0f, 0.0f}, engine::Quat::Identity);
    EXPECT_EQ(&again, &item) << "the pool hands out the freed item";
    EXPECT_EQ(switches, (std::vector<std::string>{"off", "on"}));
    EXPECT_TRUE(again.GetGameObject().ActiveSelf());
    EXPECT_TRUE(again.GetGameObject().GetComponent<engine::SphereCollider>()->Enabled());
    EXPECT_EQ(again.GetTransform().Position(), (engine::Vector3{5.0f, 0.0f, 0.0f}));
    EXPECT_EQ(again.GetTransform().LocalScale(), (engine::Vector3{2.0f}));
}

TEST_F(CreatorTest, AKindWithoutATemplateIsAConfigurationError)
{
    WorldResourceType& empty = MakeKind("Empty");
    // MakeKind sets no template. Registering must throw, log the kind's name and leave the list as
    // it was; Initialize has not run, so an entry in it could only be Empty itself.
    EXPECT_ANY_THROW(creator->RegisterResource(empty));
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Error, "World Resource 'Empty'")) << engine.DumpLogs();
    EXPECT_TRUE(creator->AllResourcesLoadedInScene().empty());
}

TEST_F(CreatorTest, TheCatalogueAnswersByIndexAndTierTablesReadSafely)
{
    EXPECT_EQ(catalogue.ResourceTypesCount(), 2);
    EXPECT_EQ(catalogue.GetWorldResourceType(1), &stone);
    // With two kinds the last valid index is 1, so 2 is the first past the end.
    EXPECT_EQ(catalogue.GetWorldResourceType(2), nullptr);
    EXPECT_EQ(catalogue.GetWorldResourceType(-1), nullptr);
    Quorvane::WorldResources::TierData first;
    first.TierName = "Common";
    SetField(catalogue, "_tiers", std::vector<Quorvane::WorldResources::TierData>{first});
    catalogue.InitializeTiers();
    EXPECT_EQ(wood.GetTierData().TierName, "Common");
    // The tier is looked up at the call, so changing it after InitializeTiers changes the answer
    // at once. The table has one row, and tier Six lies outside it.
    SetField(wood, "_tier", Quorvane::WorldResources::ResourceTier::Six);
    EXPECT_EQ(wood.GetTierData().TierName, "") << "a tier the table doesn't hold reads as empty";
    AllGameWorldResources{}.InitializeTiers();
}

} // namespace
} // namespace QuorvaneTests
