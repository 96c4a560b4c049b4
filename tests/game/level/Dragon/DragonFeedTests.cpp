// The feeding ladder: the demands of the fixed and endless levels, the progress the window shows, the order of
// the events at a level rise, and the repairs of a damaged store.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Visuals/DragonVisualData.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Dragon/DragonFeedData.h"
#include "game/level/Dragon/DragonFeedProgress.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "tests/game/combat/Squad/MemorySaveLoadSystem.h"
#include "tests/game/core/support/Fields.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Dragon::DragonFeedData;
using Quorvane::Dragon::DragonFeedProgress;
using Quorvane::WorldResources::ResourcesAmountData;
using Quorvane::WorldResources::WorldResourceType;
using Feeds = std::vector<ResourcesAmountData>;

// A scene changer that never changes scenes.
class StillScenes final : public engine::Component, public Quorvane::Core::ISceneChanger
{
public:
    engine::Ref<Quorvane::Core::AllGameScenesDataContainer> AllGameScenesContainer() const override { return {}; }
    engine::Ref<Quorvane::Core::SceneData> PreviousScene() const override { return {}; }
    engine::Ref<Quorvane::Core::SceneData> CurrentScene() const override { return {}; }
    int PreviousSceneExitIndex() const override { return 0; }
    bool IsLoadingScene() const override { return false; }
    // The four events are one and the same object. That is enough here, because this class never
    // raises any of them.
    engine::Event<const Quorvane::Core::SceneData&>& RequestedToLoadNewScene() override { return events; }
    engine::Event<const Quorvane::Core::SceneData&>& SceneUnloaded() override { return events; }
    engine::Event<const Quorvane::Core::SceneData&>& StartedLoadingScene() override { return events; }
    engine::Event<const Quorvane::Core::SceneData&>& SceneLoaded() override { return events; }
    void LoadScene(const Quorvane::Core::SceneData&) override {}
    void SetExitIndex(int) override {}

    engine::Event<const Quorvane::Core::SceneData&> events;
};

// Keeps the demand table, the saves and the current progress together. Tests set the table and the
// saved values first and then call Load, since the progress takes its place from the store when it
// is initialised.
class DragonFeedTest : public ::testing::Test
{
protected:
    DragonFeedTest()
    {
        wood->SetName("Wood");
        stone->SetName("Stone");
        saves = &t->Scenes().PersistentScene().CreateGameObject("Saves").AddComponent<MemorySaveLoadSystem>();
        // The default table: each fixed level has a single demand of 10 wood, so one full payment
        // finishes a main level, and the endless list has two demands to cycle through.
        SetLevels({Feed(10, *wood)}, {Feed(10, *wood)}, {Feed(10, *wood)}, {Feed(10, *wood), Feed(20, *stone)});
    }

    static ResourcesAmountData Feed(int amount, WorldResourceType& type) { return ResourcesAmountData(amount, &type); }

    // Replaces all four lists at once, so nothing of an earlier table remains. Tests of damaged
    // tables pass an empty list on purpose.
    void SetLevels(Feeds first, Feeds second, Feeds third, Feeds endless)
    {
        SetField(*data, "_firstLevelFeed", std::move(first));
        SetField(*data, "_secondLevelFeed", std::move(second));
        SetField(*data, "_thirdLevelFeed", std::move(third));
        SetField(*data, "_endlessFeedLevels", std::move(endless));
    }

    // The raw saved values. Tests use it to plant a damaged place before Load and to see what was
    // written back afterwards.
    MemoryScope& Global() { return saves->store->global; }

    // A fresh progress over the store, as at a start of the game.
    DragonFeedProgress& Load()
    {
        // Replaces the previous progress, which ends its subscriptions and leaves references from
        // an earlier Load dangling. The store is kept, so the new object continues from what was
        // saved.
        progress = std::make_unique<DragonFeedProgress>();
        // Construct hands over the store and the table, and it must precede Initialize, which
        // reads the saved place.
        progress->Construct(*saves, *data);
        progress->Initialize();
        return *progress;
    }

    engine::testing::TestEngine t;
    std::unique_ptr<WorldResourceType> wood = std::make_unique<WorldResourceType>();
    std::unique_ptr<WorldResourceType> stone = std::make_unique<WorldResourceType>();
    std::unique_ptr<DragonFeedData> data = std::make_unique<DragonFeedData>();
    MemorySaveLoadSystem* saves = nullptr;
    std::unique_ptr<DragonFeedProgress> progress;
};

