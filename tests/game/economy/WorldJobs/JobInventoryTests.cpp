// Job results that reach the hero's inventory, over the real inventory, its save entries and the hero's spend
// point: a stored item collected into him, a unit of his inventory laid into a storage, one taken by the job.

#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/WorldJobs/JobResults/MoveItemToCharacterMetaStorageResult.h"
#include "game/economy/WorldJobs/JobResults/MoveItemToStorageResult.h"
#include "game/economy/WorldJobs/JobResults/TakeItemFromMetaStorage.h"
#include "game/economy/WorldJobs/WorldResourcesJobStorage.h"
#include "tests/game/economy/WorldJobs/WorldJobsFixture.h"
#include "tests/game/economy/support/EconomyWorld.h"

#include <memory>

namespace QuorvaneTests
{
namespace
{

using Quorvane::WorldJobs::WorldResourcesJobStorage;
using Quorvane::WorldJobs::JobResults::JobResult;
using Quorvane::WorldJobs::JobResults::MoveItemToCharacterMetaStorageResult;
using Quorvane::WorldJobs::JobResults::MoveItemToStorageResult;
using Quorvane::WorldJobs::JobResults::TakeItemFromMetaStorage;
using Sound = Quorvane::Core::Sounds::SoundData;

// Writes the name of each sound it is asked to play; every point is on screen.
class SoundJournal final : public engine::Component, public Quorvane::Audio::IGlobalAudioPlayer
{
public:
    // The interface asks a const method for a mutable reference. The cast is legal because the
    // container is an ordinary member of an object that was not created const.
    Quorvane::Core::Sounds::GlobalSoundsContainer& SoundsContainer() const override
    {
        return const_cast<Quorvane::Core::Sounds::GlobalSoundsContainer&>(container);
    }
    void SetMainCameraProvider(Quorvane::CameraStuff::IMainCameraProvider&) override {}
    // The three ways of playing a sound write to the same list, so a test sees which sound was
    // asked for and in what order, but not by which call.
    void PlaySound(const Sound* sound) override { Record(sound); }
    bool TryPlaySoundIfVisible(const Sound* sound, const engine::Vector3&) override
    {
        Record(sound);
        // Reports the sound as played, so a caller that falls back to something else when a sound
        // is out of view has no reason to do so here.
        return true;
    }
    void PlaySoundOrDistant(const Sound* sound, const Sound*, const engine::Vector3&) override { Record(sound); }
    // Clicks leave no trace in the journal.
    void PlayClickSound(bool) override {}

    Quorvane::Core::Sounds::GlobalSoundsContainer container;
    Journal played;

private:
    // A missing sound is written as "none". It then shows up as a mismatch in the comparison
    // instead of a null access.
    void Record(const Sound* sound) { played.push_back(sound ? sound->Name() : std::string("none")); }
};

// A started one-state job whose state holds the result under test; the hero, with the sounds of picking up and
// spending, is its worker.
class JobInventoryTest : public EconomyWorldTest
{
protected:
    JobInventoryTest()
    {
        // The journal holds names, so the two sounds have to be told apart by name before anything
        // plays them.
        pickUp.SetName("PickUp");
        spend.SetName("Spend");
    }

    // Every test calls this first. Until it has run, sounds, hero and pile are null, and the
    // helper below also relies on the world started here.
    void Begin()
    {
        Start();
        auto& project = Scene().CreateGameObject("Project").AddComponent<Quorvane::Core::ProjectServices>();
        project.Initialize();
        sounds = &Scene().CreateGameObject("Audio").AddComponent<SoundJournal>();
        SetField(sounds->container, "_pickUpResource", engine::Ref<Sound>(pickUp));
        SetField(sounds->container, "_spendResource", engine::Ref<Sound>(spend));
        // Binds the journal under the player interface, so code that asks the project services for
        // a sound player gets this one.
        project.BindAs<SoundJournal, Quorvane::Audio::IGlobalAudioPlayer>(*sounds);
        hero = &MakeCharacter<Player>("Hero");
        // Notes the kind of each unit the spend point gives out. This separates a unit paid from
        // the inventory from an item the hero was carrying, which leaves no entry here.
        hero->MetaResourcesSpendPoint()->RemovedResource.Subscribe(
            [this](MetaResourcesSpendPoint&, WorldResourceType& kind, WorldResource&)
            { spent.push_back(kind.Name()); });
        pile = &Scene().CreateGameObject("Pile").AddComponent<WorldResourcesJobStorage>();
        // Room for three items, more than any test here stores at one time, so a full pile is not
        // what makes a completion fail.
        pile->SetMaxResourcesCount(3);
    }

