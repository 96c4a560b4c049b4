/*
 * Checks the player's inventory: a main storage that sums its local storages, each of which saves
 * its count per kind under a key of its own. The tests add, remove, clear and reload units through
 * the main storage, and compare the counts, the saved entries and the order of the events. A world
 * has to be started before its storages can be watched, and stopped before the save behind it is
 * replaced. Further tests cover the income credited by finished scenes and the spend point, where
 * items fly in before they are stored.
 */
#include "engine/core/Log.h"
#include "tests/game/economy/support/EconomyWorld.h"

#include <climits>
#include <stdexcept>

namespace QuorvaneTests
{
namespace
{

// Writes a storage's events as "<who>.<event>:<kind>[=<count>]".
struct StorageJournal
{
    // The name is copied into each handler, since the handlers run long after this call has
    // returned.
    void Watch(IMetaStorage& storage, const std::string& who)
    {
        storage.AddedNewResource().Subscribe([this, who](IMetaStorage&, WorldResourceType& kind)
                                             { entries.push_back(who + ".Added:" + kind.Name()); });
        storage.RemovedResource().Subscribe([this, who](IMetaStorage&, WorldResourceType& kind)
                                            { entries.push_back(who + ".Removed:" + kind.Name()); });
        storage.StoredResourcesCountChanged().Subscribe(
            [this, who](IMetaStorage&, WorldResourceType& kind, int count)
            { entries.push_back(who + ".Count:" + kind.Name() + "=" + std::to_string(count)); });
        storage.TotalStoredResourcesCountChanged().Subscribe(
            [this, who](IMetaStorage&, int total) { entries.push_back(who + ".Total=" + std::to_string(total)); });
    }
    Journal entries;
};

class MetaStorageTest : public EconomyWorldTest
{
protected:
    // Call after Start, once the storages exist; events raised while the world loads then stay out
    // of the journal. Only the first local storage is watched.
    void Watch()
    {
        journal.Watch(*locals.front(), "Local");
        journal.Watch(*main, "Main");
    }
    StorageJournal journal;
};

TEST_F(MetaStorageTest, EachAddSavesTheNewCountUnderTheLocalKeyInsideTheLocalStoragesEvents)
{
    Start();
    Watch();
    // Read back after each unit, to show that every add saves and not just the last one.
    std::vector<int> saved;
    for (int i = 0; i < 3; ++i)
    {
        Add(wood);
        saved.push_back(Global().GetInt("meta_storage_nameWood", -1));
    }
    EXPECT_EQ(saved, (std::vector<int>{1, 2, 3}));
    // The main storage listens to the local storage's added event before the journal does: its three events come
    // inside that event, before the local storage's count and total events.
    Journal expected;
    // Each unit raises six events, the main storage's three first. The added event comes with
    // every unit, not only with the first of a kind.
    for (int count = 1; count <= 3; ++count)
    {
        const std::string n = std::to_string(count);
        expected.insert(expected.end(), {"Main.Added:Wood", "Main.Count:Wood=" + n, "Main.Total=" + n,
                                         "Local.Added:Wood", "Local.Count:Wood=" + n, "Local.Total=" + n});
    }
    EXPECT_EQ(journal.entries, expected);
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"), R"({"_items":[{"Key":"meta_storage_nameWood","Value":3}]})");
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 3);
    EXPECT_EQ(main->TotalStoredResourcesAmount(), 3);
    // The main storage's key is the bare kind name; the prefix before it in the saved entry comes
    // from the local storage.
    EXPECT_EQ(main->GetKeyForSaving(wood), "Wood");
}

TEST_F(MetaStorageTest, TheLastUnitOutAndOneInAgainBehavesAsAFirstUnit)
{
    Start();
    Add(wood);
    // Filled by the call with the local storage that gave the unit, or set to null when none
    // could.
    IMetaStorage* storage = nullptr;
    ASSERT_TRUE(main->TryRemoveResource(wood, storage));
    EXPECT_EQ(storage, locals.front());
    EXPECT_FALSE(main->HasStoredResourcesOfType(wood));
    EXPECT_FALSE(main->TryRemoveResource(wood, storage)) << "counts never go below 0";
    EXPECT_EQ(storage, nullptr);
    // An emptied kind stays in the save with the value 0 and is not erased.
    EXPECT_EQ(Global().GetInt("meta_storage_nameWood", -1), 0);
    Watch();
    Add(wood);
    EXPECT_EQ(journal.entries, (Journal{"Main.Added:Wood", "Main.Count:Wood=1", "Main.Total=1", "Local.Added:Wood",
                                        "Local.Count:Wood=1", "Local.Total=1"}));
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"), R"({"_items":[{"Key":"meta_storage_nameWood","Value":1}]})");
}

// At a cap adding changes nothing and raises nothing.
TEST_F(MetaStorageTest, CapsRefuseSilently)
{
    // The units put in beforehand, and whether one more Wood is then accepted.
    struct Case
    {
        const char* name;
        int wood;
        int stone;
        bool woodAccepted;
    };
    // Two limits meet here: 100 for the kind and 128 for the storage. 100 and 28 fill both; 99 and
    // 28 make 127, which leaves room for one.
    for (const Case& c :
         {Case{"the kind's cap with room in the storage", 100, 0, false}, Case{"below the kind's cap", 99, 0, true},
          Case{"the storage's 128 over all kinds", 100, 28, false}, Case{"one below the storage's cap", 99, 28, true}})
    {
        SCOPED_TRACE(c.name);
        Start();
        Add(wood, c.wood);
        Add(stone, c.stone);
        Watch();
        // Starts as a real storage, so that null after a refusal must have been written by the
        // call.
        IMetaStorage* storage = locals.front();
        EXPECT_EQ(main->TryAddResource(wood, storage), c.woodAccepted);
        EXPECT_EQ(storage, c.woodAccepted ? locals.front() : nullptr);
        EXPECT_EQ(main->StoredResourcesCountOfType(wood), c.wood + (c.woodAccepted ? 1 : 0));
        EXPECT_EQ(journal.entries.empty(), !c.woodAccepted);
        // The journal outlives the loop's worlds, so it is emptied by hand before the next case.
        journal.entries.clear();
        Stop();
        backend = std::make_shared<engine::MemoryPrefsBackend>();
    }
}

// Loading reads every local storage's key; at most the cap loads, and the capped value is saved back. A count
// outside 0 to the cap is a warning naming the key and the count kept.
TEST_F(MetaStorageTest, LoadingCapsAndClampsTheSavedCounts)
{
    // The saved count, the count held after loading, the value then found in the save, and whether
    // a warning is expected.
    struct Case
    {
        int saved;
        int loaded;
        int savedBack;
        bool warns;
    };
    // Too large a count is cut to 100 and written back. A negative one loads as 0 but stays as it
    // was in the save; the smallest int shows that no arithmetic on it overflows.
    for (const Case& c : {Case{250, 100, 100, true}, Case{40, 40, 40, false}, Case{0, 0, 0, false},
                          Case{INT_MIN, 0, INT_MIN, true}, Case{-5, 0, -5, true}})
    {
        SCOPED_TRACE(c.saved);
        backend = std::make_shared<engine::MemoryPrefsBackend>();
        Start();
        // Written directly to the save, past the storages, since adding units could never produce
        // such counts.
        Global().SaveInt("meta_storage_nameWood", c.saved);
        Restart();
        EXPECT_EQ(main->StoredResourcesCountOfType(wood), c.loaded);
        EXPECT_EQ(locals.front()->StoredResourcesCountOfType(wood), c.loaded);
        EXPECT_EQ(main->TotalStoredResourcesAmount(), c.loaded);
        // The default differs from every expected value, so a missing key cannot pass for a right
        // one.
        EXPECT_EQ(Global().GetInt("meta_storage_nameWood", 999), c.savedBack);
        const std::string warning = "The inventory read " + std::to_string(c.saved) +
                                    " Wood under 'meta_storage_nameWood', which holds 0 to 100; it keeps " +
                                    std::to_string(c.loaded);
        EXPECT_EQ(engine->HasLog(engine::LogLevel::Warning, warning), c.warns) << engine->DumpLogs();
    }
    // The last case's value is still there after the loop: loading 0 in its place did not save
    // anything.
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"), R"({"_items":[{"Key":"meta_storage_nameWood","Value":-5}]})");
}

TEST_F(MetaStorageTest, ALoadRaisesTheMainEventsOnceWithTheLoadedCount)
{
    Start();
    Global().SaveInt("meta_storage_nameWood", 7);
    Global().SaveInt("meta_storage_nameStone", 2);
    // Closes and opens the world by hand, so that the counts come from the save and not from the
    // running storages.
    saveLoad->ForceSave();
    Stop();
    Start();
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 7);
    EXPECT_EQ(main->StoredResourcesCountOfType(stone), 2);
    EXPECT_EQ(main->TotalStoredResourcesAmount(), 9);
    EXPECT_EQ(locals.front()->TotalStoredResourcesAmount(), 9);
    // Attached after the first load, so the journal holds only the second one, asked for below.
    Watch();
    main->LoadSavedResourcesAmount();
    // The local storage still holds both kinds, so its total is 9 both times. The main storage
    // counts from zero again and climbs from 7 to 9. Without that restart its total would end at
    // 18.
    EXPECT_EQ(journal.entries, (Journal{"Local.Count:Wood=7", "Local.Total=9", "Main.Added:Wood", "Main.Count:Wood=7",
                                        "Main.Total=7", "Local.Count:Stone=2", "Local.Total=9", "Main.Added:Stone",
                                        "Main.Count:Stone=2", "Main.Total=9"}));
    EXPECT_EQ(main->TotalStoredResourcesAmount(), 9) << "a second load starts the aggregate afresh";
}

