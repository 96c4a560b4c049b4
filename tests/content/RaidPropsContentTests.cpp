// The raid props from content, dropped into the main city: a door that opens for the hero walking in and closes
// when he has gone, gates that lift their blocker and swing open, and a chest the hero opens by standing at it,
// which tosses its pick-ups and sends him a healing orb.

#include "ContentFixture.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Chest/Chest.h"
#include "game/combat/Chest/ChestHealSquad.h"
#include "game/combat/Chest/ChestSpawnPickUps.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Combat/HealingOrb.h"
#include "game/combat/Raid/RaidGates.h"
#include "game/economy/PickUps/Contracts/PickUp.h"
#include "game/level/Doors/Contracts/Door.h"
#include "game/level/Doors/Contracts/DoorAutoOpening.h"
#include "game/level/Doors/Contracts/SubDoor.h"
#include "tests/game/core/support/Fields.h"
#include "tests/support/MainCityOpeningDone.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Quorvane::Environment::Chests::Chest;
using Quorvane::Environment::Doors::Door;
using Quorvane::Environment::Doors::SubDoor;

// The tests bring the props to the hero and do not walk him to them: a prop placed at his position
// has him at it from the start, and one placed at an offset keeps him out.
class RaidPropsContent : public QuorvaneTests::StoredGameFixture
{
protected:
    // The city past its opening: its bandit stands off, so no enemy is near the props.
    RaidPropsContent() : StoredGameFixture("MainCity") { QuorvaneTests::SeedTheMainCityOpeningDone(*store); }

    // Drops what the city logged while starting, so the log each test looks at begins with its own
    // props.
    void Started() override { t->Logs().Clear(); }

    engine::Scene& Scene() { return *(*t)->Scenes().ActiveScene(); }
    Quorvane::Characters::Player& Hero() { return On<Quorvane::Characters::Player>("Hero"); }

