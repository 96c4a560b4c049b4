// A character's pick-up absorber: what it takes, how many of a type at once, and what happens on arrival.

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/CharacterPickUpAbsorber.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quorvane::Characters::Tests
{

using Environment::PickUps::PickUp;
using Environment::PickUps::PickUpType;
using QuorvaneTests::SetField;

namespace
{
// Replaces the effect of a pick-up with a log entry naming the item and the receiving character,
// so tests can see what arrived and in which order.
class TestPickUp final : public PickUp
{
public:
    bool meantForAnyone = true;
    // Not owned. It must be set before the item can arrive, since the action uses it without a
    // null check; MakePickUp does so.
    std::vector<std::string>* applied = nullptr;

    bool ShouldBePickedUpBy(Character*) const override { return meantForAnyone; }
    void ApplyPickedUpAction(Character& character) override
    {
        applied->push_back(GetGameObject().Name() + " to " + character.GetGameObject().Name());
    }
};
} // namespace

// Builds a worker with a child absorber in an empty scene, then drives the trigger callbacks
// directly, so a test decides exactly when an item enters or leaves.
class PickUpAbsorberTest : public ::testing::Test
{
protected:
    PickUpAbsorberTest()
    {
        // This flag outlives a single test and the destructor leaves it true, so each fixture has
        // to clear it before building its scene.
        Core::GlobalGameData::SetIsUnloadingScene(false);
        engine->AddModule<engine::PhysicsWorld>(engine::PhysicsSettings{});
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        // Scene() dereferences the active scene, so loading must come before the first object is
        // created.
        engine.LoadScene("Test");
        engine::GameObject& root = Scene().CreateGameObject("Worker");
        character = &root.AddComponent<Character>();
        engine::GameObject& absorberObject = Scene().CreateGameObject("Absorber");
        absorberObject.GetTransform().SetParent(&root.GetTransform(), false);
        absorber = &absorberObject.AddComponent<CharacterPickUpAbsorber>();
        trigger = &absorberObject.AddComponent<Triggers::PickUpTrigger>();
        // Fields are set by their name as a string, so renaming one in the game class means
        // changing it here too. Both references must be in place before the character is
        // initialized, because that call also initializes the absorber.
        SetField(*absorber, "_trigger", engine::Ref<Triggers::PickUpTrigger>(*trigger));
        SetField(*character, "_pickUpAbsorber", engine::Ref<CharacterPickUpAbsorber>(*absorber));
        character->Construct({}, {}, {}, {});
        character->Initialize();
    }
    // The body runs before the members are destroyed, so the engine and its scene are torn down
    // with the flag already set.
    ~PickUpAbsorberTest() override { Core::GlobalGameData::SetIsUnloadingScene(true); }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    // Creates an item three units along x, ready to be absorbed. Type, limit and collider are
    // filled in before Initialize and EnableLogic run.
    TestPickUp& MakePickUp(const std::string& name, PickUpType type, int limit)
    {
        engine::GameObject& object = Scene().CreateGameObject(name);
        object.GetTransform().SetPosition(engine::Vector3{3.0f, 0.0f, 0.0f});
        auto& collider = object.AddComponent<engine::SphereCollider>();
        auto& pickUp = object.AddComponent<TestPickUp>();
        pickUp.applied = &applied;
        SetField(pickUp, "_pickUpType", type);
        SetField(pickUp, "_maxPickUpsOfThisCountAtThisTime", limit);
        SetField(pickUp, "_collider", engine::Ref<engine::Collider>(collider));
        pickUp.Initialize();
        pickUp.EnableLogic();
        return pickUp;
    }

    void Enter(TestPickUp& pickUp)
    {
        // Looks up the sphere collider through its base type and passes it on as physics would.
        // The result is dereferenced, so the item needs a collider.
        trigger->OnTriggerEnter(*pickUp.GetGameObject().GetComponent<engine::Collider>());
    }
    void Exit(TestPickUp& pickUp) { trigger->OnTriggerExit(*pickUp.GetGameObject().GetComponent<engine::Collider>()); }

    // Declared before the engine and therefore destroyed after it, so items in the scene never
    // hold a dangling pointer to this log.
    std::vector<std::string> applied;
    engine::testing::TestEngine engine;
    // These three point to components that belong to scene objects; the fixture must not delete
    // them.
    Character* character = nullptr;
    CharacterPickUpAbsorber* absorber = nullptr;
    Triggers::PickUpTrigger* trigger = nullptr;
};

TEST_F(PickUpAbsorberTest, TheCharacterWiresItsAbsorberAndItSleepsUntilSomethingEnters)
{
    // The fixture never initializes the absorber itself, so this proves that the character did.
    EXPECT_TRUE(absorber->IsInitialized());
    EXPECT_FALSE(absorber->Enabled());
}

TEST_F(PickUpAbsorberTest, PullsInWhatIsMeantForItAndAppliesItOnArrival)
{
    TestPickUp& potion = MakePickUp("Potion", PickUpType::HealPotion, 1);
    TestPickUp& notMine = MakePickUp("Coin", PickUpType::CoinPickUp, 1);
    notMine.meantForAnyone = false;
    Enter(notMine);
    EXPECT_FALSE(notMine.IsPickingUp()) << "left lying";
    Enter(potion);
    EXPECT_TRUE(potion.IsPickingUp()) << "frozen while pulled in";
    EXPECT_TRUE(absorber->IsMoving(potion));
    EXPECT_EQ(absorber->MovingPickUpsOfType(PickUpType::HealPotion), 1);
    EXPECT_TRUE(absorber->Enabled());
    // Long enough for the flight to finish. On arrival the effect is applied once, the item is
    // deactivated, its type count drops to 0 and the absorber disables itself again.
    engine.StepSeconds(3.0f);
    EXPECT_EQ(applied, std::vector<std::string>{"Potion to Worker"});
    EXPECT_FALSE(potion.GetGameObject().ActiveSelf()) << "released";
    EXPECT_EQ(absorber->MovingPickUpsOfType(PickUpType::HealPotion), 0);
    EXPECT_FALSE(absorber->Enabled()) << "nothing in flight";
}

TEST_F(PickUpAbsorberTest, ATypeLimitHoldsBackTheNextOneUntilItEntersAgain)
{
    TestPickUp& first = MakePickUp("First", PickUpType::HealPotion, 2);
    TestPickUp& second = MakePickUp("Second", PickUpType::HealPotion, 2);
    TestPickUp& third = MakePickUp("Third", PickUpType::HealPotion, 2);
    TestPickUp& coin = MakePickUp("Coin", PickUpType::CoinPickUp, 1);
    Enter(first);
    Enter(second);
    // Two potions are already moving and the limit is 2, so this one is refused. The coin that
    // follows has a limit of 1 and no other coin in flight, so it is taken.
    Enter(third);
    Enter(coin);
    EXPECT_FALSE(third.IsPickingUp()) << "two potions fly already";
    EXPECT_TRUE(coin.IsPickingUp()) << "another type has its own limit";
    engine.StepSeconds(3.0f);
    // First, Second and Coin have arrived. Their arrival frees the potion limit, but that alone
    // does not start the third.
    EXPECT_EQ(applied.size(), 3u);
    EXPECT_FALSE(third.IsPickingUp()) << "items are examined only when they enter";
    Exit(third);
    Enter(third);
    EXPECT_TRUE(third.IsPickingUp());
}

} // namespace Quorvane::Characters::Tests
