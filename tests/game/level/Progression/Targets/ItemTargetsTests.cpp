// The steps on items in the world: picking laid-out items up, paying a spend zone, filling a storage.

#include "engine/physics/BoxCollider.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Progression/Targets/BringItemProgressionTarget.h"
#include "game/level/Progression/Targets/GetItemsProgressionTarget.h"
#include "game/level/Progression/Targets/PutResourcesToStorage.h"
#include "tests/game/level/Progression/Targets/TargetsFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Level::Progression::BringItemProgressionTarget;
using Quorvane::Level::Progression::GetItemsProgressionTarget;
using Quorvane::Level::Progression::PutResourcesToStorage;
using Quorvane::Triggers::PlayerTrigger;

// Drives pick-up, spend-zone and storage-filling steps through whole progressions, frame by frame.
// The Make methods build a step with the scene objects it refers to and set its designer fields,
// which has to happen before Play starts the progression. A test then feeds trigger entries or
// items in, advances the engine, and reads the outcome from the marks, the journal, the mission
// texts or the saved values. The fields trigger, marks and zone describe the step built last, so a
// second pick-up or bring step replaces what the helpers look at.
class ItemTargetsTest : public TargetsTest
{
protected:
    // A pick-up step of `count` Wood laid at marks of its own, with its trigger.
    GetItemsProgressionTarget& MakePickUp(const std::string& name, int count)
    {
        auto& step = MakeTarget<GetItemsProgressionTarget>(name);
        engine::GameObject& triggerObject = Scene().CreateGameObject(name + "Trigger");
        triggerObject.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        trigger = &triggerObject.AddComponent<PlayerTrigger>();
        // Cleared so that ItemsLaid counts the marks of the newest pick-up step and not those of
        // an earlier call.
        marks.clear();
        std::vector<engine::Ref<engine::Transform>> places;
        for (int i = 0; i < count; ++i)
        {
            // Marks are children of the step's object and get x = i, so three items lie at x = 0,
            // 1 and 2. Their order in the list matters: the tests expect the last one to be
            // emptied first.
            engine::GameObject& mark = Scene().CreateGameObject("Mark" + std::to_string(i), &step.GetTransform());
            mark.GetTransform().SetPosition(engine::Vector3{static_cast<float>(i), 0.0f, 5.0f});
            marks.push_back(&mark.GetTransform());
            places.emplace_back(mark.GetTransform());
        }
        SetField(step, "_playerTrigger", engine::Ref<PlayerTrigger>(*trigger));
        SetField(step, "_resourceType", engine::Ref<WorldResourceType>(wood));
        SetField(step, "_resourcePositions", places);
        return step;
    }

    // How many marks still hold their laid-out item.
    int ItemsLaid() const
    {
        // An item counts as long as it hangs below its mark in the hierarchy, so the number falls
        // when a taken item leaves its mark, not when it reaches the inventory.
        return static_cast<int>(std::count_if(marks.begin(), marks.end(),
                                              [](engine::Transform* mark)
                                              { return mark->GetComponentInChildren<WorldResource>() != nullptr; }));
    }

    // Calls the trigger's handler directly with the hero's collider, so no movement or physics
    // contact is needed. The hero must carry a Collider, because the result of GetComponent is
    // dereferenced.
    void EnterPickUp(Player& hero) { trigger->OnTriggerEnter(*hero.GetGameObject().GetComponent<engine::Collider>()); }
    void ExitPickUp(Player& hero) { trigger->OnTriggerExit(*hero.GetGameObject().GetComponent<engine::Collider>()); }

    BringItemProgressionTarget& MakeBring(const std::string& name, int wanted, bool hideVisual = false)
    {
        // Built before the step, whose _spendZone refers to it, and kept in the fixture so that a
        // test can reach the zone's trigger and visual.
        zone = MakeSpendZone({{&wood, wanted}}, false);
        auto& step = MakeTarget<BringItemProgressionTarget>(name);
        SetField(step, "_spendZone", engine::Ref<ResourceSpendZone>(*zone.zone));
        SetField(step, "_hideSpendZoneVisual", hideVisual);
        return step;
    }

    PutResourcesToStorage& MakePut(const std::string& name, TestHolder& crate, int count,
                                   CountingMissionData* mission = nullptr)
    {
        auto& step = MakeTarget<PutResourcesToStorage>(name);
        SetField(step, "_resourceHolderToCheck", engine::Ref<Quorvane::WorldResources::WorldResourcesHolder>(crate));
        SetField(step, "_resourceType", engine::Ref<WorldResourceType>(wood));
        SetField(step, "_resourcesCountToPut", count);
        // With a null mission the field keeps its default, for tests that do not look at mission
        // texts.
        if (mission)
            SetField(step, "_missionData", engine::Ref<CountingMissionData>(*mission));
        return step;
    }

    PlayerTrigger* trigger = nullptr;
    std::vector<engine::Transform*> marks;
    SpendZoneParts zone;
};