TEST_F(MetaStorageTest, ClearingSavesZeroForEveryHeldKindAndEmptiesTheStorage)
{
    Start();
    // 100 and 28 fill the storage to its 128.
    Add(wood, 100);
    Add(stone, 28);
    Watch();
    main->ClearAllStorage();
    // Every held kind reports 0 before the total does, and the totals come once per storage. The
    // kinds go in the reverse of the order in which they were added, and the local storage comes
    // before the main one.
    EXPECT_EQ(journal.entries, (Journal{"Local.Count:Stone=0", "Local.Count:Wood=0", "Local.Total=0",
                                        "Main.Count:Stone=0", "Main.Count:Wood=0", "Main.Total=0"}));
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"),
              R"({"_items":[{"Key":"meta_storage_nameWood","Value":0},{"Key":"meta_storage_nameStone","Value":0}]})");
    EXPECT_EQ(main->TotalStoredResourcesAmount(), 0);
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 0);
    EXPECT_FALSE(main->HasStoredResourcesOfType(stone));
    // Filling up again shows that clearing released the whole space; a remainder in either sum
    // would refuse units too early.
    Add(wood, 100);
    Add(stone, 28);
    IMetaStorage* storage = nullptr;
    EXPECT_FALSE(main->TryAddResource(stone, storage)) << "128 again, not more";
}

