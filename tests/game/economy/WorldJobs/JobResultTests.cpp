// The job results and conditions, run on their own with a storage as the worker (its pile is itself), and the
// job tool's durability.

#include "StubMetaStorage.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/economy/MetaStorages/Contracts/MetaResourcesSpendPoint.h"
#include "game/economy/WorldJobs/JobConditions/HoldAnyItemCondition.h"
#include "game/economy/WorldJobs/JobConditions/HoldItemOfType.h"
#include "game/economy/WorldJobs/JobConditions/StorageHasItemsLessThan.h"
#include "game/economy/WorldJobs/JobInstrumentBehaviour.h"
#include "game/economy/WorldJobs/JobResults/DecreaseDurabilityResult.h"
#include "game/economy/WorldJobs/JobResults/MoveItemToCharacterMetaStorageResult.h"
#include "game/economy/WorldJobs/JobResults/MoveItemToStorageResult.h"
#include "game/economy/WorldJobs/JobResults/MoveItemToWorker.h"
#include "game/economy/WorldJobs/JobResults/RemoveItemResult.h"
#include "game/economy/WorldJobs/JobResults/RestoreDurabilityResult.h"
#include "game/economy/WorldJobs/JobResults/SpawnItemResult.h"
#include "game/economy/WorldJobs/JobResults/SpawnItemResultAndMoveToStorage.h"
#include "game/economy/WorldJobs/JobResults/TakeItemFromMetaStorage.h"
#include "game/economy/WorldJobs/JobResults/TakeItemResult.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldJobs/WorldResourcesJobStorage.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "tests/game/economy/WorldJobs/WorldJobsFixture.h"
#include "tests/game/economy/WorldResources/EconomyFixture.h"

#include <functional>

namespace QuorvaneTests
{
namespace
{

using namespace Quorvane::WorldJobs::JobResults;
using namespace Quorvane::WorldJobs::JobConditions;
using Quorvane::WorldJobs::JobInstrumentBehaviour;
using Quorvane::WorldJobs::WorldResourcesJobStorage;
using Quorvane::WorldResources::IWorldResourceHolderProvider;

// Makes items through the test's factory and counts them.
class StubCreator final : public engine::Component, public Quorvane::WorldResources::IWorldResourceCreator
{
public:
    // Nothing in these tests asks the creator for lists of kinds, so the queries answer empty and
    // null, and only creation does real work.
    std::span<const engine::Ref<WorldResourceType>> AllResourcesLoadedInScene() const override { return {}; }
    Quorvane::WorldResources::AllGameWorldResources* GetAllGameWorldResources() const override { return nullptr; }
    WorldResource& CreateResource(WorldResourceType& type, const engine::Vector3& position,
                                  const engine::Quaternion&) override
    {
        // The count goes up before the item is made, because the factory set by the fixture puts
        // it in the item's name: the first item is Made1, not Made0.
        ++created;
        return make(type, position);
    }
    void RegisterResource(WorldResourceType&) override { ++registered; }
    void Initialize() override {}

    // Has to be set before the first CreateResource, since calling an empty std::function throws.
    // The fixture's constructor sets it.
    std::function<WorldResource&(WorldResourceType&, const engine::Vector3&)> make;
    int created = 0;
    int registered = 0;
};

// Gives each test a job of one state, two holders that are full at two items, a stub inventory and
// a counting item factory. Tests build a result or condition on its own object, fill its private
// fields with SetField and run it directly, without the job walking through its states.
class JobResultTest : public EconomyTest
{
protected:
    // The members are built in the order they are declared below, so the job, the state and both
    // stubs exist by the time the body wires them together.
    JobResultTest()
        : wood(MakeKind("Wood")), stone(MakeKind("Stone")), creator(Component<StubCreator>("Creator")),
          inventory(Component<StubMetaStorage>("Inventory")), worker(MakeHolder(2)), other(MakeHolder(2)),
          state(Component<TestState>("State")), job(Component<WorldJob>("Job"))
    {
        // The lambda reads the counter through `this` at each call, so a test that sets `created`
        // back to 0 also starts the Made names again from 1.
        creator.make = [this](WorldResourceType& type, const engine::Vector3& position) -> WorldResource&
        { return MakeItem("Made" + std::to_string(creator.created), &type, position); };
        job.Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(creator),
                      engine::Ref<Quorvane::MetaStorages::IMetaStorage>(inventory));
        // The state list is filled in before Initialize, so that the job is set up with its single
        // state already in place.
        SetField(job, "_jobStates", std::vector<engine::Ref<WorldJobState>>{engine::Ref<WorldJobState>(state)});
        job.Initialize();
    }