    // The job over one state holding `result`, started; it completes once per accepted completion.
    void Job(JobResult& result)
    {
        // With a single state the job returns to that same state after each completion, so a test
        // can complete it again without starting it anew.
        state = &Scene().CreateGameObject("State").AddComponent<TestState>();
        SetField(*state, "_results", std::vector<engine::Ref<JobResult>>{engine::Ref<JobResult>(result)});
        job = &Scene().CreateGameObject("Job").AddComponent<WorldJob>();
        SetField(*job, "_jobStates", std::vector<engine::Ref<WorldJobState>>{engine::Ref<WorldJobState>(*state)});
        // The job receives the resource creator and the inventory before it is initialised. The
        // inventory is the same object the tests read their counts from.
        job->Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator),
                       engine::Ref<IMetaStorage>(*main));
        job->Initialize();
        // Counts finished rounds. With one state, each completion of the state that runs through
        // is one round.
        job->Completed.Subscribe([this](WorldJob&) { ++completed; });
        job->StartWorking();
    }

    // Reads the saved entry and not the live inventory. The fallback of -1 keeps a missing entry
    // apart from a saved count of zero, which the last test expects after the only unit is taken.
    int Saved(WorldResourceType& kind) { return Global().GetInt("meta_storage_name" + kind.Name(), -1); }

    Sound pickUp;
    Sound spend;
    SoundJournal* sounds = nullptr;
    Character* hero = nullptr;
    WorldResourcesJobStorage* pile = nullptr;
    TestState* state = nullptr;
    WorldJob* job = nullptr;
    Journal spent;
    int completed = 0;
};

TEST_F(JobInventoryTest, AStoredItemFliesIntoTheHeroAndHisInventoryAndItsSavedCountRiseOnceWhenItLands)
{
    Begin();
    Add(wood, 2);
    // Stone goes in first and wood second. The different kinds let the test tell which item was
    // taken: wood gone and stone left means the newest was chosen.
    ASSERT_TRUE(pile->TryAddResource(MakeItem(stone)));
    WorldResource& newest = MakeItem(wood);
    ASSERT_TRUE(pile->TryAddResource(newest));
    // Eight frames pass before collecting, as many as the collected item is given to land further
    // down.
    engine->Step(8);
    auto& collect = Scene().CreateGameObject("Collect").AddComponent<MoveItemToCharacterMetaStorageResult>();
    SetField(collect, "_resourceHolderToCheck", engine::Ref<WorldResourcesHolder>(*pile));
    Job(collect);
    bool released = false;
    // Watches the item itself. By the time it has landed it must have been released, as it is then
    // only a number in the inventory.
    newest.Released().Subscribe([&](WorldResource&) { released = true; });
    // Drops whatever was played while the pile was being filled, so the comparison below covers
    // the collecting alone.
    sounds->played.clear();

    ASSERT_TRUE(state->Complete(hero));
    EXPECT_EQ(completed, 1) << "finished at once, with the item still in flight";
    // The pile gives the item up at once, going from 2 to 1, while the inventory still reads 2.
    // During the flight the item is counted in neither.
    EXPECT_EQ(pile->StoredResourcesCount(), 1);
    EXPECT_EQ(pile->ResourcesCountOfType(&stone), 1) << "the newest item went";
    EXPECT_TRUE(hero->MetaResourcesSpendPoint()->HasMovingItems());
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 2) << "counted on landing, not before";
    EXPECT_EQ(Saved(wood), 2);
    EXPECT_EQ(sounds->played, Journal{"PickUp"});

    // On landing, the live count and the saved count rise together from 2 to 3.
    engine->Step(8);
    EXPECT_FALSE(hero->MetaResourcesSpendPoint()->HasMovingItems());
    EXPECT_TRUE(released);
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 3);
    EXPECT_EQ(Saved(wood), 3);
    // Runs well past the landing, so a flight that reported its end more than once would push the
    // count above 3.
    engine->Step(16);
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 3) << "counted once";
    EXPECT_EQ(Saved(wood), 3);

    // After the restart the inventory must again give 3, which can come only from what was saved.
    Restart();
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 3) << "kept across a restart";
}

