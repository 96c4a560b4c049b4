// The hero's carried pile: it picks up the items he touches while it has room, and takes the item he still stands
// on as soon as room frees, with its sounds.

#include "engine/physics/SphereCollider.h"
#include "game/core/Triggers/WorldResourceTrigger.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/PlayerResourceHolder.h"
#include "tests/game/characters/Player/PlayerFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Triggers::WorldResourceTrigger;
using Quorvane::WorldResources::PlayerResourceHolder;
using Quorvane::WorldResources::WorldResource;

class PlayerResourceHolderTest : public PlayerFixture
{
protected:
    PlayerResourceHolderTest()
    {
        // The audio service is bound before the hero exists, so the holder can find it from the
        // start.
        engine::GameObject& project = t->Scenes().PersistentScene().CreateGameObject("Audio");
        audio = &project.AddComponent<RecordingAudioPlayer>();
        BindProjectService<Quorvane::Audio::IGlobalAudioPlayer>(*audio);

        engine::GameObject& heroObject = Scene().CreateGameObject("Hero");
        // The hero stays inactive while his components are added and their fields filled, and is
        // switched on last. His components thus become active with their capacity, trigger and
        // sounds in place.
        heroObject.SetActive(false);
        engine::GameObject& triggerObject = Scene().CreateGameObject("PickUpZone", &heroObject.GetTransform());
        trigger = &triggerObject.AddComponent<WorldResourceTrigger>();
        holder = &heroObject.AddComponent<PlayerResourceHolder>();
        // Room for two, so the third item touched is the one that has to wait.
        SetField(*holder, "_maxResourcesCount", 2);
        SetField(*holder, "_resourceTrigger", engine::Ref<WorldResourceTrigger>(*trigger));
        SetField(*holder, "_pickUpSound", engine::Ref<Quorvane::Core::Sounds::SoundData>(MakeSound("pick up")));
        SetField(*holder, "_removeSound", engine::Ref<Quorvane::Core::Sounds::SoundData>(MakeSound("hand over")));
        heroObject.SetActive(true);
    }

    // Items lie 5 units from the origin, away from the hero, so lying there does not count as a
    // touch. Tests make contact through Enter() and Exit(). The collider goes into the item's
    // field as well as onto its object, because those two look it up there.
    WorldResource& MakeItem(const std::string& name)
    {
        engine::GameObject& go = Scene().CreateGameObject(name);
        go.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, 5.0f});
        auto& collider = go.AddComponent<engine::SphereCollider>();
        auto& item = go.AddComponent<WorldResource>();
        SetField(item, "_collider", engine::Ref<engine::SphereCollider>(collider));
        return item;
    }

    // Calls the trigger's handler directly, so a pick-up happens inside this call and no physics
    // frame is needed.
    void Enter(WorldResource& item) { trigger->OnTriggerEnter(*item.GetGameObject().GetComponent<engine::Collider>()); }
    void Exit(WorldResource& item) { trigger->OnTriggerExit(*item.GetGameObject().GetComponent<engine::Collider>()); }

    // Names in pile order, the oldest first. An item destroyed while carried would show as "gone"
    // instead of being dropped from the list.
    std::vector<std::string> Held() const
    {
        std::vector<std::string> names;
        for (const engine::Ref<WorldResource>& item : holder->StoredResources())
            names.push_back(item ? item->GetGameObject().Name() : "gone");
        return names;
    }

    RecordingAudioPlayer* audio = nullptr;
    WorldResourceTrigger* trigger = nullptr;
    PlayerResourceHolder* holder = nullptr;
};

TEST_F(PlayerResourceHolderTest, TouchedItemsArePickedUpWhileThereIsRoom)
{
    WorldResource& wood = MakeItem("Wood");
    WorldResource& stone = MakeItem("Stone");
    WorldResource& gold = MakeItem("Gold");
    Enter(wood);
    Enter(stone);
    Enter(gold);
    EXPECT_EQ(Held(), (std::vector<std::string>{"Wood", "Stone"}));
    // Only Gold is left: an item that goes onto the pile is taken out of the trigger at once, so
    // the count is of the items still lying there.
    EXPECT_EQ(trigger->EnteredItemsCount(), 1) << "picked-up items leave the trigger; the third stays lying";
    EXPECT_EQ(&trigger->FirstEnteredItem(), &gold);
    EXPECT_EQ(audio->played, (std::vector<std::string>{"pick up", "pick up"}));
}

TEST_F(PlayerResourceHolderTest, FreedRoomTakesTheItemTheHeroStandsOn)
{
    WorldResource& wood = MakeItem("Wood");
    WorldResource& stone = MakeItem("Stone");
    WorldResource& gold = MakeItem("Gold");
    WorldResource& bread = MakeItem("Bread");
    Enter(wood);
    Enter(stone);
    Enter(gold);
    Enter(bread);

    // The last item picked up leaves first. Gold takes the free place before the call returns,
    // which is why "hand over" comes before the last "pick up". Bread came after Gold and keeps
    // waiting.
    ASSERT_EQ(holder->RemoveLastStoredResource(), &stone);
    EXPECT_EQ(Held(), (std::vector<std::string>{"Wood", "Gold"})) << "the first item lying in the trigger";
    EXPECT_EQ(trigger->EnteredItemsCount(), 1);
    EXPECT_EQ(audio->played, (std::vector<std::string>{"pick up", "pick up", "hand over", "pick up"}));

    // With Bread walked off, the trigger is empty and the freed place stays free.
    Exit(bread);
    ASSERT_EQ(holder->RemoveLastStoredResource(), &gold);
    EXPECT_EQ(Held(), std::vector<std::string>{"Wood"}) << "an item walked off is not taken";
    EXPECT_EQ(audio->played.back(), "hand over");
}

TEST_F(PlayerResourceHolderTest, AFullPileLeavesAnItemLyingUntilRoomFrees)
{
    WorldResource& wood = MakeItem("Wood");
    WorldResource& stone = MakeItem("Stone");
    WorldResource& gold = MakeItem("Gold");
    Enter(wood);
    Enter(stone);
    Enter(gold);
    // Raising the capacity does not look at the trigger, so Gold stays lying despite the new room.
    // The next removal is what looks for a waiting item.
    holder->SetMaxResourcesCount(3);
    EXPECT_EQ(Held(), (std::vector<std::string>{"Wood", "Stone"})) << "a raised capacity alone takes nothing";
    // Removing from the middle or the front closes the gap: Stone moves up and Gold is added
    // behind it.
    ASSERT_EQ(holder->RemoveStoredResource(wood), &wood);
    EXPECT_EQ(Held(), (std::vector<std::string>{"Stone", "Gold"}));
}

} // namespace QuorvaneTests