    // Each call makes a new object, even for a name already used. The name matters where a test
    // looks for it in a logged warning, such as 'Take' or 'Collect'.
    template <class T> T& Component(const std::string& name)
    {
        return ActiveScene().CreateGameObject(name).AddComponent<T>();
    }

    // Runs the result's effect for the worker; whether it finished before the call returned.
    bool Perform(JobResult& result, IJobWorker& jobWorker)
    {
        // The result gets its job here, so a test that only performs a result needs no set-up call
        // of its own. A test that asks CanBeCompletedBy first has to call Initialize itself.
        result.Initialize(job);
        // Cleared before the effect runs, so a true value afterwards can only come from a finish
        // reported since this call began.
        finished = false;
        result.JobResultFinished.Add(Finished());
        // Calls the effect directly, without asking CanBeCompletedBy. That is how the warning
        // tests reach the path where there is nothing to take or nowhere to put it.
        result.JobStateCompleted(state, &jobWorker);
        return finished;
    }

    Quorvane::Helpers::Action<JobResult&> Finished()
    {
        // The function is kept in a member because a result with a flying item finishes in a later
        // StepSeconds, long after Perform and this method have returned.
        _finishedHandler = [this](JobResult&) { finished = true; };
        return Quorvane::Helpers::Action<JobResult&>::Of(_finishedHandler);
    }

    // A character carrying in `worker`, with a spend point over the stub inventory and the stub factory.
    Quorvane::Characters::Character& Hero()
    {
        // Made on first use and then kept, so a table case that calls Hero() as its worker and
        // again in its expectations gets the same character and the same spend point.
        if (_hero)
            return *_hero;
        _hero = &Component<Quorvane::Characters::Character>("Hero");
        auto& point = Component<Quorvane::MetaStorages::MetaResourcesSpendPoint>("SpendPoint");
        // A place away from the origin, so that the check on where an item was made can tell the
        // spend point from a zero position.
        point.GetTransform().SetPosition(engine::Vector3{2.0f, 1.0f, 0.0f});
        // The point shares the inventory and the factory with the job, so units it gives out show
        // up in `inventory.counts` and in `creator.created`.
        point.Construct(engine::Ref<Quorvane::MetaStorages::IMetaStorage>(inventory),
                        engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(creator));
        point.Initialize();
        // The hero carries in the same holder that other cases use as the worker itself, so
        // Put(worker, ...) fills his hands and clearing `worker` empties them.
        SetField(*_hero, "_resourcesHolder", engine::Ref<WorldResourcesHolder>(worker));
        SetField(*_hero, "_metaResourcesSpendPoint",
                 engine::Ref<Quorvane::MetaStorages::MetaResourcesSpendPoint>(point));
        return *_hero;
    }

    // An ASSERT in a helper only leaves the helper. If the holder refuses an item, the failure is
    // recorded, but the calling test runs on with fewer items than it asked for.
    void Put(TestHolder& holder, WorldResourceType& kind, int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(holder.TryAddResource(MakeItem("Put" + kind.Name() + std::to_string(i), &kind)));
    }