TEST_F(DragonFeedTest, EndlessDemandsCycleTheListAndGrowByTheMultiplierPerPass)
{
    struct Case
    {
        int sub;
        int amount;
        WorldResourceType* type;
    };
    // The list has two entries, so sub / 2 is the pass and sub % 2 the entry. The first pass asks
    // the plain amount, and later ones ask amount * 1.5 * pass. Sub level 4 is entry 0 of pass 2:
    // 10 * 1.5 * 2 = 30. The growth is linear; compounding would give 22.5 before rounding.
    const Case cases[] = {{0, 10, wood.get()},  {1, 20, stone.get()}, {2, 15, wood.get()},
                          {3, 30, stone.get()}, {4, 30, wood.get()},  {5, 60, stone.get()}};
    for (const Case& c : cases)
    {
        const ResourcesAmountData feed = data->GetFeedLevel(DragonFeedData::ENDLESS_MAIN_LEVEL_INDEX, c.sub);
        EXPECT_EQ(feed.Amount, c.amount) << "sub " << c.sub;
        EXPECT_EQ(feed.ResourceType.Get(), c.type) << "sub " << c.sub;
    }
    // Any index past the fixed levels is the endless list.
    EXPECT_EQ(data->GetFeedLevel(7, 3).Amount, 30);
}

TEST_F(DragonFeedTest, AGrownDemandRoundsHalvesToEven)
{
    SetLevels({Feed(1, *wood)}, {Feed(1, *wood)}, {Feed(1, *wood)}, {Feed(3, *wood), Feed(5, *stone)});
    // Sub level 2 is entry 0 of pass 1, 3 * 1.5. Rounding halves up would give 5, so this case
    // tells the two ways apart.
    EXPECT_EQ(data->GetFeedLevel(3, 2).Amount, 4); // 4.5
    // Sub level 3 is entry 1 of pass 1, 5 * 1.5. Cutting off the fraction would give 7, so this
    // one rules out truncation.
    EXPECT_EQ(data->GetFeedLevel(3, 3).Amount, 8); // 7.5
}

TEST_F(DragonFeedTest, ADemandPastTheIntRangeSaturates)
{
    // A billion passes of 10 would ask 1.5e10 items: an int can't hold it, and the cast of such a float is
    // undefined.
    const int farSub = 2000000000;
    // The sub level itself still fits an int. It is even, so it picks the first entry, 10 wood,
    // and only the grown amount goes out of range; it must stop at the largest int and not wrap to
    // a negative demand.
    EXPECT_EQ(data->GetFeedLevel(3, farSub).Amount, std::numeric_limits<int>::max());
}

TEST_F(DragonFeedTest, FixedLevelProgressCountsSubLevelsAndThePaidShare)
{
    // Four sub levels of unequal size, so the test can show that each one weighs the same in the
    // progress, whatever amount it asks.
    SetLevels({Feed(1, *wood), Feed(6, *wood), Feed(1, *wood), Feed(1, *wood)}, {Feed(1, *wood)}, {Feed(1, *wood)},
              {Feed(1, *wood)});
    Global().SaveInt("dragon_feed_sub_level", 1);
    Global().SaveInt("dragon_feed_spent", 3);
    // One of four sub levels is done and half of the next is paid, 3 of 6: (1 + 0.5) / 4 = 0.375.
    EXPECT_FLOAT_EQ(Load().NormalizedProgress(), 0.375f);
    EXPECT_EQ(progress->TargetResourcesCount(), 6);
    EXPECT_EQ(progress->ResourcesToSpentLeft(), 3);
}

