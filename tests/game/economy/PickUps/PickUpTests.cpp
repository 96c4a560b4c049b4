// Pick-ups: who takes which, the per-type limit, the pools (reused scale, the first template of a type), releasing
// an item of no pool, and the logic switches of the collider and the body.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/CharacterPickUpAbsorber.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/CharactersRegistration.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/core/CoreRegistration.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/core/Triggers/PickUpTrigger.h"
#include "game/economy/EconomyRegistration.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/PickUps/AllGamePickUpsData.h"
#include "game/economy/PickUps/HealthPickUp.h"
#include "game/economy/PickUps/PickUpsCreator.h"
#include "game/economy/PickUps/ResourcePickUp.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace QuorvaneTests
{

namespace
{
using Quorvane::Characters::Character;
using Quorvane::Characters::CharacterPickUpAbsorber;
using Quorvane::Characters::Player;
using Quorvane::Environment::PickUps::AllGamePickUpsData;
using Quorvane::Environment::PickUps::HealthPickUp;
using Quorvane::Environment::PickUps::PickUp;
using Quorvane::Environment::PickUps::PickUpsCreator;
using Quorvane::Environment::PickUps::PickUpType;
using Quorvane::Environment::PickUps::ResourcePickUp;
using Quorvane::WorldResources::WorldResourceType;
using Kind = WorldResourceType;

// An inventory that counts what it takes, or refuses everything while full.
class CountingInventory final : public engine::Component, public Quorvane::MetaStorages::IMetaStorage
{
public:
    int TotalStoredResourcesAmount() const override { return total; }
    bool HasSpaceForNewItems() const override { return !full; }
    ResourceEvent& AddedNewResource() override { return _added; }
    ResourceEvent& RemovedResource() override { return _removed; }
    CountChangedEvent& StoredResourcesCountChanged() override { return _countChanged; }
    TotalChangedEvent& TotalStoredResourcesCountChanged() override { return _totalChanged; }
    bool HasStoredResourcesOfType(const Kind& kind) const override { return StoredResourcesCountOfType(kind) > 0; }
    // The type is ignored and the total is returned for any kind. That suits these tests, where
    // wood is the only resource.
    int StoredResourcesCountOfType(const Kind&) const override { return total; }
    bool TryAddResource(Kind&, IMetaStorage*& storage) override
    {
        // The out parameter is cleared first, so a refusal leaves null. Only a successful add
        // names this inventory as the one that took the unit.
        storage = nullptr;
        if (full)
            return false;
        ++total;
        storage = this;
        return true;
    }
    bool TryRemoveResource(Kind&, IMetaStorage*& storage) override
    {
        // Nothing can be taken out, so the total falls only through ClearAllStorage or a direct
        // write by a test.
        storage = nullptr;
        return false;
    }
    const std::string& GetKeyForSaving(const Kind&) override { return _key; }
    void ClearAllStorage() override { total = 0; }

    int total = 0;
    bool full = false;

private:
    // These exist to satisfy the interface. The inventory never raises them, so a test has to read
    // the total instead of waiting for an event.
    ResourceEvent _added;
    ResourceEvent _removed;
    CountChangedEvent _countChanged;
    TotalChangedEvent _totalChanged;
    std::string _key = "counting";
};

// Writes each effect as "Type at (x, y, z)".
class JournalParticlesPlayer final : public engine::Object, public Quorvane::VFX::IInstancedParticlesPlayer
{
public:
    using ParticlesType = Quorvane::VFX::ParticlesType;
    void PlayParticles(ParticlesType type, const engine::Vector3& position, const engine::Quaternion&,
                       const engine::Vector3&) override
    {
        // Rotation and scale are dropped here, and colour in the calls below. Only the type and
        // position are compared.
        Write(type, position);
    }
    void PlayParticles(ParticlesType type, const Quorvane::LocalTransformData::WorldData& data) override
    {
        Write(type, data.Position);
    }
    void PlayParticlesColored(ParticlesType type, const engine::Vector3& position, const engine::Quaternion&,
                              const engine::Vector3&, const engine::Color&) override
    {
        Write(type, position);
    }
    void PlayParticlesColored(ParticlesType type, const Quorvane::LocalTransformData::WorldData& data,
                              const engine::Color&) override
    {
        Write(type, data.Position);
    }
    void Write(ParticlesType type, const engine::Vector3& p)
    {
        // The type is written as its number and each coordinate with six decimals, so 4 becomes
        // "4.000000". Expected strings have to be built the same way.
        played.push_back(std::to_string(static_cast<int>(type)) + " at " + std::to_string(p.x) + "," +
                         std::to_string(p.y) + "," + std::to_string(p.z));
    }
    std::vector<std::string> played;
};

// One engine with a single empty scene, plus the resource, pick-up list and particle player that
// the tests share. Tests build templates first, then a creator over them, and then ask the creator
// for items.
class PickUpTest : public ::testing::Test
{
protected:
    PickUpTest()
    {
        // The flag is static and outlives a single test, so it is reset before any object is
        // created.
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        // Component types are registered before the scene is loaded and before any test adds a
        // component.
        engine::RegisterEngineTypes(engine->Components());
        Quorvane::Core::CoreRegistration::RegisterComponents(engine->Components());
        Quorvane::Characters::CharactersRegistration::RegisterComponents(engine->Components());
        Quorvane::Economy::EconomyRegistration::RegisterComponents(engine->Components());
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
        // An eighth of a second is exact in binary, so the 3 seconds stepped by some tests are 24
        // whole frames with no rounding drift.
        engine.SetFrameTime(0.125f);
        wood.SetName("Wood");
        SetField(wood, "_shortNameForSaving", std::string("Wood"));
        // The name appears in the error about a second template of a type, which a test compares
        // word for word.
        data.SetName("AllGamePickUps");
    }
    // The body runs before the members are destroyed, so the flag is already up while the engine
    // and its scene are torn down.
    ~PickUpTest() override { Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // A template (switched off) with a collider and a body, at a scale of 0.5.
    template <class TPickUp> TPickUp& MakeTemplate(const std::string& name, PickUpType type, int limit = 1)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        // A scale other than 1 lets a test see that a reused item returns to its own recorded
        // scale and not to a plain default.
        object.GetTransform().SetLocalScale(engine::Vector3{0.5f});
        auto& collider = object.AddComponent<engine::SphereCollider>();
        auto& body = object.AddComponent<engine::Rigidbody>();
        auto& pickUp = object.AddComponent<TPickUp>();
        SetField(pickUp, "_pickUpType", type);
        // The limit counts items of this type being picked up at the same time. With the default
        // of 1, a second one is ignored while the first is on its way.
        SetField(pickUp, "_maxPickUpsOfThisCountAtThisTime", limit);
        SetField(pickUp, "_collider", engine::Ref<engine::Collider>(collider));
        SetField(pickUp, "_rigidBody", engine::Ref<engine::Rigidbody>(body));
        // Decided at compile time, so the resource field is only looked up for the pick-up type
        // that needs it.
        if constexpr (std::is_same_v<TPickUp, ResourcePickUp>)
            SetField(pickUp, "_resourceType", engine::Ref<WorldResourceType>(wood));
        // Switched off last, once all fields are set. A test that wants the item itself in the
        // scene has to switch it on again.
        object.SetActive(false);
        return pickUp;
    }

    PickUpsCreator& MakeCreator(std::vector<PickUp*> templates)
    {
        // The given order is kept, and it matters: of two templates with the same type, the
        // earlier one is used.
        std::vector<engine::Ref<PickUp>> refs;
        for (PickUp* t : templates)
            refs.emplace_back(t);
        // The list belongs to the fixture, so a second call in one test would overwrite what the
        // first creator refers to.
        SetField(data, "_allGamePickUps", refs);
        engine::GameObject& object = Scene().CreateGameObject("PickUpsCreator");
        auto& creator = object.AddComponent<PickUpsCreator>();
        SetField(creator, "_allGamePickUpsData", engine::Ref<AllGamePickUpsData>(data));
        creator.Construct(engine::Ref<Quorvane::VFX::IInstancedParticlesPlayer>(particles));
        // The templates are examined here, so an error about them is already logged when this
        // helper returns, and it needs the list and particle player set above.
        creator.Initialize();
        return creator;
    }

    PickUpsCreator& StandardCreator()
    {
        // One template per type, each with the default limit of 1: the potion for the health tests
        // and the coin for the inventory tests.
        return MakeCreator({&MakeTemplate<HealthPickUp>("Potion", PickUpType::HealPotion),
                            &MakeTemplate<ResourcePickUp>("Coin", PickUpType::CoinPickUp)});
    }

    // A character at x with an absorber (its trigger on a child) and, for the hero, the counting inventory.
    template <class TCharacter> TCharacter& MakeCharacter(const std::string& name, float x, bool withInventory)
    {
        engine::GameObject& root = Scene().CreateGameObject(name);
        root.GetTransform().SetPosition(engine::Vector3{x, 0.0f, 0.0f});
        auto& character = root.AddComponent<TCharacter>();
        // Must remain the first child of the character, because Enter finds the trigger through
        // child 0.
        engine::GameObject& absorberObject = Scene().CreateGameObject(name + "Absorber", &root.GetTransform());
        auto& absorber = absorberObject.AddComponent<CharacterPickUpAbsorber>();
        auto& trigger = absorberObject.AddComponent<Quorvane::Triggers::PickUpTrigger>();
        SetField(absorber, "_trigger", engine::Ref<Quorvane::Triggers::PickUpTrigger>(trigger));
        SetField(character, "_pickUpAbsorber", engine::Ref<CharacterPickUpAbsorber>(absorber));
        // Stays empty for a character without an inventory, which is how the tests get a worker
        // that cannot store anything.
        engine::Ref<Quorvane::MetaStorages::IMetaStorage> storage;
        if (withInventory)
            storage = engine::Ref<Quorvane::MetaStorages::IMetaStorage>(
                Scene().CreateGameObject(name + "Inventory").AddComponent<CountingInventory>());
        // Only the storage matters to these tests; the other three arguments are left empty. The
        // absorber has to be assigned before this point, as Initialize follows directly.
        character.Construct(storage, {}, {}, {});
        character.Initialize();
        return character;
    }

    static void Enter(Character& character, PickUp& pickUp)
    {
        auto* trigger = character.GetGameObject()
                            .GetTransform()
                            .GetChild(0)
                            ->GetGameObject()
                            .template GetComponent<Quorvane::Triggers::PickUpTrigger>();
        // The trigger is called by hand with the item's collider, so the moment and order of entry
        // are set by the test and do not depend on physics finding an overlap.
        trigger->OnTriggerEnter(*pickUp.GetGameObject().GetComponent<engine::Collider>());
    }

    static CountingInventory& InventoryOf(Character& character)
    {
        // The character must have been made with an inventory, since the result is dereferenced
        // without a check.
        return *dynamic_cast<CountingInventory*>(character.MetaStorage());
    }

    // Declared first, so it is created before the objects below and destroyed after them.
    engine::testing::TestEngine engine;
    WorldResourceType wood;
    AllGamePickUpsData data;
    JournalParticlesPlayer particles;
};
} // namespace

TEST_F(PickUpTest, APotionIsForEveryoneButTheHeroAndACoinOnlyForTheHeroWithAnInventory)
{
    PickUpsCreator& creator = StandardCreator();
    Player& hero = MakeCharacter<Player>("Hero", 0.0f, true);
    Character& worker = MakeCharacter<Character>("Worker", 10.0f, false);
    // A worker with an inventory separates the two conditions for a coin: having storage is not
    // enough, the taker must also be the hero.
    Character& stocked = MakeCharacter<Character>("StockedWorker", 20.0f, true);
    PickUp& potion =
        *creator.CreatePickUp(PickUpType::HealPotion, engine::Vector3{0.0f}, engine::Quaternion{1, 0, 0, 0});
    PickUp& coin = *creator.CreatePickUp(PickUpType::CoinPickUp, engine::Vector3{0.0f}, engine::Quaternion{1, 0, 0, 0});

    struct Case
    {
        const char* name;
        PickUp* pickUp;
        Character* character;
        bool takes;
    };
    // A null character counts as a taker for the potion but not for the coin, so both kinds must
    // cope with being asked about nobody.
    const Case cases[] = {
        {"potion, hero", &potion, &hero, false},    {"potion, worker", &potion, &worker, true},
        {"potion, nobody", &potion, nullptr, true}, {"coin, hero", &coin, &hero, true},
        {"coin, worker", &coin, &worker, false},    {"coin, worker with inventory", &coin, &stocked, false},
        {"coin, nobody", &coin, nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.pickUp->ShouldBePickedUpBy(c.character), c.takes);
    }

    // Damage of 80 leaves 20 out of 100, and the potion's 50 brings that to 70.
    worker.Health().ApplyDamage(80, engine::Vector3{0.0f}, Quorvane::Combat::Weapons::AttackData::Default());
    // The effect is applied directly, without entering a trigger or flying, so only the action
    // itself is checked here.
    potion.ApplyPickedUpAction(worker);
    EXPECT_EQ(worker.Health().Health(), 70) << "healed by 50";
    coin.ApplyPickedUpAction(hero);
    EXPECT_EQ(InventoryOf(hero).total, 1);
    // From here the inventory refuses each unit. The second coin action must leave the total at 1
    // and not count a unit that was never stored.
    InventoryOf(hero).full = true;
    coin.ApplyPickedUpAction(hero);
    EXPECT_EQ(InventoryOf(hero).total, 1) << "a full inventory refuses the unit, which is lost";
}

TEST_F(PickUpTest, ACoinTossedOntoTheHeroIsPulledInAndAddsOneThenGoesBackToItsPool)
{
    PickUpsCreator& creator = StandardCreator();
    Player& hero = MakeCharacter<Player>("Hero", 4.0f, true);
    // The coin starts 2 units away from the hero along z, so it has a distance to cover before it
    // can be taken.
    PickUp& coin = *creator.CreatePickUp(PickUpType::CoinPickUp, engine::Vector3{4.0f, 0.0f, 2.0f},
                                         engine::Quaternion{1, 0, 0, 0});
    // A moving and spinning coin shows that being pulled in takes over from the toss.
    coin.SetVelocityAndAngularVelocity(engine::Vector3{0.0f, 3.0f, 0.0f}, engine::Vector3{1.0f, 0.0f, 0.0f});
    // Entering only starts the pull. The unit is added, the effect played and the coin put away
    // during the steps that follow.
    Enter(hero, coin);
    EXPECT_TRUE(coin.IsPickingUp());
    engine.StepSeconds(3.0);
    EXPECT_EQ(InventoryOf(hero).total, 1);
    // Comparing the whole list also proves that the effect plays once. The x of 4 is the hero's,
    // and z is 0 rather than the coin's starting 2.
    EXPECT_EQ(particles.played,
              std::vector<std::string>{std::to_string(static_cast<int>(Quorvane::VFX::ParticlesType::HealBig)) +
                                       " at 4.000000,0.100000,0.000000"})
        << "its effect at the pose relative to the hero";
    EXPECT_FALSE(coin.GetGameObject().ActiveSelf());
    EXPECT_EQ(coin.GetTransform().Parent(), &creator.GetTransform()) << "back in its pool";
    // The next request returns the same object, so the coin is free in its pool and not merely
    // hidden.
    EXPECT_EQ(creator.CreatePickUp(PickUpType::CoinPickUp, engine::Vector3{0.0f}, engine::Quaternion{1, 0, 0, 0}),
              &coin);
}

TEST_F(PickUpTest, WithALimitOfOneASecondPotionEnteringWhileTheFirstFliesIsIgnored)
{
    PickUpsCreator& creator = StandardCreator();
    Character& worker = MakeCharacter<Character>("Worker", 0.0f, false);
    // Damage of 90 leaves 10. One potion brings the worker to 60, and the large gap leaves room
    // for a second one to show if it were wrongly taken.
    worker.Health().ApplyDamage(90, engine::Vector3{0.0f}, Quorvane::Combat::Weapons::AttackData::Default());
    PickUp& first =
        *creator.CreatePickUp(PickUpType::HealPotion, engine::Vector3{1.0f}, engine::Quaternion{1, 0, 0, 0});
    PickUp& second =
        *creator.CreatePickUp(PickUpType::HealPotion, engine::Vector3{2.0f}, engine::Quaternion{1, 0, 0, 0});
    // The first potion is still in use, so the pool has to hand out another object. The rest of
    // the test means nothing if both are the same.
    ASSERT_NE(&first, &second);
    Enter(worker, first);
    // Order matters: the first potion already fills the limit of one when the second enters.
    Enter(worker, second);
    EXPECT_TRUE(first.IsPickingUp());
    EXPECT_FALSE(second.IsPickingUp()) << "left lying";
    engine.StepSeconds(3.0);
    EXPECT_EQ(worker.Health().Health(), 60) << "healed once";
    // By now the first potion has finished and the limit is free again, yet nothing looks at the
    // second one until it enters a trigger anew.
    EXPECT_FALSE(second.IsPickingUp()) << "examined only when it enters";
}

TEST_F(PickUpTest, AReusedItemComesBackLyingAtItsRecordedScaleAndTheGivenPose)
{
    PickUpsCreator& creator = StandardCreator();
    PickUp& coin = *creator.CreatePickUp(PickUpType::CoinPickUp, engine::Vector3{0.0f}, engine::Quaternion{1, 0, 0, 0});
    EXPECT_TRUE(coin.IsInitialized());
    EXPECT_EQ(coin.ParticlesPlayer(), &particles);
    // Switching the logic off and shrinking the coin imitates the state a pull leaves behind,
    // without running one. Reuse has to undo both.
    coin.DisableLogic();
    coin.GetTransform().SetLocalScale(engine::Vector3{0.05f});
    // Release listeners run newest first, these two before the pool's own.
    std::vector<int> released;
    coin.Released().Subscribe([&](PickUp&) { released.push_back(1); });
    coin.Released().Subscribe([&](PickUp&) { released.push_back(2); });
    coin.Release();
    // The listener added second is called first, hence 2 before 1.
    EXPECT_EQ(released, (std::vector<int>{2, 1}));
    EXPECT_FALSE(coin.GetGameObject().ActiveSelf());

    PickUp* again =
        creator.CreatePickUp(PickUpType::CoinPickUp, engine::Vector3{1.0f, 2.0f, 3.0f}, engine::Quaternion{1, 0, 0, 0});
    // The checks below are about reuse, so the test stops if the pool made a new coin instead.
    ASSERT_EQ(again, &coin);
    // The recorded 0.5 comes back and not the 0.05 set before release; otherwise a coin would
    // shrink further with each use.
    EXPECT_EQ(coin.GetTransform().LocalScale(), engine::Vector3{0.5f});
    EXPECT_EQ(coin.GetTransform().Position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(coin.GetGameObject().ActiveSelf());
    // Reuse also turns the logic on again. A coin still marked as being picked up could not be
    // taken a second time.
    EXPECT_FALSE(coin.IsPickingUp());
}

TEST_F(PickUpTest, SwitchingLogicTurnsTheColliderAndTheBodyAndTellsListeners)
{
    PickUpsCreator& creator = StandardCreator();
    PickUp& potion =
        *creator.CreatePickUp(PickUpType::HealPotion, engine::Vector3{0.0f}, engine::Quaternion{1, 0, 0, 0});
    auto* collider = potion.GetGameObject().GetComponent<engine::Collider>();
    auto* body = potion.GetGameObject().GetComponent<engine::Rigidbody>();
    // A small listener with a method per event, bound by member pointer below. It ignores the
    // sender, as only one potion is being watched.
    struct Journal
    {
        void OnEnabled(engine::Object&) { entries.push_back("enabled"); }
        void OnDisabled(engine::Object&) { entries.push_back("disabled"); }
        std::vector<std::string> entries;
    } journal;
    potion.LogicBecameEnabled().Add<&Journal::OnEnabled>(journal);
    potion.LogicBecameDisabled().Add<&Journal::OnDisabled>(journal);
    struct Step
    {
        bool enable;
        bool pickingUp;
        bool colliderOn;
        bool kinematic;
    };
    // A fresh item has its logic on, so it is switched off first and each step is a real change.
    // With the logic off the collider is disabled and the body kinematic, so physics no longer
    // moves it or finds it.
    for (const Step& step : {Step{false, true, false, true}, Step{true, false, true, false}})
    {
        if (step.enable)
            potion.EnableLogic();
        else
            potion.DisableLogic();
        EXPECT_EQ(potion.IsPickingUp(), step.pickingUp);
        EXPECT_EQ(collider->Enabled(), step.colliderOn);
        EXPECT_EQ(body->IsKinematic(), step.kinematic);
    }
    // One entry per switch, in the order of the calls, so neither event is raised twice or for the
    // wrong direction.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"disabled", "enabled"}));
}

TEST_F(PickUpTest, AnItemOfNoPoolIsUnparentedWhenReleasedWhileAPooledOneStaysUnderItsPool)
{
    PickUpsCreator& creator = StandardCreator();
    engine::GameObject& chest = Scene().CreateGameObject("Chest");
    // Made after the creator and never requested from it, so this potion belongs to no pool even
    // though a pool of its type exists.
    HealthPickUp& placed = MakeTemplate<HealthPickUp>("PlacedPotion", PickUpType::HealPotion);
    placed.GetTransform().SetParent(&chest.GetTransform(), true);
    // MakeTemplate leaves the object switched off, and an inactive item would not start with the
    // scene.
    placed.GetGameObject().SetActive(true);
    // One frame is enough for the scene to start the item, which sets itself up here without a
    // creator.
    engine.Step(1);
    EXPECT_TRUE(placed.IsInitialized()) << "a placed item sets itself up when the scene starts";
    placed.Release();
    // With no pool to return to, the item is detached from the chest and switched off, so it no
    // longer depends on its former parent.
    EXPECT_EQ(placed.GetTransform().Parent(), nullptr);
    EXPECT_FALSE(placed.GetGameObject().ActiveSelf());

    PickUp& pooled =
        *creator.CreatePickUp(PickUpType::HealPotion, engine::Vector3{0.0f}, engine::Quaternion{1, 0, 0, 0});
    // Moved under the chest on purpose: if release left the parent alone, the pooled item would
    // still be there and the next check would fail.
    pooled.GetTransform().SetParent(&chest.GetTransform(), true);
    pooled.Release();
    EXPECT_EQ(pooled.GetTransform().Parent(), &creator.GetTransform());
}

TEST_F(PickUpTest, ASecondTemplateOfATypeIsRefusedWithAnErrorAndTheEarlierOneKept)
{
    ResourcePickUp& earlier = MakeTemplate<ResourcePickUp>("GoldCoin", PickUpType::CoinPickUp);
    ResourcePickUp& later = MakeTemplate<ResourcePickUp>("SilverCoin", PickUpType::CoinPickUp);
    // Both coins have the same type, so their order in this list decides which one survives.
    PickUpsCreator& creator = MakeCreator({&earlier, &later});
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Error,
                                        "Pick Ups Data AllGamePickUps Has More Than One Pick Up Of Type CoinPickUp"));
    EXPECT_EQ(creator.TemplateOf(PickUpType::CoinPickUp), &earlier);
    PickUp* coin = creator.CreatePickUp(PickUpType::CoinPickUp, engine::Vector3{0.0f}, engine::Quaternion{1, 0, 0, 0});
    // Stops the test here, because the name is read through this pointer on the next line.
    ASSERT_NE(coin, nullptr);
    // Searching backwards from position 0 only matches at the start, so this tests for a prefix
    // and allows the created copy to carry a longer name than its template.
    EXPECT_EQ(coin->GetGameObject().Name().rfind("GoldCoin", 0), 0u) << coin->GetGameObject().Name();

    // No potion template was given, so that type has no pool. A request for it returns null and
    // logs an error, and callers must be ready for the null.
    EXPECT_FALSE(creator.HasPoolOf(PickUpType::HealPotion));
    EXPECT_EQ(creator.CreatePickUp(PickUpType::HealPotion, engine::Vector3{0.0f}, engine::Quaternion{1, 0, 0, 0}),
              nullptr);
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Error, "No Pick Up Of Type HealPotion"));
}

} // namespace QuorvaneTests