    WorldResourceType& wood;
    WorldResourceType& stone;
    StubCreator& creator;
    StubMetaStorage& inventory;
    // Serves in two roles: as a storage that holds items, and as the IJobWorker passed to results
    // and conditions. It has no spend point, so it also stands for a worker who has no access to
    // an inventory.
    TestHolder& worker;
    TestHolder& other;
    TestState& state;
    WorldJob& job;
    // Tests read it again after stepping the engine, to see a finish that came later than the
    // call.
    bool finished = false;

private:
    std::function<void(JobResult&)> _finishedHandler;
    Quorvane::Characters::Character* _hero = nullptr;
};

// Runs every result kind through one table: empty the holders, prepare, make the result, ask the
// check, perform the effect, then look at what moved. All cases share one scene, so objects made
// by earlier cases are still there.
TEST_F(JobResultTest, EachResultChecksItsWorkerPerformsItsEffectAndFinishes)
{
    struct Case
    {
        const char* kind;
        std::function<JobResult&()> make;
        std::function<void()> prepare;
        // The answer expected from CanBeCompletedBy for the chosen worker, after `prepare` has
        // run.
        bool check;
        // True when the result reports its finish before Perform returns. False means an item has
        // to fly to its target first, so the loop steps one second and looks again.
        bool finishedAtOnce;
        // Runs straight after the effect and before that extra second, so it sees the state while
        // an item may still be in the air.
        std::function<void()> expect;
        // The storage `worker` when null.
        std::function<IJobWorker&()> by = nullptr;
    };
    // The lambdas capture the fixture by reference and are not run while the table is built. Each
    // component is made only when its own case comes up in the loop.
    const std::vector<Case> cases = {
        {"spawn",
         [&]() -> JobResult&
         {
             auto& r = Component<SpawnItemResult>("Spawn");
             SetField(r, "_resourceToSpawnType", engine::Ref<WorldResourceType>(wood));
             return r;
         },
         [] {}, true, true, [&] { EXPECT_EQ(creator.created, 1); }},
        {"spawn into storage",
         [&]() -> JobResult&
         {
             auto& r = Component<SpawnItemResultAndMoveToStorage>("SpawnInto");
             SetField(r, "_resourceToSpawnType", engine::Ref<WorldResourceType>(wood));
             SetField(r, "_storage", engine::Ref<IWorldResourceHolderProvider>(other));
             return r;
         },
         [] {}, true, true, [&] { EXPECT_EQ(other.StoredResourcesCount(), 1); }},
        {"spawn into a full storage",
         [&]() -> JobResult&
         {
             // Two stones fill the storage, yet the check passes and the result finishes. The wood
             // is made all the same, and the storage's count stays at 2.
             auto& r = Component<SpawnItemResultAndMoveToStorage>("SpawnIntoFull");
             SetField(r, "_resourceToSpawnType", engine::Ref<WorldResourceType>(wood));
             SetField(r, "_storage", engine::Ref<IWorldResourceHolderProvider>(other));
             return r;
         },
         [&] { Put(other, stone, 2); }, true, true,
         [&]
         {
             EXPECT_EQ(other.StoredResourcesCount(), 2);
             EXPECT_EQ(creator.created, 1) << "the item stays where it was made";
         }},
        {"move to worker",
         [&]() -> JobResult&
         {
             auto& r = Component<MoveItemToWorker>("ToWorker");
             SetField(r, "_resourcesHolderToTakeFrom", engine::Ref<WorldResourcesHolder>(other));
             return r;
         },
         [&] { Put(other, stone, 1); }, true, true,
         [&]
         {
             EXPECT_EQ(other.StoredResourcesCount(), 0);
             EXPECT_EQ(worker.ResourcesCountOfType(&stone), 1);
         }},
        {"move to a full worker",
         [&]() -> JobResult&
         {
             auto& r = Component<MoveItemToWorker>("ToFullWorker");
             SetField(r, "_resourcesHolderToTakeFrom", engine::Ref<WorldResourcesHolder>(other));
             return r;
         },
         [&]
         {
             // There is a stone to take, but two logs already fill the worker, so the refusal
             // comes from the lack of room and not from an empty source.
             Put(other, stone, 1);
             Put(worker, wood, 2);
         },
         false, true, [&] { EXPECT_EQ(other.StoredResourcesCount(), 1); }},
        {"move the carried item to storage",
         [&]() -> JobResult&
         {
             auto& r = Component<MoveItemToStorageResult>("ToStorage");
             SetField(r, "_resourceTypeToTake", engine::Ref<WorldResourceType>(wood));
             SetField(r, "_resultStorage", engine::Ref<WorldResourcesHolder>(other));
             return r;
         },
         [&]
         {
             // The stone goes in last, so a result that just took the newest item would move the
             // stone. Only a choice by kind leaves no wood behind.
             Put(worker, wood, 1);
             Put(worker, stone, 1);
         },
         true, true,
         [&]
         {
             EXPECT_EQ(worker.ResourcesCountOfType(&wood), 0);
             EXPECT_EQ(other.ResourcesCountOfType(&wood), 1);
         }},
        {"move to a full storage",
         [&]() -> JobResult&
         {
             auto& r = Component<MoveItemToStorageResult>("ToFullStorage");
             SetField(r, "_resourceTypeToTake", engine::Ref<WorldResourceType>(wood));
             SetField(r, "_resultStorage", engine::Ref<WorldResourcesHolder>(other));
             return r;
         },
         [&]
         {
             // The worker does carry the right kind. The two stones that fill the target are the
             // reason for the refusal.
             Put(worker, wood, 1);
             Put(other, stone, 2);
         },
         false, true, [] {}},
        {"move nothing of the kind",
         [&]() -> JobResult&
         {
             auto& r = Component<MoveItemToStorageResult>("ToStorageNothing");
             SetField(r, "_resourceTypeToTake", engine::Ref<WorldResourceType>(wood));
             SetField(r, "_resultStorage", engine::Ref<WorldResourcesHolder>(other));
             // The stone is of the wrong kind, and this worker has no spend point through which
             // wood could come from the inventory, so the check says no.
             return r;
         },
         [&] { Put(worker, stone, 1); }, false, true, [] {}},
        {"collect into the character",
         [&]() -> JobResult&
         {
             auto& r = Component<MoveItemToCharacterMetaStorageResult>("Collect");
             SetField(r, "_resourceHolderToCheck", engine::Ref<WorldResourcesHolder>(other));
             return r;
         },
         [&]
         {
             // The wood is added second, which makes it the newest. This result has no kind set,
             // and the order alone decides that the wood goes and the stone stays.
             Put(other, stone, 1);
             Put(other, wood, 1);
         },
         true, true,
         [&]
         {
             EXPECT_EQ(other.ResourcesCountOfType(&stone), 1) << "the newest item went";
             EXPECT_EQ(other.ResourcesCountOfType(&wood), 0);
             // The result has already finished at this point, although the wood is still on its
             // way. The inventory goes from 0 to 1 only after the second stepped below.
             EXPECT_TRUE(Hero().MetaResourcesSpendPoint()->HasMovingItems());
             EXPECT_EQ(inventory.counts[&wood], 0) << "counted when it lands";
             engine.StepSeconds(1.0);
             EXPECT_EQ(inventory.counts[&wood], 1);
         },
         [&]() -> IJobWorker& { return Hero(); }},
        {"collect from an empty holder",
         [&]() -> JobResult&
         {
             auto& r = Component<MoveItemToCharacterMetaStorageResult>("CollectNothing");
             SetField(r, "_resourceHolderToCheck", engine::Ref<WorldResourcesHolder>(other));
             // The hero does have a spend point, so the empty holder alone is what makes the check
             // fail.
             return r;
         },
         [] {}, false, true, [] {}, [&]() -> IJobWorker& { return Hero(); }},
        {"collect into a worker without a spend point",
         [&]() -> JobResult&
         {
             auto& r = Component<MoveItemToCharacterMetaStorageResult>("CollectNoPoint");
             SetField(r, "_resourceHolderToCheck", engine::Ref<WorldResourcesHolder>(other));
             // The reverse of the case before: an item is waiting, but the plain storage acting as
             // worker has no spend point to receive it.
             return r;
         },
         [&] { Put(other, wood, 1); }, false, true, [] {}},
        {"take from the inventory",
         [&]() -> JobResult&
         {
             auto& r = Component<TakeItemFromMetaStorage>("FromInventory");
             SetField(r, "_resourceToTake", engine::Ref<WorldResourceType>(wood));
             SetField(r, "_targetStorage", engine::Ref<WorldResourcesHolder>(other));
             // One unit is all there is, so the count going from 1 to 0 while the target gains one
             // item shows that a single unit was moved and not copied.
             return r;
         },
         [&] { inventory.counts[&wood] = 1; }, true, true,
         [&]
         {
             EXPECT_EQ(inventory.counts[&wood], 0);
             EXPECT_EQ(other.ResourcesCountOfType(&wood), 1);
         }},
        {"take from an empty inventory",
         [&]() -> JobResult&
         {
             auto& r = Component<TakeItemFromMetaStorage>("FromEmpty");
             SetField(r, "_resourceToTake", engine::Ref<WorldResourceType>(wood));
             SetField(r, "_targetStorage", engine::Ref<WorldResourcesHolder>(other));
             // No counts are set, and the loop clears those of earlier cases, so the inventory
             // holds no wood and the check refuses.
             return r;
         },
         [] {}, false, true, [&] { EXPECT_EQ(creator.created, 0); }},
        {"remove an item",
         [&]() -> JobResult&
         {
             auto& r = Component<RemoveItemResult>("Remove");
             SetField(r, "_removedItemTargetPoint",
                      engine::Ref<engine::Transform>(ActiveScene().CreateGameObject("Bin").GetTransform()));
             // The item leaves the pile as soon as it takes off for the bin, so the count is 0
             // while the result is still unfinished.
             return r;
         },
         [&] { Put(worker, stone, 1); }, true, false, [&] { EXPECT_EQ(worker.StoredResourcesCount(), 0); }},
        {"take an item of the kind",
         [&]() -> JobResult&
         {
             auto& r = Component<TakeItemResult>("Take");
             SetField(r, "_resourceTypeToTake", engine::Ref<WorldResourceType>(wood));
             SetField(r, "_resultTargetPoint",
                      engine::Ref<engine::Transform>(ActiveScene().CreateGameObject("Target").GetTransform()));
             return r;
         },
         [&]
         {
             // Both kinds are carried and the stone is the newer one. The stone still being there
             // afterwards shows that the item was picked by kind.
             Put(worker, wood, 1);
             Put(worker, stone, 1);
         },
         true, false, [&] { EXPECT_EQ(worker.ResourcesCountOfType(&stone), 1); }},
        {"decrease durability", [&]() -> JobResult& { return Component<DecreaseDurabilityResult>("Decrease"); }, [] {},
         true, true, [] {}},
        {"restore durability", [&]() -> JobResult& { return Component<RestoreDurabilityResult>("Restore"); }, [] {},
         true, true, [] {}},
    };
    for (const Case& test : cases)
    {
        // Adds the case's name to any failure inside the loop, since the same lines serve all
        // cases.
        SCOPED_TRACE(test.kind);
        // Both holders are emptied one item at a time until nothing comes back. Leftovers would
        // break the next case, as two items are enough to fill a holder.
        for (TestHolder* holder : {&worker, &other})
            while (holder->RemoveLastStoredResource())
            {
            }
        inventory.counts.clear();
        creator.created = 0;
        test.prepare();
        JobResult& result = test.make();
        // The choice is made after `prepare`. Cases that give no worker of their own use the
        // storage, seen here through its IJobWorker side.
        IJobWorker& by = test.by ? test.by() : worker;
        result.Initialize(job); // as its state does at set-up, before any check
        EXPECT_EQ(result.CanBeCompletedBy(&by), test.check);
        // A refused case ends here. The effect is not run, so `finishedAtOnce` and `expect` count
        // only where `check` is true.
        if (!test.check)
            continue;
        EXPECT_EQ(Perform(result, by), test.finishedAtOnce);
        test.expect();
        if (!test.finishedAtOnce)
        {
            // One second is enough for the flight to end, and the finish handler then sets
            // `finished` from within the step.
            engine.StepSeconds(1.0);
            EXPECT_TRUE(finished) << "finished when the item landed";
        }
    }
}

TEST_F(JobResultTest, AFlyingItemGoesBackToItsPoolWhenItLands)
{
    auto& result = Component<RemoveItemResult>("Remove");
    SetField(result, "_removedItemTargetPoint",
             engine::Ref<engine::Transform>(ActiveScene().CreateGameObject("Bin").GetTransform()));
    WorldResource& item = MakeItem("Log", &wood);
    ASSERT_TRUE(worker.TryAddResource(item));
    // Lets the item come to rest in the pile first, so the flight followed below is the one to the
    // bin.
    engine.StepSeconds(1.0);

    EXPECT_FALSE(Perform(result, worker));
    // While it flies the item is still active. Its object being switched off after the next second
    // is the sign that the pool has it back.
    EXPECT_TRUE(item.GetGameObject().ActiveSelf());
    engine.StepSeconds(1.0);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(item.GetGameObject().ActiveSelf());
}

TEST_F(JobResultTest, AResultWithNothingToTakeWarnsNamingJobStateAndResultAndDoesNotFinish)
{
    auto& result = Component<TakeItemResult>("Take");
    SetField(result, "_resourceTypeToTake", engine::Ref<WorldResourceType>(wood));
    // The worker is empty and the check is skipped on purpose, so the effect runs with no wood to
    // take and must leave the state uncompleted.
    EXPECT_FALSE(Perform(result, worker));
    engine.StepSeconds(1.0);
    EXPECT_FALSE(finished);
    // The names are those given to the objects when they were made. They are looked for one by
    // one, so the wording around them is free to change.
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "'Job'"));
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "'State'"));
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "'Take'"));
}