// Idle income of finished scenes: what was credited while the game was closed is paid at the load, at most the
// kind's cap (refused units dropped); what is produced now for another scene is added as it comes.
TEST_F(MetaStorageTest, IdleIncomePaysTheSmallerOfItsCreditAndTheCap)
{
    Quorvane::Core::SceneData farm;
    DescribeScene(farm, "Farm", "farm");
    Income::IdleIncomeData incomeData;
    Income::IncomeTimingData woodTiming;
    SetField(woodTiming, "_resourceType", engine::Ref<WorldResourceType>(wood));
    Income::IncomeTimingData stoneTiming;
    SetField(stoneTiming, "_resourceType", engine::Ref<WorldResourceType>(stone));
    SetField(incomeData, "_associatedScene", engine::Ref<Quorvane::Core::SceneData>(farm));
    SetField(incomeData, "_timingsData", std::vector<Income::IncomeTimingData>{woodTiming, stoneTiming});
    // Has to be in place before Start, because the credit is paid while the inventory loads.
    Income::IdleIncomeUpdater& updater = income.updaters.emplace_back(incomeData);
    updater.ResourceUpdaters()[0].SetProducedItemsAFK(250);
    updater.ResourceUpdaters()[1].SetProducedItemsAFK(3);

    Start();
    EXPECT_TRUE(engine->HasLog(engine::LogLevel::Message, "Produced Resources: 250. Type Wood"));
    EXPECT_TRUE(engine->HasLog(engine::LogLevel::Message, "Produced Resources: 3. Type Stone"));
    // Of the 250 units offered, 100 fit and 150 are dropped.
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 100);
    EXPECT_EQ(main->StoredResourcesCountOfType(stone), 3);
    // The credit is used up even though part of it was refused, so a later load does not pay the
    // rest.
    EXPECT_EQ(updater.ResourceUpdaters()[0].ProducedItemsAFK(), 0);
    EXPECT_EQ(updater.ResourceUpdaters()[1].ProducedItemsAFK(), 0);
    EXPECT_EQ(Global().GetInt("meta_storage_nameWood", -1), 100);

    // Raised by hand in place of a live step: 3 and 4 make 7 Stone, while Wood is at its cap and
    // stays at 100.
    income.produced.Raise(farm, stone, 4);
    income.produced.Raise(farm, wood, 4);
    EXPECT_EQ(main->StoredResourcesCountOfType(stone), 7);
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 100);

    Stop();
    EXPECT_EQ(income.produced.Count(), 0) << "the inventory stops listening when it goes";
}