TEST_F(DragonFeedTest, EndlessProgressTakesAQuarterOfWhatIsLeftPerSubLevelAndIgnoresThePaid)
{
    Global().SaveInt("dragon_feed_main_level", 3);
    // Half of the first demand of 10 is marked as paid, yet the progress at sub level 0 must still
    // be 0.
    Global().SaveInt("dragon_feed_spent", 5);
    // The values follow 1 - 0.75^sub: after two sub levels 1 - 0.5625 = 0.4375, after three 1 -
    // 0.421875 = 0.578125. The bar always rises and never reaches the end, as suits a level
    // without one.
    const float expected[] = {0.0f, 0.25f, 0.4375f, 0.578125f};
    for (int sub = 0; sub < 4; ++sub)
    {
        // The store is changed before each Load, because a progress that is already loaded would
        // not see the new value.
        Global().SaveInt("dragon_feed_sub_level", sub);
        EXPECT_FLOAT_EQ(Load().NormalizedProgress(), expected[sub]) << "sub " << sub;
    }
}

TEST_F(DragonFeedTest, PayingTheLastSubLevelOfMainLevel2EntersTheEndlessLevelMainEventFirst)
{
    // The third list belongs to main level 2, as levels count from 0. It has two demands, so the
    // saved sub level 1 is its last one.
    SetLevels({Feed(1, *wood)}, {Feed(1, *wood)}, {Feed(4, *stone), Feed(6, *stone)},
              {Feed(10, *wood), Feed(20, *stone)});
    Global().SaveInt("dragon_feed_main_level", 2);
    Global().SaveInt("dragon_feed_sub_level", 1);
    Global().SaveInt("dragon_feed_spent", 2);
    DragonFeedProgress& feed = Load();

    // Writes down the events in the order they arrive, together with the level read at that
    // moment. This proves both the order and that the new level is already visible to a listener
    // when its event is raised.
    struct Journal
    {
        std::vector<std::string> lines;
        DragonFeedProgress* feed = nullptr;
        void Main() { lines.push_back("main " + std::to_string(feed->MainLevel())); }
        void Sub() { lines.push_back("sub " + std::to_string(feed->SubLevel())); }
        void Fed(WorldResourceType* type, int count)
        {
            lines.push_back("fed " + type->Name() + " " + std::to_string(count));
        }
    } journal;
    journal.feed = &feed;
    feed.ReachedNewMainLevel.Add<&Journal::Main>(journal);
    feed.ReachedNextSubLevel.Add<&Journal::Sub>(journal);
    feed.DragonFed.Add<&Journal::Fed>(journal);

    // Six asked, two paid: nine more, three of them an excess that is dropped.
    feed.AddFeededItems(9);

    // Two of 6 stone were paid, so 4 of the 9 finish the demand and the other 5 do not carry over
    // to the wood demand. DragonFed comes last and still reports all 9 and the stone they were
    // given as, although the current demand is wood by then.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"main 3", "sub 0", "fed Stone 9"}));
    EXPECT_TRUE(feed.InEndlessMode());
    // Levels are counted from 0 inside and shown from 1.
    EXPECT_EQ(feed.MainLevel() + 1, 4) << "the window's level text";
    EXPECT_EQ(feed.SpentResourcesAmount(), 0);
    EXPECT_EQ(feed.CurrentTargetResource(), wood.get());
    EXPECT_EQ(feed.TargetResourcesCount(), 10);
    // The new place is in the store as soon as the payment returns, with no separate save call.
    EXPECT_EQ(Global().ints.at("dragon_feed_main_level"), 3);
    EXPECT_EQ(Global().ints.at("dragon_feed_sub_level"), 0);
    EXPECT_EQ(Global().ints.at("dragon_feed_spent"), 0);

    // A part payment only feeds, and is kept.
    journal.lines.clear();
    // Four of the 10 wood asked: no level changes, so only DragonFed is raised, and the share paid
    // so far is saved.
    feed.AddFeededItems(4);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"fed Wood 4"}));
    EXPECT_EQ(Global().ints.at("dragon_feed_spent"), 4);
    // Load destroys the object that feed refers to. From here on the test must go through
    // progress, and it has to subscribe again.
    EXPECT_EQ(Load().SpentResourcesAmount(), 4);

    // In the endless level only the sub level moves.
    journal.feed = progress.get();
    progress->ReachedNewMainLevel.Add<&Journal::Main>(journal);
    progress->ReachedNextSubLevel.Add<&Journal::Sub>(journal);
    journal.lines.clear();
    // The 4 restored from the store and these 6 make up the 10 asked. DragonFed was not subscribed
    // on the new object, so the journal gets only the sub level line.
    progress->AddFeededItems(6);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"sub 1"}));
    EXPECT_EQ(progress->MainLevel(), 3);
    // Sub level 1 is the second entry of the endless list, still on its first pass, so it asks the
    // plain 20.
    EXPECT_EQ(progress->TargetResourcesCount(), 20);
}