    engine::GameObject& Place(const char* prefab, const engine::Vector3& position)
    {
        engine::GameObject& placed = engine::Instantiate(engine::AssetDatabase::Current().LoadPrefab(prefab), position,
                                                         engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
        return placed;
    }

    // Brings an angle of 0 to 360 into the range -180 to 180: a wing turned to 260 reads as -100,
    // and a closed door resting at 359.95 reads as -0.05, close to zero and not a full turn away.
    static float Yaw(const engine::Component& leaf)
    {
        const float y = leaf.GetTransform().LocalEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }

    // Goes through the whole scene from its roots, so an item is found whatever it is parented to;
    // one that is switched off, itself or through a parent, is not counted.
    template <class T> static int CountActive(engine::Scene& scene)
    {
        int count = 0;
        for (engine::GameObject* root : scene.RootGameObjects())
        {
            std::vector<T*> found;
            root->GetComponentsInChildren(found);
            for (T* item : found)
                if (item->GetGameObject().ActiveInHierarchy())
                    ++count;
        }
        return count;
    }
};

TEST_F(RaidPropsContent, TheDoorOpensForTheHeroWalkingInAndClosesOnceHeHasGone)
{
    Start();
    const engine::Vector3 hero = Hero().Position();
    engine::GameObject& placed = Place("World/Door", hero);
    Door& door = *placed.GetComponent<Door>();
    t->StepSeconds(0.2);
    EXPECT_TRUE(door.Opened()) << "the hero stands in its trigger";
    t->StepSeconds(1.0);
    ASSERT_EQ(door.SubDoors().size(), 1u);
    // The door may swing to either side, so only the size of the angle is checked.
    EXPECT_NEAR(std::abs(Yaw(*door.SubDoors()[0])), 90.0f, 0.1f);

    // The door is moved 30 units away and the hero stays where he is, which takes him out of its
    // trigger just as walking off would.
    placed.GetTransform().SetPosition(hero + engine::Vector3{0.0f, 0.0f, 30.0f});
    // The door's state changes within 0.2 s, but the leaf needs the further second below to finish
    // its swing.
    t->StepSeconds(0.2);
    EXPECT_FALSE(door.Opened()) << "he is no longer inside";
    t->StepSeconds(1.0);
    EXPECT_NEAR(Yaw(*door.SubDoors()[0]), 0.0f, 0.1f);
    ExpectQuiet("the door");
}

TEST_F(RaidPropsContent, TheGatesLiftTheirBlockerAndSwingBothWingsOpen)
{
    Start();
    engine::GameObject& placed = Place("Combat/RaidGates", Hero().Position() + engine::Vector3{0.0f, 0.0f, 20.0f});
    auto& gates = *placed.GetComponent<Quorvane::Environment::Raid::RaidGates>();
    engine::Transform* blocker = placed.GetTransform().Find("Blocker");
    ASSERT_NE(blocker, nullptr);
    t->Step();
    EXPECT_TRUE(blocker->GetGameObject().ActiveSelf());
    gates.Open();
    // No step is run between the call and this check: the blocker goes at once, while the wings
    // need the second that follows.
    EXPECT_FALSE(blocker->GetGameObject().ActiveSelf());
    t->StepSeconds(1.0);
    ASSERT_EQ(gates.Door()->SubDoors().size(), 2u);
    // The two wings turn in opposite directions, so the sign matters here, unlike for the single
    // door.
    EXPECT_NEAR(Yaw(*gates.Door()->SubDoors()[0]), -100.0f, 0.1f);
    EXPECT_NEAR(Yaw(*gates.Door()->SubDoors()[1]), 100.0f, 0.1f);
    gates.Close();
    EXPECT_TRUE(blocker->GetGameObject().ActiveSelf());
    ExpectQuiet("the gates");
}

TEST_F(RaidPropsContent, TheHeroOpensTheChestByStandingAtItAndGetsPickUpsAndAHealingOrb)
{
    Start();
    // The city's hero fights for nobody; in a raid he is of the player's team, which the chest heals.
    auto team = engine::AssetDatabase::Current().Load<Quorvane::Combat::CombatTeam>("characters/teams/Player");
    ASSERT_TRUE(team);
    // The team is set before the chest is placed, so he already belongs to it whenever the chest
    // opens and looks for whom to heal.
    QuorvaneTests::SetField(static_cast<Quorvane::Characters::Character&>(Hero()), "_team", team);
    // The city may have pick-ups of its own lying about, so only the difference from this count is
    // the chest's.
    const int pickUpsBefore = CountActive<Quorvane::Environment::PickUps::PickUp>(Scene());
    engine::GameObject& placed = Place("Combat/RaidChest", Hero().Position());
    Chest& chest = *placed.GetComponent<Chest>();
    // The checks at 2.5 s and 3.5 s close in on the three seconds from both sides, so opening too
    // early fails as well as opening too late.
    t->StepSeconds(2.5);
    EXPECT_FALSE(chest.IsOpened());
    t->StepSeconds(1.0);
    ASSERT_TRUE(chest.IsOpened()) << "three seconds at it";
    // With the chest open at about 3 s, this counts the pick-ups some 0.85 s after it opened, when
    // all three must be out.
    t->StepSeconds(0.35);
    EXPECT_EQ(CountActive<Quorvane::Environment::PickUps::PickUp>(Scene()) - pickUpsBefore, 3)
        << "tossed one after another";
    engine::Transform* hinge = placed.GetTransform().Find("Body/Hinge");
    ASSERT_NE(hinge, nullptr);
    t->StepSeconds(1.0);
    const engine::Quaternion open = engine::Quat::Euler(-100.0f, 0.0f, 0.0f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. A value above 0.9999 keeps the lid within about 1.6 degrees of the open pose.
    EXPECT_GT(std::abs(glm::dot(hinge->LocalRotation(), open)), 0.9999f) << "the lid stands open";
    engine::Transform* heal = placed.GetTransform().Find("Heal");
    ASSERT_NE(heal, nullptr);
    // The orb is looked for among the direct children of "Heal", and children of other kinds are
    // passed over.
    int orbs = 0;
    for (int i = 0; i < heal->ChildCount(); ++i)
        if (heal->GetChild(i)->GetGameObject().GetComponent<Quorvane::Combat::Health::HealingOrb>())
            ++orbs;
    EXPECT_EQ(orbs, 1) << "one for the hero";
    ExpectQuiet("the chest");
}

} // namespace