TEST_F(MetaStorageTest, WithoutIncomeNothingIsPaid)
{
    Start();
    EXPECT_EQ(main->TotalStoredResourcesAmount(), 0);
    EXPECT_FALSE(engine->HasLogContaining(engine::LogLevel::Message, "Produced Resources"));
}

// Each key holds its own local storage's count; the game-wide count is their sum.
TEST_F(MetaStorageTest, TwoLocalStoragesEachKeepTheirOwnCount)
{
    Start({"first_", "second_"});
    // A limit of 2 makes the third unit overflow into the other storage.
    SetField(*locals[1], "_maxItemsCount", 2);
    Add(wood, 3);
    EXPECT_EQ(locals[1]->StoredResourcesCountOfType(wood), 2) << "the last registered fills first";
    EXPECT_EQ(locals[0]->StoredResourcesCountOfType(wood), 1);
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 3);
    // The second storage took the first unit, so its key was created first.
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"),
              R"({"_items":[{"Key":"second_Wood","Value":2},{"Key":"first_Wood","Value":1}]})");

    IMetaStorage* storage = nullptr;
    // Removing starts with the last registered storage too, which therefore goes from 2 to 1 while
    // the first keeps its unit.
    ASSERT_TRUE(main->TryRemoveResource(wood, storage));
    EXPECT_EQ(storage, locals[1]);
    EXPECT_EQ(Global().GetInt("second_Wood", -1), 1);
    EXPECT_EQ(Global().GetInt("first_Wood", -1), 1);

    Restart({"first_", "second_"});
    // One unit from each key; the main storage saves no sum of its own but builds it again from
    // the local counts.
    EXPECT_EQ(main->StoredResourcesCountOfType(wood), 2);
    EXPECT_EQ(main->TotalStoredResourcesAmount(), 2);
    EXPECT_EQ(locals[0]->StoredResourcesCountOfType(wood), 1);
    EXPECT_EQ(locals[1]->StoredResourcesCountOfType(wood), 1);
}

TEST_F(MetaStorageTest, ARemovalTheAggregateDoesNotKnowIsAnInvariantFailure)
{
    Start();
    // Set on the local storage behind the main one's back, so a unit can be taken there that the
    // main storage's own list does not know.
    locals.front()->SetStoredResourcesAmount(wood, 2);
    IMetaStorage* storage = nullptr;
    try
    {
        main->TryRemoveResource(wood, storage);
        FAIL() << "no throw";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Trying To Remove Resource Of Type Wood In MainMetaStorage. But List Doesn't "
                                   "Contains Resource Of This Type!");
    }
}

TEST_F(MetaStorageTest, StoredResourceDataAddsAndSubtractsOneKindOnly)
{
    using Quorvane::MetaStorages::StoredResourceData;
    // Two entries of one kind with different amounts, and one of another kind to provoke the
    // refusal.
    const StoredResourceData a{engine::Ref<WorldResourceType>(wood), 5};
    const StoredResourceData b{engine::Ref<WorldResourceType>(wood), 2};
    const StoredResourceData c{engine::Ref<WorldResourceType>(stone), 2};
    EXPECT_EQ((a + b).Amount, 7);
    EXPECT_EQ((a - b).Amount, 3);
    try
    {
        (void)(a + c);
        FAIL();
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "Trying To Add StoredResourceData With Different Resource Types!");
    }
    try
    {
        (void)(a - c);
        FAIL();
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "Trying To Minus StoredResourceData With Different Resource Types!");
    }
    // Only the newest entry of a kind counts.
    std::vector<StoredResourceData> list{a, StoredResourceData{engine::Ref<WorldResourceType>(wood), 0}};
    // Starts at a value that no call here returns, so the -1 below must have been written by the
    // search.
    int index = 7;
    // The older entry holds 5 units, but the newer one holds 0 and decides, so Wood counts as
    // absent.
    EXPECT_FALSE(StoredResourceData::HasResourceTypeIn(list, wood, index));
    EXPECT_EQ(index, -1);
    list.push_back(c);
    EXPECT_TRUE(StoredResourceData::HasResourceTypeIn(list, stone, index));
    // The position in the whole list, behind the two Wood entries.
    EXPECT_EQ(index, 2);
}