// Run without its check passing, the collecting result moves nothing, warns and keeps its state waiting.
TEST_F(JobResultTest, CollectingWithNoSpendPointOrNothingHeldWarnsAndDoesNotFinish)
{
    auto& collect = Component<MoveItemToCharacterMetaStorageResult>("Collect");
    SetField(collect, "_resourceHolderToCheck", engine::Ref<WorldResourcesHolder>(other));
    // The hero can receive items but the holder is empty. The second run below turns this round:
    // an item is held, but the worker has no spend point.
    EXPECT_FALSE(Perform(collect, Hero())) << "nothing held";
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Warning, "'Collect'"));
    Put(other, wood, 1);
    EXPECT_FALSE(Perform(collect, worker)) << "no spend point";
    EXPECT_EQ(other.StoredResourcesCount(), 1);
    // Gives a wrongly started flight time to land. Without this step, a late finish or a late
    // count in the inventory would go unseen.
    engine.StepSeconds(1.0);
    EXPECT_FALSE(finished);
    EXPECT_EQ(inventory.counts[&wood], 0);
}

TEST_F(JobResultTest, ConditionsReadTheWorkersPileOrTheStorageCount)
{
    auto& storage = Component<WorldResourcesJobStorage>("Storage");
    // Room for ten, so the storage itself takes the sixth item and the refusal below comes from
    // the condition's limit.
    storage.SetMaxResourcesCount(10);
    auto& lessThan = Component<StorageHasItemsLessThan>("LessThan");
    SetField(lessThan, "_storage", engine::Ref<WorldResourcesJobStorage>(storage));
    auto& holdAny = Component<HoldAnyItemCondition>("HoldAny");
    auto& holdWood = Component<HoldItemOfType>("HoldWood");
    SetField(holdWood, "_resourceType", engine::Ref<WorldResourceType>(wood));

    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(storage.TryAddResource(MakeItem("S" + std::to_string(i), &stone)));
    // A null worker is accepted because this condition looks only at the storage. The limit is the
    // component's default: 5 is less than 6 and passes, 6 is not and fails.
    EXPECT_TRUE(lessThan.CanBeCompletedBy(nullptr)) << "5 of at most 6";
    ASSERT_TRUE(storage.TryAddResource(MakeItem("S5", &stone)));
    EXPECT_FALSE(lessThan.CanBeCompletedBy(&worker)) << "6 of at most 6";

    EXPECT_FALSE(holdAny.CanBeCompletedBy(&worker));
    // The conditions on the worker's pile answer false for a null worker, where the storage
    // condition above did not need one.
    EXPECT_FALSE(holdAny.CanBeCompletedBy(nullptr));
    Put(worker, stone, 1);
    EXPECT_TRUE(holdAny.CanBeCompletedBy(&worker));
    EXPECT_FALSE(holdWood.CanBeCompletedBy(&worker));
    // The worker now carries a stone and a log. One item of the wanted kind is enough, whatever
    // else is in the pile.
    Put(worker, wood, 1);
    EXPECT_TRUE(holdWood.CanBeCompletedBy(&worker));
    EXPECT_FALSE(holdWood.CanBeCompletedBy(nullptr));
}