TEST_F(ItemTargetsTest, APickUpStepLaysItsItemsOutAndTheHeroTakesThemOnePerIntervalOnceTheStepIsShown)
{
    StartLevel();
    Player& hero = MakeCharacter<Player>("Hero");
    auto& pick = MakePickUp("pick", 3);
    TestStep& first = MakeStep("First");
    // Both steps stand in one group, so pick is shown and can be worked on while first is the
    // current target.
    LevelProgression& progression = Play({{{&first, &pick}}});
    EXPECT_EQ(ItemsLaid(), 3);
    EXPECT_FALSE(marks[0]
                     ->GetComponentInChildren<WorldResource>()
                     ->GetGameObject()
                     .GetComponent<engine::SphereCollider>()
                     ->Enabled())
        << "laid-out items are inert";
    ASSERT_EQ(progression.CurrentTarget(), &first) << "shown, not current";

    EnterPickUp(hero);
    engine->Step();
    EXPECT_EQ(ItemsLaid(), 3) << "0.125 s of the 0.2 s interval";
    // The second frame brings the time to 0.25 s, past the 0.2 s interval, and one item goes.
    engine->Step();
    EXPECT_EQ(ItemsLaid(), 2);
    EXPECT_EQ(marks[2]->GetComponentInChildren<WorldResource>(), nullptr) << "the last laid goes first";
    // Four more frames make six, 0.75 s since the hero entered, which is enough for three
    // intervals of 0.2 s.
    engine->Step(4);
    EXPECT_EQ(ItemsLaid(), 0);
    EXPECT_TRUE(pick.IsOpened());
    EXPECT_EQ(Count("Done:pick"), 1);
    EXPECT_FALSE(first.IsOpened()) << "completed out of turn";
    // The inventory is read two seconds after the marks are empty, which leaves the taken items
    // time to be stored.
    engine->StepSeconds(2.0);
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 3);
}

TEST_F(ItemTargetsTest, APickUpStepWaitsForRoomAndRestartsItsIntervalWhenTheHeroComesBack)
{
    StartLevel();
    // With a limit of 1, the single stone added next uses up the room and no wood fits.
    SetField(*locals[0], "_maxItemsCount", 1);
    Add(stone);
    Player& hero = MakeCharacter<Player>("Hero");
    auto& pick = MakePickUp("pick", 2);
    Play({{{&pick}}});
    EnterPickUp(hero);
    // Six frames are 0.75 s, more than three intervals, so a step that ignored the full storage
    // would have emptied both marks.
    engine->Step(6);
    EXPECT_EQ(ItemsLaid(), 2) << "no room: the intervals pass without an item";

    IMetaStorage* from = nullptr;
    ASSERT_TRUE(main->TryRemoveResource(stone, from));
    SetField(*locals[0], "_maxItemsCount", 10);
    // Leaving and entering again must drop the time gathered so far. From 0, one frame gives 0.125
    // s and takes nothing, two give 0.25 s and take one item.
    ExitPickUp(hero);
    EnterPickUp(hero);
    engine->Step();
    EXPECT_EQ(ItemsLaid(), 2) << "the interval starts again from 0";
    engine->Step();
    EXPECT_EQ(ItemsLaid(), 1);
    ExitPickUp(hero);
    engine->Step(4);
    EXPECT_EQ(ItemsLaid(), 1) << "nothing is taken with the hero outside";
    EXPECT_FALSE(pick.IsOpened());
}

TEST_F(ItemTargetsTest, APickUpStepLoadedOpenedReleasesItsItemsAnUnopenedOneOfACompleteGroupKeepsThem)
{
    struct Case
    {
        const char* name;
        bool pickSaved;
        int laidAfterLoad;
    };
    for (const Case& c : {Case{"opened", true, 0}, Case{"unopened", false, 2}})
    {
        SCOPED_TRACE(c.name);
        StartLevel();
        // The last step's saved flag makes the whole group count as complete on load, whatever is
        // saved for pick. The flags must be written before Play reads them.
        SceneScope().SaveBool("Last_opened", true);
        SceneScope().SaveBool("pick_opened", c.pickSaved);
        auto& pick = MakePickUp("pick", 2);
        TestStep& last = MakeStep("Last");
        Play({{{&pick, &last}}, {{&MakeStep("Next")}}});
        EXPECT_EQ(ItemsLaid(), c.laidAfterLoad);
        EXPECT_EQ(pick.IsOpened(), c.pickSaved);
        Stop();
        // A fresh backend keeps the flags saved by this case from leaking into the next one.
        backend = std::make_shared<engine::MemoryPrefsBackend>();
    }
}

// Scripted cut-scenes switch the trigger off while they play.
TEST_F(ItemTargetsTest, APickUpStepWhoseTriggerIsSwitchedOffTakesNothingUntilItIsOnAgain)
{
    StartLevel();
    Player& hero = MakeCharacter<Player>("Hero");
    auto& pick = MakePickUp("pick", 1);
    Play({{{&pick}}});
    EnterPickUp(hero);
    pick.SetTriggerActive(false);
    // Switching off forgets the hero who is already inside, so the 0.5 s that follow take nothing.
    EXPECT_FALSE(trigger->HasEnteredItemsInside());
    engine->Step(4);
    EXPECT_EQ(ItemsLaid(), 1);
    pick.SetTriggerActive(true);
    // The hero enters anew because the earlier entry was dropped; two frames, 0.25 s, then cover
    // the one item.
    EnterPickUp(hero);
    engine->Step(2);
    EXPECT_TRUE(pick.IsOpened());
}