TEST_F(DragonFeedTest, ClearingSubscribersDropsEveryListenerOfTheThreeEvents)
{
    DragonFeedProgress& feed = Load();
    struct Counter
    {
        int calls = 0;
        void Hit() { ++calls; }
        void Fed(WorldResourceType*, int) { ++calls; }
    } counter;
    feed.ReachedNewMainLevel.Add<&Counter::Hit>(counter);
    feed.ReachedNextSubLevel.Add<&Counter::Hit>(counter);
    feed.DragonFed.Add<&Counter::Fed>(counter);
    feed.ClearSubscribers();
    // Pays the whole first demand, which would raise all three events if anyone were still
    // listening. The level check below proves that the payment did take effect.
    feed.AddFeededItems(10);
    EXPECT_EQ(counter.calls, 0);
    EXPECT_EQ(feed.MainLevel(), 1);
}

TEST_F(DragonFeedTest, LoadPullsASubLevelPastAFixedLevelBackAndAPaidDemandOneShort)
{
    // Five demands, so the last valid sub level is 4. Only that one asks 8, which lets the test
    // see which demand the paid amount is compared with.
    SetLevels({Feed(2, *wood), Feed(2, *wood), Feed(2, *wood), Feed(2, *wood), Feed(8, *stone)}, {Feed(1, *wood)},
              {Feed(1, *wood)}, {Feed(1, *wood)});
    Global().SaveInt("dragon_feed_sub_level", 7);
    Global().SaveInt("dragon_feed_spent", 8);
    DragonFeedProgress& feed = Load();
    // Sub level 7 is pulled back to 4 first, and the paid amount is then held against the demand
    // found there: 8 paid of 8 asked becomes 7. One item is left to pay, so the level can still be
    // finished by an ordinary feeding.
    EXPECT_EQ(feed.SubLevel(), 4);
    EXPECT_EQ(feed.SpentResourcesAmount(), 7);
    // In memory only.
    EXPECT_EQ(Global().ints.at("dragon_feed_sub_level"), 7);
    EXPECT_EQ(Global().ints.at("dragon_feed_spent"), 8);
    // This repair is silent, unlike that of negative values, which is reported.
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 0);
}

TEST_F(DragonFeedTest, NegativeSavedPlacesReadAsZeroWithAWarningNamingTheKey)
{
    const char* keys[] = {"dragon_feed_main_level", "dragon_feed_sub_level", "dragon_feed_spent"};
    for (const char* key : keys)
    {
        SCOPED_TRACE(key);
        // Leaves the key under test as the only saved value. The others are absent and read as 0,
        // so the single warning counted below can only be about this key.
        Global().ints.clear();
        t.Logs().Clear();
        Global().SaveInt(key, -3);
        DragonFeedProgress& feed = Load();
        EXPECT_EQ(feed.MainLevel(), 0);
        EXPECT_EQ(feed.SubLevel(), 0);
        EXPECT_EQ(feed.SpentResourcesAmount(), 0);
        EXPECT_EQ(feed.TargetResourcesCount(), 10);
        // A negative place must not turn into a negative fill of the progress bar.
        EXPECT_GE(feed.NormalizedProgress(), 0.0f);
        EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Warning, std::string("\"") + key + "\" is -3"))
            << t.DumpLogs();
        EXPECT_EQ(Global().ints.at(key), -3) << "repaired in memory only";
    }
    // An endless level with a negative sub level reads its first demand, not one before the list.
    Global().ints.clear();
    // The main level is valid here, so only the sub level is repaired and the endless level is
    // kept. Unrepaired, -1 would be used to choose an entry of the list.
    Global().SaveInt("dragon_feed_main_level", 3);
    Global().SaveInt("dragon_feed_sub_level", -1);
    EXPECT_EQ(Load().TargetResourcesCount(), 10);
    EXPECT_EQ(progress->CurrentTargetResource(), wood.get());
}

// The text names the field and, for a bad entry, its index counted from 0, so a designer can find
// the spot in the table.
TEST_F(DragonFeedTest, MisconfigurationNamesTheFirstEmptyListOrWeakEntry)
{
    EXPECT_EQ(data->Misconfiguration(), "");
    SetLevels({Feed(1, *wood)}, {}, {Feed(1, *wood)}, {Feed(1, *wood)});
    EXPECT_EQ(data->Misconfiguration(), "_secondLevelFeed is empty");
    SetLevels({Feed(1, *wood)}, {Feed(1, *wood)}, {Feed(1, *wood)}, {});
    EXPECT_EQ(data->Misconfiguration(), "_endlessFeedLevels is empty");
    // The first entry of this list is fine, so the reported index 1 shows that the check goes past
    // the start of a list.
    SetLevels({Feed(1, *wood)}, {Feed(1, *wood)}, {Feed(1, *wood), Feed(0, *stone)}, {Feed(1, *wood)});
    EXPECT_EQ(data->Misconfiguration(), "_thirdLevelFeed[1] asks for 0, below 1");
    // The amount of 2 is valid, which leaves the missing resource type as the only thing to
    // report.
    SetLevels({ResourcesAmountData(2, nullptr)}, {Feed(1, *wood)}, {Feed(1, *wood)}, {Feed(1, *wood)});
    EXPECT_EQ(data->Misconfiguration(), "_firstLevelFeed[0] has no ResourceType");
}

TEST_F(DragonFeedTest, TheServiceRefusesAFeedTableOrSkinListADesignerLeftIncomplete)
{
    engine::GameObject& object = t->Scenes().PersistentScene().CreateGameObject("PlayerDragon");
    auto& changer = object.AddComponent<StillScenes>();
    auto& dragonTemplate = object.AddComponent<Quorvane::Characters::Character>();
    auto skin = std::make_unique<Quorvane::Characters::Visual::DragonVisualData>();
    using Skins = std::vector<engine::Ref<Quorvane::Characters::Visual::DragonVisualData>>;
    // Pairs the expected end of the error text with a function that breaks one thing in an
    // otherwise complete dragon.
    struct Case
    {
        const char* problem;
        std::function<void(Quorvane::Dragon::GlobalPlayerDragon&)> spoil;
    };
    const Case cases[] = {
        {"has a _dragonFeedData whose _endlessFeedLevels is empty",
         [&](auto&) { SetLevels({Feed(1, *wood)}, {Feed(1, *wood)}, {Feed(1, *wood)}, {}); }},
        {"has a _dragonFeedData whose _firstLevelFeed[0] asks for 0, below 1",
         [&](auto&) { SetLevels({Feed(0, *wood)}, {Feed(1, *wood)}, {Feed(1, *wood)}, {Feed(1, *wood)}); }},
        {"has no dragon skins in _possibleVisuals",
         [&](auto& dragon) { SetField(dragon, "_possibleVisuals", Skins{}); }},
        {"has no _dragonFeedData",
         [&](auto& dragon) { SetField(dragon, "_dragonFeedData", engine::Ref<DragonFeedData>()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.problem);
        t.Logs().Clear();
        // The table is shared by the cases and some of them spoil it, so it is made whole again
        // before each one.
        SetLevels({Feed(1, *wood)}, {Feed(1, *wood)}, {Feed(1, *wood)}, {Feed(1, *wood)});
        auto& dragon = object.AddComponent<Quorvane::Dragon::GlobalPlayerDragon>();
        SetField(dragon, "_dragonPrefab", engine::Ref<Quorvane::Characters::Character>(dragonTemplate));
        SetField(dragon, "_dragonFeedData", engine::Ref<DragonFeedData>(data.get()));
        SetField(dragon, "_possibleVisuals",
                 Skins{engine::Ref<Quorvane::Characters::Visual::DragonVisualData>(skin.get())});
        // Runs after all fields are filled in and before Construct checks them, so the one broken
        // thing is the only possible reason for the refusal.
        c.spoil(dragon);
        // A refusal both throws and logs. The log line carries the name of the object and the
        // problem, which the exception type alone does not tell.
        EXPECT_THROW(dragon.Construct(*saves, changer), std::logic_error);
        EXPECT_TRUE(
            t.HasLogContaining(engine::LogLevel::Error, std::string("GlobalPlayerDragon 'PlayerDragon' ") + c.problem))
            << t.DumpLogs();
    }
}

} // namespace
} // namespace QuorvaneTests