TEST_F(JobResultTest, TwoUsesOfATwoUseToolHideItAndARestoreShowsItAgain)
{
    engine::GameObject& axe = ActiveScene().CreateGameObject("Axe");
    auto& tool = axe.AddComponent<Quorvane::Characters::HandInstrument>();
    engine::GameObject& toolObject = ActiveScene().CreateGameObject("Tool");
    // The object stays inactive until both fields are set, so that the behaviour is switched on
    // with its durability of 2 and its tool already known.
    toolObject.SetActive(false);
    auto& instrument = toolObject.AddComponent<JobInstrumentBehaviour>();
    SetField(instrument, "_durability", 2);
    SetField(instrument, "_instrument", engine::Ref<Quorvane::Characters::HandInstrument>(tool));
    toolObject.SetActive(true);
    auto& decrease = Component<DecreaseDurabilityResult>("Decrease");
    SetField(decrease, "_instrumentBehaviour", engine::Ref<JobInstrumentBehaviour>(instrument));
    auto& restore = Component<RestoreDurabilityResult>("Restore");
    SetField(restore, "_instrumentBehaviour", engine::Ref<JobInstrumentBehaviour>(instrument));

    // Durability goes from 2 to 1 and the axe stays visible. The second use takes it to 0, and
    // that hides the axe.
    EXPECT_TRUE(Perform(decrease, worker));
    EXPECT_TRUE(axe.ActiveSelf());
    EXPECT_TRUE(Perform(decrease, worker));
    EXPECT_FALSE(axe.ActiveSelf());
    EXPECT_EQ(instrument.Durability(), 0);
    // One restore brings back the full 2 and not just one use, and shows the axe again.
    EXPECT_TRUE(Perform(restore, worker));
    EXPECT_TRUE(axe.ActiveSelf());
    EXPECT_EQ(instrument.Durability(), 2);
}

} // namespace
} // namespace QuorvaneTests

namespace QuorvaneTests
{
namespace
{

TEST_F(JobResultTest, AWorkerCarryingNoneOfTheKindGivesAUnitOfHisInventoryMadeAtHisSpendPoint)
{
    auto& hero = Hero();
    auto& spendPoint = *hero.MetaResourcesSpendPoint();
    int removed = 0;
    // Checks the unit at the moment it is given out. Its position has to be compared here, because
    // afterwards it flies off towards the storage.
    spendPoint.RemovedResource.Subscribe(
        [&](Quorvane::MetaStorages::MetaResourcesSpendPoint&, WorldResourceType& kind, WorldResource& item)
        {
            ++removed;
            EXPECT_EQ(&kind, &wood);
            EXPECT_EQ(item.GetTransform().Position(), spendPoint.GetTransform().Position());
        });
    auto& result = Component<MoveItemToStorageResult>("ToStorage");
    SetField(result, "_resourceTypeToTake", engine::Ref<WorldResourceType>(wood));
    SetField(result, "_resultStorage", engine::Ref<WorldResourcesHolder>(other));
    result.Initialize(job);

    // Both sources are empty: the hero carries nothing and the inventory has no wood. One unit in
    // the inventory is then enough to turn the answer round.
    EXPECT_FALSE(result.CanBeCompletedBy(&hero)) << "nothing carried, nothing stored";
    inventory.counts[&wood] = 1;
    ASSERT_TRUE(result.CanBeCompletedBy(&hero));
    creator.created = 0;
    EXPECT_TRUE(Perform(result, hero));
    EXPECT_EQ(inventory.counts[&wood], 0);
    EXPECT_EQ(creator.created, 1);
    EXPECT_EQ(removed, 1) << "the spend point gave the unit out";
    // The storage counts the unit while it is still in flight, so the result can finish at once
    // without waiting for the landing.
    ASSERT_EQ(other.ResourcesCountOfType(&wood), 1);
    EXPECT_TRUE(other.HasMovingItems()) << "it flies from the spend point into the storage";
}

} // namespace
} // namespace QuorvaneTests