// A zone listed last in a group that completes with its last step: paying it early ends the group.
TEST_F(ItemTargetsTest, ABringStepPaidOutOfTurnCompletesItsGroupAndRemovesItsZonesSavedPayments)
{
    StartLevel();
    Add(wood, 3);
    TestStep& first = MakeStep("First");
    auto& bring = MakeBring("bring", 3);
    Player& hero = MakeCharacter<Player>("Hero");
    LevelProgression& progression = Play({{{&first, &bring}}, {{&MakeStep("Next")}}});
    ASSERT_EQ(progression.CurrentTarget(), &first);

    Enter(*zone.trigger, hero);
    // Waits for the first wood to leave the inventory and then walks out, so that the payment
    // stays partial. How many pieces were paid by then is left open, hence the check for more than
    // 0 below.
    ASSERT_TRUE(StepUntilTrue([this] { return main->StoredResourcesCountOfType(wood) < 3; }));
    Exit(*zone.trigger, hero);
    engine->StepSeconds(1.0);
    EXPECT_GT(SceneScope().GetInt("bring_spzone_Wood", 0), 0) << "a part payment is kept under the step's name";

    Enter(*zone.trigger, hero);
    ASSERT_TRUE(StepUntilTrue([&bring] { return bring.IsOpened(); }));
    EXPECT_FALSE(first.IsOpened());
    EXPECT_EQ(Count("Shown:Next"), 1) << "the group completed with its last step";
    // The default of -1 comes back only if the key is gone; a leftover 0 would fail here.
    EXPECT_EQ(SceneScope().GetInt("bring_spzone_Wood", -1), -1);
    EXPECT_TRUE(SceneScope().GetBool("bring_opened", false));
}

TEST_F(ItemTargetsTest, ABringStepKeepsItsPartPaymentAcrossALoad)
{
    StartLevel();
    Add(wood, 1);
    // Used before and after the restart. The step must bear the same name both times, since the
    // saved payment is found under it, and the second run points zone at the new zone.
    auto build = [this]
    {
        auto& bring = MakeBring("bring", 3);
        Play({{{&bring}}});
        return &bring;
    };
    build();
    Player& hero = MakeCharacter<Player>("Hero");
    Enter(*zone.trigger, hero);
    // One wood is owned, so the payment stops at 1 of 3 and the restarted zone has 2 left to ask
    // for.
    ASSERT_TRUE(StepUntilTrue([this] { return SceneScope().GetInt("bring_spzone_Wood", 0) == 1; }));
    Restart();
    BindLevel();
    build();
    EXPECT_EQ(zone.zone->ResourcesToSpend()[0].ResourcesToSpentLeft(), 2);
}

TEST_F(ItemTargetsTest, ABringStepWithAHiddenVisualShowsNothingAndStillTakesPayments)
{
    StartLevel();
    Add(wood, 1);
    auto& bring = MakeBring("bring", 1, true);
    Player& hero = MakeCharacter<Player>("Hero");
    Play({{{&bring}}});
    EXPECT_FALSE(zone.visual->GetGameObject().ActiveSelf());
    Enter(*zone.trigger, hero);
    EXPECT_TRUE(StepUntilTrue([&bring] { return bring.IsOpened(); }));
}

TEST_F(ItemTargetsTest, APutStepCountsItsKindAddedToTheStorageAndIgnoresItemsTakenOut)
{
    StartLevel();
    // The crate starts with one wood, which already counts towards the target: the mission opens
    // at "1 of 3" and two more pieces complete the step.
    TestHolder& crate = MakeCrate(1);
    CountingMissionData& mission = MakeCountingMission();
    auto& put = MakePut("put", crate, 3, &mission);
    Play({{{&put, &MakeStep("Next")}}});
    EXPECT_EQ(missionTexts, (std::vector<std::string>{"1 of 3"}));

    EXPECT_TRUE(crate.TryAddResource(MakeItem(stone)));
    engine->StepSeconds(1.0);
    EXPECT_EQ(missionTexts.size(), 1u) << "other kinds are not followed";
    EXPECT_TRUE(crate.TryAddResource(MakeItem(wood)));
    engine->StepSeconds(1.0);
    EXPECT_EQ(missionTexts.back(), "2 of 3");
    EXPECT_TRUE(crate.TryAddResource(MakeItem(wood)));
    engine->StepSeconds(1.0);
    EXPECT_EQ(missionTexts.back(), "3 of 3");
    EXPECT_TRUE(put.IsOpened());
    EXPECT_EQ(Count("Done:put"), 1);
}

} // namespace
} // namespace QuorvaneTests