// Spend point: an item given to it flies in and is stored on arrival; at a cap the unit is lost and only its
// flight was reported.
class SpendPointTest : public MetaStorageTest
{
protected:
    // Records a spend point's events in the order they come. Inside this class the method's name
    // hides the journal type, which is why the type is written with its namespace below.
    void Journal(MetaResourcesSpendPoint& point)
    {
        point.ResourceStartedPickingUp.Subscribe([this](MetaResourcesSpendPoint&, WorldResourceType& kind)
                                                 { points.push_back("Started:" + kind.Name()); });
        point.ResourcesAdded.Subscribe([this](MetaResourcesSpendPoint&, WorldResourceType& kind)
                                       { points.push_back("Added:" + kind.Name()); });
        point.RemovedResource.Subscribe([this](MetaResourcesSpendPoint&, WorldResourceType& kind, WorldResource&)
                                        { points.push_back("Removed:" + kind.Name()); });
    }
    QuorvaneTests::Journal points;
};

TEST_F(SpendPointTest, AnArrivalIsStoredAndARefusedOneIsReleasedWithoutResourcesAdded)
{
    // 5 leaves room for the arriving unit; 100 is the kind's cap, where it is refused.
    for (int stored : {5, 100})
    {
        SCOPED_TRACE(stored);
        backend = std::make_shared<engine::MemoryPrefsBackend>();
        Start();
        Add(wood, stored);
        // The list belongs to the fixture and would otherwise still hold the previous pass's
        // events.
        points.clear();
        Character& hero = MakeCharacter<Player>("Hero");
        MetaResourcesSpendPoint& point = *hero.MetaResourcesSpendPoint();
        Journal(point);
        WorldResource& item = MakeItem(wood);
        bool released = false;
        item.Released().Subscribe([&](WorldResource&) { released = true; });
        point.AddResource(item);
        EXPECT_TRUE(point.HasMovingItems());
        EXPECT_EQ(main->StoredResourcesCountOfType(wood), stored) << "counted on arrival";
        // Long enough for the item to finish its flight; until then the storage count does not
        // change.
        engine->Step(8);
        EXPECT_FALSE(point.HasMovingItems());
        // The item is let go whether or not its unit was stored, so a refused one does not stay
        // behind at the point.
        EXPECT_TRUE(released);
        const bool room = stored < 100;
        EXPECT_EQ(main->StoredResourcesCountOfType(wood), room ? stored + 1 : 100);
        EXPECT_EQ(points, room ? (QuorvaneTests::Journal{"Started:Wood", "Added:Wood"})
                               : (QuorvaneTests::Journal{"Started:Wood"}));
        Stop();
    }
}

TEST_F(SpendPointTest, AUnitTakenOutBecomesAnInertItemAtThePoint)
{
    Start();
    Add(stone, 2);
    Character& hero = MakeCharacter<Player>("Hero");
    MetaResourcesSpendPoint& point = *hero.MetaResourcesSpendPoint();
    Journal(point);
    WorldResource* item = nullptr;
    ASSERT_TRUE(point.TryGetResource(stone, item));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ResourceType(), &stone);
    EXPECT_EQ(item->GetTransform().Position(), point.GetTransform().Position());
    // With its collider off, the item cannot be touched or picked up by way of physics while it is
    // handed over.
    EXPECT_FALSE(item->GetGameObject().GetComponent<engine::SphereCollider>()->Enabled());
    EXPECT_EQ(main->StoredResourcesCountOfType(stone), 1);
    EXPECT_EQ(Global().GetInt("meta_storage_nameStone", -1), 1);
    // Nothing of this kind is stored, so the call fails and also clears the pointer left from the
    // successful one.
    EXPECT_FALSE(point.TryGetResource(wood, item));
    EXPECT_EQ(item, nullptr);
    // The failed request for Wood raised no event.
    EXPECT_EQ(points, (QuorvaneTests::Journal{"Removed:Stone"}));
    // One of the two Stone units is left, so the point can still give one out.
    EXPECT_TRUE(point.HasResourceOfType(stone));
    EXPECT_TRUE(point.HasSpaceForNewItems());
}

} // namespace
} // namespace QuorvaneTests