TEST_F(JobInventoryTest, CollectingNeedsASpendPointWithRoomAndAnItemInTheHolder)
{
    Begin();
    auto& collect = Scene().CreateGameObject("Collect").AddComponent<MoveItemToCharacterMetaStorageResult>();
    SetField(collect, "_resourceHolderToCheck", engine::Ref<WorldResourcesHolder>(*pile));
    Job(collect);
    // A character made without a spend point: it exists and is not null, yet has nowhere to put a
    // collected item.
    Character& noPoint = MakeCharacter<Character>("NoPoint", {}, false);

    // Asked first with an empty pile and then with one item in it, so the change from no to yes is
    // due to the item alone.
    EXPECT_FALSE(collect.CanBeCompletedBy(hero)) << "nothing stored";
    ASSERT_TRUE(pile->TryAddResource(MakeItem(wood)));
    EXPECT_TRUE(collect.CanBeCompletedBy(hero));
    EXPECT_FALSE(collect.CanBeCompletedBy(&noPoint));
    EXPECT_FALSE(collect.CanBeCompletedBy(nullptr));
    EXPECT_FALSE(collect.CanBeCompletedBy(pile)) << "a storage as worker has no spend point";
    // 100 stone and 28 wood add up to 128. The limit applies to all kinds together, so wood is
    // refused although there are only 28 of it.
    Add(stone, 100);
    Add(wood, 28);
    EXPECT_FALSE(collect.CanBeCompletedBy(hero)) << "the inventory is full (128 units)";
    EXPECT_FALSE(state->Complete(hero));
    // The refusal takes nothing out of the pile, and the job does not count a round.
    EXPECT_EQ(pile->StoredResourcesCount(), 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(JobInventoryTest, AUnitOfTheInventoryLeavesThroughTheSpendPointWithItsSoundIntoTheStorage)
{
    Begin();
    Add(wood, 2);
    auto& lay = Scene().CreateGameObject("Lay").AddComponent<MoveItemToStorageResult>();
    // Names the kind to lay down and the storage to receive it. The result has to find a unit of
    // that kind itself, either carried by the worker or in his inventory.
    SetField(lay, "_resourceTypeToTake", engine::Ref<WorldResourceType>(wood));
    SetField(lay, "_resultStorage", engine::Ref<WorldResourcesHolder>(*pile));
    Job(lay);
    sounds->played.clear();

    ASSERT_TRUE(state->Complete(hero));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(spent, Journal{"Wood"}) << "the spend point gave the unit out";
    EXPECT_EQ(sounds->played, Journal{"Spend"});
    // Both counts drop from 2 to 1 as the unit leaves. Collecting works the other way round and
    // changes them only at the end of the flight.
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 1);
    EXPECT_EQ(Saved(wood), 1) << "the unit is the job's unsaved work from now on";
    // The pile already counts the unit although it is still moving, so a storage counts an item
    // when it accepts it and not when it lands.
    ASSERT_EQ(pile->ResourcesCountOfType(&wood), 1);
    EXPECT_TRUE(pile->HasMovingItems()) << "it flies from the spend point into the storage";

    // A carried item of the kind goes first; the inventory is left alone.
    ASSERT_TRUE(hero->ResourcesHolder().TryAddResource(MakeItem(wood)));
    // Emptied so that the two empty checks below speak for the second completion alone.
    spent.clear();
    sounds->played.clear();
    ASSERT_TRUE(state->Complete(hero));
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(spent.empty());
    EXPECT_TRUE(sounds->played.empty());
    // Still 1: the wood for the second round came from the hero's hands, which are now empty, and
    // the pile went from 1 to 2.
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 1);
    EXPECT_EQ(hero->ResourcesHolder().StoredResourcesCount(), 0);
    EXPECT_EQ(pile->ResourcesCountOfType(&wood), 2);
}

TEST_F(JobInventoryTest, TheJobTakingAUnitOfItsInventoryLowersTheSavedCount)
{
    Begin();
    Add(wood, 1);
    auto& take = Scene().CreateGameObject("Take").AddComponent<TakeItemFromMetaStorage>();
    // Here the unit comes from the inventory handed to the job, not from the worker's hands. The
    // hero is still passed as the one completing the state.
    SetField(take, "_resourceToTake", engine::Ref<WorldResourceType>(wood));
    SetField(take, "_targetStorage", engine::Ref<WorldResourcesHolder>(*pile));
    Job(take);

    ASSERT_TRUE(state->Complete(hero));
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 0);
    // Zero is written as a value. Had the entry been missing, this would read -1.
    EXPECT_EQ(Saved(wood), 0);
    EXPECT_EQ(pile->ResourcesCountOfType(&wood), 1);
    // With no wood left the state refuses, so the number of finished rounds stays at 1.
    EXPECT_FALSE(state->Complete(hero)) << "the inventory has none left";
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace QuorvaneTests
