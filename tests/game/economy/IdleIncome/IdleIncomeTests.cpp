// Finished scenes and their idle income: the catch-up at start, the live steps while the player is elsewhere, the
// current scene's pause, the caps, a clock set back or far forward, and the exact global entries.

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PrefsBackend.h"
#include "engine/registration/EngineTypes.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"
#include "game/core/CoreRegistration.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"
#include "game/core/SceneChanger/GlobalGameData.h"
#include "game/economy/EconomyRegistration.h"
#include "game/economy/IdleIncome/BusinessIdleIncome.h"
#include "game/economy/IdleIncome/GlobalGameProgression.h"
#include "game/economy/MetaStorages/LocalMetaStorage.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/MetaStorages/MetaStorageData.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "tests/game/core/support/Fields.h"
#include "tests/game/core/support/StubSceneChanger.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace QuorvaneTests
{

namespace
{
namespace Income = Quorvane::Core::GameProgression::IdleIncome;
using Quorvane::Core::AllGameScenesDataContainer;
using Quorvane::Core::SceneData;
using Quorvane::Core::GameProgression::GlobalGameProgression;
using Quorvane::WorldResources::WorldResourceType;

// One income entry as a test writes it: seconds for a step, items a live step pays, and the cap on
// the saved step count. The defaults give one item a minute, up to 100 steps.
struct Timing
{
    // In seconds of frame time while playing, and in seconds of wall clock when the catch-up
    // counts steps.
    float delay = 60.0f;
    int itemsToAdd = 1;
    int maxProduced = 100;
};

// Farm and Mine pay income in Wood; the player starts in City. The store outlives the engine, so that a test can
// close the game, move the wall clock on and start again.
class IdleIncomeTest : public ::testing::Test
{
protected:
    // Fills the assets by hand, as no asset files are loaded. They belong to the fixture and not
    // to the engine, so Farm, Mine and Wood are the same objects before and after a Restart.
    IdleIncomeTest()
    {
        DescribeScene(city, "City", "city");
        DescribeScene(farm, "Farm", "farm");
        DescribeScene(mine, "Mine", "mine");
        changer.current = engine::Ref<SceneData>(city);
        // The asset name, which the journal prints, and the two serialized names are all "Wood",
        // so journal lines and saved keys read alike.
        wood.SetName("Wood");
        SetField(wood, "_fancyName", std::string("Wood"));
        SetField(wood, "_shortNameForSaving", std::string("Wood"));
        SetIncome(farmIncome, farm, {Timing{}});
        SetIncome(mineIncome, mine, {Timing{}});
        SetField(catalogue, "_allResources",
                 std::vector<engine::Ref<WorldResourceType>>{engine::Ref<WorldResourceType>(wood)});
        SetField(storageData, "_storageNameForSaving", std::string("inventory_"));
        SetField(container, "_allScenesIdleIncomeData",
                 std::vector<AllGameScenesDataContainer::IdleIncomeDataRef>{
                     AllGameScenesDataContainer::IdleIncomeDataRef(farmIncome),
                     AllGameScenesDataContainer::IdleIncomeDataRef(mineIncome)});
    }
    // Runs Stop even when a test leaves early through a failed ASSERT, so the unloading flag is
    // set before the engine takes its scenes down.
    ~IdleIncomeTest() override { Stop(); }

    // Replaces the whole list of entries, so a test can call it again before Start to override the
    // defaults from the constructor. Every entry pays Wood, so two timings give two entries of the
    // same kind.
    void SetIncome(Income::IdleIncomeData& data, SceneData& scene, const std::vector<Timing>& timings)
    {
        std::vector<Income::IncomeTimingData> entries;
        for (const Timing& timing : timings)
        {
            // The reference holds only until the next emplace_back, which may move the entries;
            // each one is therefore filled completely within its own pass.
            Income::IncomeTimingData& entry = entries.emplace_back();
            SetField(entry, "_resourceType", engine::Ref<WorldResourceType>(wood));
            SetField(entry, "_delayBetweenAdding", timing.delay);
            SetField(entry, "_itemsToAddCount", timing.itemsToAdd);
            SetField(entry, "_maxProducedItemsCount", timing.maxProduced);
        }
        SetField(data, "_associatedScene", engine::Ref<SceneData>(scene));
        SetField(data, "_timingsData", entries);
    }

    // Starts the game with the wall clock `clockSeconds` after the test's start.
    void Start()
    {
        // A new engine over the same backend: whatever the previous run saved is there to be
        // loaded, while all components start afresh.
        engine = std::make_unique<engine::testing::TestEngine>(engine::EngineSettings{}, backend);
        // Stop leaves this static flag set, and it outlives the engine, so it has to be cleared
        // before the new components are created.
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(false);
        engine::RegisterEngineTypes((*engine)->Components());
        Quorvane::Core::CoreRegistration::RegisterComponents((*engine)->Components());
        Quorvane::Economy::EconomyRegistration::RegisterComponents((*engine)->Components());
        (*engine)->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine->LoadScene("Test");
        // A quarter second has an exact binary form, so 240 frames sum to exactly 60 s and a step
        // falls due on the expected frame.
        engine->SetFrameTime(0.25f);
        // Has to come before the components are initialized, because the catch-up compares the
        // saved time with the clock at that moment.
        engine->AdvanceClockSeconds(clockSeconds);

        engine::Scene& persistent = (*engine)->Scenes().PersistentScene();
        // The components are built in the order of their dependencies: saving first, then the
        // progression that reads its flags from it, then the income that needs both.
        saveLoad =
            &persistent.CreateGameObject("SaveLoad").AddComponent<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem>();
        saveLoad->Construct(changer);
        saveLoad->Initialize();
        progression = &persistent.CreateGameObject("Progression").AddComponent<GlobalGameProgression>();
        progression->Construct(engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>(*saveLoad),
                               engine::Ref<Quorvane::Core::ISceneChanger>(changer));
        progression->Initialize();
        // Subscribed after the progression is initialized, so the list holds only scenes finished
        // during the test and not those read back from the save.
        progression->SceneFinished().Subscribe([this](SceneData& scene) { finished.push_back(scene.SceneName()); });
        income = &persistent.CreateGameObject("Income").AddComponent<Income::BusinessIdleIncome>();
        income->Construct(engine::Ref<Quorvane::Core::GameProgression::IGlobalGameProgression>(*progression),
                          engine::Ref<Quorvane::Core::ISceneChanger>(changer),
                          engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>(*saveLoad),
                          engine::Ref<AllGameScenesDataContainer>(container));
        // The catch-up for scenes finished in an earlier run happens here, before the journal
        // below listens. Tests therefore read credits from the updaters, while the journal shows
        // live steps.
        income->Initialize();
        income->ProducedNewResources().Subscribe(
            [this](SceneData& scene, WorldResourceType& kind, int amount)
            {
                // Counted apart from the text, so that the allocation test can switch the strings
                // off and still see how many steps were taken.
                ++producedCount;
                if (journalProduced)
                    produced.push_back(scene.SceneName() + ":" + kind.Name() + ":" + std::to_string(amount));
            });
    }

    // The current scene's inventory: it pays the credits as it loads and adds every live step.
    Quorvane::MetaStorages::MainMetaStorage& MakeInventory()
    {
        // The inventory lives in the active scene of the running engine, so it is gone after a
        // Restart. A test then has to call this again instead of keeping the old reference.
        engine::Scene& scene = *(*engine)->Scenes().ActiveScene();
        auto& local = scene.CreateGameObject("Local").AddComponent<Quorvane::MetaStorages::LocalMetaStorage>();
        SetField(local, "_storageData", engine::Ref<Quorvane::MetaStorages::MetaStorageData>(storageData));
        auto& main = scene.CreateGameObject("Inventory").AddComponent<Quorvane::MetaStorages::MainMetaStorage>();
        // The local storage needs its data and has to be in this list before the main storage is
        // initialized and loads.
        SetField(main, "_allMetaStorages",
                 std::vector<engine::Ref<Quorvane::MetaStorages::LocalMetaStorage>>{
                     engine::Ref<Quorvane::MetaStorages::LocalMetaStorage>(local)});
        main.Construct(engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>(*saveLoad),
                       engine::Ref<Income::IBusinessIdleIncome>(*income),
                       engine::Ref<Quorvane::WorldResources::AllGameWorldResources>(catalogue),
                       {engine::Ref<WorldResourceType>(wood)});
        main.Initialize();
        // Loading is what pays the credits: afterwards the updaters' AFK counts are 0 and the
        // units are in the storage.
        main.LoadSavedResourcesAmount();
        return main;
    }

    // The game closes, writing what it holds, and starts again `closedSeconds` later by the wall clock.
    void Restart(double closedSeconds)
    {
        // Saved before the engine goes, since the next run sees only what has reached the backend.
        saveLoad->ForceSave();
        Stop();
        // Moved between the two runs, so the difference shows up as closed time. A negative value
        // sets the clock back.
        clockSeconds += closedSeconds;
        // Emptied before Start, so that the journals describe the new run alone.
        produced.clear();
        finished.clear();
        Start();
    }

    // May be called twice: without an engine it does nothing, so a test can stop by itself before
    // the destructor does. The raw component pointers are not usable again until Start has
    // assigned them.
    void Stop()
    {
        if (!engine)
            return;
        // Set before the reset, so that the components see the flag while they are being
        // destroyed.
        Quorvane::Core::GlobalGameData::SetIsUnloadingScene(true);
        engine.reset();
    }

    // Frames of 1/4 s, which add up exactly.
    void Play(int seconds) { engine->Step(seconds * 4); }

    // The wall clock moves on, also across restarts.
    void AdvanceClock(double seconds)
    {
        // Frames and wall clock are separate: Play leaves the clock where it is. A test that wants
        // both to pass calls AdvanceClock and Play with the same number of seconds.
        engine->AdvanceClockSeconds(seconds);
        // Remembered for the next Start, whose engine is moved on by this sum. Without it a
        // Restart would put the clock back by everything advanced here.
        clockSeconds += seconds;
    }

    // The scene index counts scenes that have an updater, not entries of the container: with only
    // Farm finished, 0 is Farm. The reference belongs to the current run and ends with a Restart.
    Income::ResourceIncomeUpdater& Updater(int scene = 0, int resource = 0)
    {
        return income->AllIncomeUpdaters()[static_cast<std::size_t>(scene)]
            .ResourceUpdaters()[static_cast<std::size_t>(resource)];
    }

    Quorvane::Core::SaveLoad::IScopeData& Global() { return saveLoad->GlobalScope(); }

    // Can be compared exactly with a saved time, as the test clock stands still between calls that
    // move it.
    std::int64_t Now() const { return engine::Clock::UtcNowTicks(); }

    std::string Entry(const std::string& name)
    {
        // Pushes pending values to the backend first, so that the text returned is what a closing
        // game would leave behind.
        saveLoad->ForceSave();
        auto it = backend->Entries().find(name);
        // A missing entry and one of another type return different marker texts, so a failed
        // comparison shows which of the two it was.
        if (it == backend->Entries().end())
            return "<none>";
        if (const auto* text = std::get_if<std::string>(&it->second))
            return *text;
        return "<not text>";
    }

    // The assets are declared before the engine and so destroyed after it; components hold
    // references to them until the engine is gone.
    SceneData city, farm, mine;
    WorldResourceType wood;
    Income::IdleIncomeData farmIncome, mineIncome;
    AllGameScenesDataContainer container;
    Quorvane::WorldResources::AllGameWorldResources catalogue;
    Quorvane::MetaStorages::MetaStorageData storageData;
    StubSceneChanger changer;
    // Shared with each engine in turn. A test that wants an empty save puts a new backend here
    // while no engine runs.
    std::shared_ptr<engine::MemoryPrefsBackend> backend = std::make_shared<engine::MemoryPrefsBackend>();
    std::unique_ptr<engine::testing::TestEngine> engine;
    // Components owned by the persistent scene; these pointers only observe, and every Start
    // assigns them anew.
    Quorvane::Core::SaveLoad::DefaultSaveLoadSystem* saveLoad = nullptr;
    GlobalGameProgression* progression = nullptr;
    Income::BusinessIdleIncome* income = nullptr;
    std::vector<std::string> produced;
    int producedCount = 0;
    bool journalProduced = true;
    std::vector<std::string> finished;
    // Seconds between the test's start and the present wall clock, summed over all advances and
    // restarts.
    double clockSeconds = 0.0;
};
} // namespace

TEST_F(IdleIncomeTest, FinishingASceneSavesItsFlagOnceAndStartsItsIncomeWithNothingCredited)
{
    Start();
    EXPECT_FALSE(progression->IsSceneProgressionCompleted(farm));
    progression->MarkSceneProgressAsFinished(farm);
    EXPECT_TRUE(progression->IsSceneProgressionCompleted(farm));
    EXPECT_TRUE(engine->HasLog(engine::LogLevel::Message, "Finished Scene: Farm"));
    ASSERT_EQ(income->IncomeUpdatersCount(), 1);
    EXPECT_EQ(income->AllIncomeUpdaters()[0].Scene(), &farm);
    EXPECT_EQ(Updater().ProducedItemsAFK(), 0);
    EXPECT_EQ(Updater().PassedTime(), 0.0f);

    // Taken after the first finish, whose message is expected, so that any further message must
    // come from the repeated call.
    const int messages = engine->CountLogs(engine::LogLevel::Message);
    progression->MarkSceneProgressAsFinished(farm);
    EXPECT_EQ(finished, std::vector<std::string>{"Farm"}) << "finishing twice raises once";
    EXPECT_EQ(engine->CountLogs(engine::LogLevel::Message), messages) << "and logs nothing";
    EXPECT_EQ(income->IncomeUpdatersCount(), 1);

    // The same rule through the current scene: Farm is finished already and adds nothing, while
    // Mine is new and raises once.
    changer.current = engine::Ref<SceneData>(farm);
    progression->MarkCurrentSceneProgressAsFinished();
    EXPECT_EQ(finished.size(), 1u);
    changer.current = engine::Ref<SceneData>(mine);
    progression->MarkCurrentSceneProgressAsFinished();
    EXPECT_EQ(finished, (std::vector<std::string>{"Farm", "Mine"}));
}

TEST_F(IdleIncomeTest, AStepWritesExactlyTheCountAndTheTimeInTheGlobalScope)
{
    Start();
    progression->MarkSceneProgressAsFinished(farm);
    // Moved before the frames run, so the step at the end of them stamps the advanced time, which
    // still equals Now() when the entry is read.
    AdvanceClock(60.0);
    Play(60);
    // 60 s are 240 frames and just one full interval, so exactly one step is paid.
    EXPECT_EQ(produced, std::vector<std::string>{"Farm:Wood:1"});
    // Flag, count and time go to separate entries by value type. The texts are compared whole, so
    // a renamed key or an extra item fails here and does not silently lose players' saves.
    EXPECT_EQ(Entry("GLOBAL_BOOL_DATA"), R"({"_items":[{"Key":"farm_completed","Value":true}]})");
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"), R"({"_items":[{"Key":"farm_income_Wood","Value":1}]})");
    EXPECT_EQ(Entry("GLOBAL_LONG_DATA"),
              R"({"_items":[{"Key":"farm_income_time_Wood","Value":)" + std::to_string(Now()) + "}]}");
}

TEST_F(IdleIncomeTest, ClosedForThreeMinutesFiftyNinePointNineCreditsThreeStepsAndStartsTheTimerAt59)
{
    Start();
    progression->MarkSceneProgressAsFinished(farm);
    // 239.9 s are cut to 239 s: three steps of 60 s use 180 s, and the remaining 59 s start the
    // timer.
    Restart(3 * 60 + 59.9);
    ASSERT_EQ(income->IncomeUpdatersCount(), 1);
    EXPECT_EQ(Updater().ProducedItemsAFK(), 3);
    EXPECT_FLOAT_EQ(Updater().PassedTime(), 59.0f) << "the 0.9 s are cut before the steps are counted";
    EXPECT_EQ(Global().GetInt("farm_income_Wood", -1), 3);
    EXPECT_EQ(Global().GetLong("farm_income_time_Wood", -1), Now()) << "the catch-up re-saves the time at once";
    // 59 s carried over and 1 s played make 60 s. The step adds to the saved count, from 3 to 4.
    Play(1);
    EXPECT_EQ(produced, std::vector<std::string>{"Farm:Wood:1"}) << "one second more finishes the fourth step";
    EXPECT_EQ(Global().GetInt("farm_income_Wood", -1), 4);
}

TEST_F(IdleIncomeTest, TheCurrentScenePausesAndKeepsItsTimeUntilThePlayerLeaves)
{
    // Set before Start, so that Farm is the current scene from the moment its income begins.
    changer.current = engine::Ref<SceneData>(farm);
    Start();
    progression->MarkSceneProgressAsFinished(farm);
    const std::int64_t savedAt = Global().GetLong("farm_income_time_Wood", -1);
    // Enough for five steps if Farm were not the scene being played.
    AdvanceClock(300.0);
    Play(300);
    EXPECT_TRUE(produced.empty());
    EXPECT_EQ(Global().GetLong("farm_income_time_Wood", -1), savedAt) << "the pause does not rewrite the time";

    changer.LoadScene(city);
    Play(120);
    EXPECT_TRUE(produced.empty()) << "nothing ticks while a scene loads";
    // Only this event ends the loading. A whole interval is needed after it, so neither the 300 s
    // in the farm nor the 120 s of loading have moved the timer.
    changer.loaded.Raise(city);
    Play(60);
    EXPECT_EQ(produced, std::vector<std::string>{"Farm:Wood:1"});

    // Quitting in the farm: its time there is caught up at the next start.
    changer.LoadScene(farm);
    changer.loaded.Raise(farm);
    // The step above stamped this at 300 s on the clock, so the earlier stay in the farm no longer
    // counts towards a catch-up.
    const std::int64_t lastStep = Global().GetLong("farm_income_time_Wood", -1);
    AdvanceClock(600.0);
    Play(600);
    EXPECT_EQ(Global().GetLong("farm_income_time_Wood", -1), lastStep);
    Restart(0.0);
    // The clock stands at 900 s and the last stamp at 300 s: 600 s divided by 60 s are ten steps,
    // although no time passed while the game was closed.
    EXPECT_EQ(Updater().ProducedItemsAFK(), 10);
}

TEST_F(IdleIncomeTest, ALiveStepPaysItsItemsToAddWhileACreditedStepCountsOne)
{
    SetIncome(farmIncome, farm, {Timing{60.0f, 5, 100}});
    Start();
    progression->MarkSceneProgressAsFinished(farm);
    // One live step, with the wall clock left at the start; the saved time is therefore still the
    // start's.
    Play(60);
    EXPECT_EQ(produced, std::vector<std::string>{"Farm:Wood:5"});
    // 125 s hold two whole steps of 60 s, and 5 s are left over.
    Restart(125.0);
    EXPECT_EQ(Updater().ProducedItemsAFK(), 2) << "steps, which the inventory pays one item each";
    // The saved number counts steps and not items: one live step, which paid five items, and two
    // credited steps make 3.
    EXPECT_EQ(Global().GetInt("farm_income_Wood", -1), 3);
}

TEST_F(IdleIncomeTest, ACreditAboveTheCapIsKeptWhileTheSavedStepCountStopsAtTheCap)
{
    SetIncome(farmIncome, farm, {Timing{60.0f, 1, 100}});
    Start();
    progression->MarkSceneProgressAsFinished(farm);
    // 15000 s are 250 steps, well above the cap of 100. The cap limits the stored count but not
    // the credit waiting for the inventory.
    Restart(250 * 60.0);
    EXPECT_EQ(Updater().ProducedItemsAFK(), 250);
    EXPECT_EQ(Updater().StoredItemsCount(), 100);
    EXPECT_EQ(Global().GetInt("farm_income_Wood", -1), 100);
}

TEST_F(IdleIncomeTest, TheInventoryPaysACreditOneItemAStepUpToTheKindsCapAndALiveStepInFull)
{
    // The cap of 1000 steps keeps the income's own limit out of play, so the limit met below is
    // that of the storage.
    SetIncome(farmIncome, farm, {Timing{60.0f, 5, 1000}});
    Start();
    progression->MarkSceneProgressAsFinished(farm);
    Restart(120.0);
    Quorvane::MetaStorages::MainMetaStorage* inventory = &MakeInventory();
    // Two steps at 5 items each would be 10 if credits were paid like live steps.
    EXPECT_EQ(inventory->StoredResourcesCountOfType(wood), 2) << "two credited steps pay one item each";
    EXPECT_EQ(Updater().ProducedItemsAFK(), 0);
    Play(60);
    EXPECT_EQ(inventory->StoredResourcesCountOfType(wood), 7) << "a live step adds its items to add";

    // The live step above was stamped without moving the clock, so the closed time alone counts:
    // 15000 s are 250 steps.
    Restart(250 * 60.0);
    ASSERT_EQ(Updater().ProducedItemsAFK(), 250);
    // The old inventory went with the old engine; the new one loads its saved count and is then
    // offered the 250 credited units.
    inventory = &MakeInventory();
    EXPECT_TRUE(engine->HasLog(engine::LogLevel::Message, "Produced Resources: 250. Type Wood"));
    EXPECT_EQ(inventory->StoredResourcesCountOfType(wood), wood.MaxItemsInStorage()) << "the rest is dropped";
    EXPECT_EQ(Updater().ProducedItemsAFK(), 0);
}

// The device clock is trusted: set back, nothing is paid and the saved count drops; far forward, the credit
// saturates instead of overflowing, and the count stays at its cap.
TEST_F(IdleIncomeTest, AClockSetBackOrFarForwardIsCreditedOnceWithinBounds)
{
    // For each case the expected credit in steps, the saved step count after starting from 10, and
    // the seconds left on the timer.
    struct Case
    {
        const char* name;
        float delay;
        double closedSeconds;
        int credited;
        int stored;
        float passed;
    };
    const double centuries = 300.0 * 365.0 * 24.0 * 3600.0;
    // Steps are rounded down, also below zero: -130 s are three steps back plus 50 s, so 10
    // becomes 7 and the timer stands at 50. An hour is 60 steps, giving 70. 300 years of 365 days
    // are 9460800000 one-second steps, more than an int holds, so the credit stops at the largest
    // int and the stored count at 100.
    const Case cases[] = {
        {"back 130 s", 60.0f, -130.0, -3, 7, 50.0f},
        {"forward an hour", 60.0f, 3600.0, 60, 70, 0.0f},
        {"forward centuries", 1.0f, centuries, std::numeric_limits<int>::max(), 100, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs an empty save and a clock at zero; otherwise Farm would already be
        // finished and stamped with the previous case's time.
        backend = std::make_shared<engine::MemoryPrefsBackend>();
        clockSeconds = 0.0;
        SetIncome(farmIncome, farm, {Timing{c.delay, 1, 100}});
        Start();
        progression->MarkSceneProgressAsFinished(farm);
        // Starts above zero, so that a count lowered by a clock set back can be seen.
        Updater().SetStoredItemsCount(10);
        Restart(c.closedSeconds);
        EXPECT_EQ(Updater().ProducedItemsAFK(), c.credited);
        EXPECT_EQ(Updater().StoredItemsCount(), c.stored);
        EXPECT_EQ(Global().GetInt("farm_income_Wood", -1), c.stored);
        EXPECT_EQ(Global().GetLong("farm_income_time_Wood", -1), Now()) << "the time is re-saved";
        EXPECT_FLOAT_EQ(Updater().PassedTime(), c.passed);
        // No time has passed since the catch-up saved the new time, so nothing is left to credit.
        // This holds after a clock set back too, whose negative credit is not applied again.
        Restart(0.0);
        EXPECT_EQ(Updater().ProducedItemsAFK(), 0) << "credited once";
        // Ends this run before the next pass, as Start builds the new engine before it lets go of
        // an old one.
        Stop();
    }
}

TEST_F(IdleIncomeTest, AnEntryWithoutAPositiveIntervalIsSkippedWithAWarning)
{
    // The entry without an interval comes first, so a fault in handling it would also disturb the
    // valid one behind it.
    SetIncome(farmIncome, farm, {Timing{0.0f, 1, 100}, Timing{60.0f, 2, 100}});
    Start();
    progression->MarkSceneProgressAsFinished(farm);
    EXPECT_TRUE(engine->HasLogContaining(engine::LogLevel::Warning, "Idle Income Of Scene Farm Skips Resource Wood"));
    // The skipped entry still takes its place, so the index of an updater matches the index of its
    // entry.
    ASSERT_EQ(income->AllIncomeUpdaters()[0].ResourceUpdaters().size(), 2u) << "kept in entry order";
    // Shorter than the valid entry's 60 s, so anything produced here could only come from the
    // entry with zero delay.
    Play(30);
    EXPECT_TRUE(produced.empty()) << "a zero interval would step every frame";
    Restart(3600.0);
    EXPECT_EQ(Updater(0, 0).ProducedItemsAFK(), 0);
    // 3600 s at 60 s a step; this entry's two items a step do not matter, since a credit counts
    // steps.
    EXPECT_EQ(Updater(0, 1).ProducedItemsAFK(), 60);
}

TEST_F(IdleIncomeTest, FramesWithTwoScenesTickingAllocateNothing)
{
    Start();
    progression->MarkSceneProgressAsFinished(farm);
    progression->MarkSceneProgressAsFinished(mine);
    Play(130); // every key written once, every buffer at its size
    // In 130 s each of the two scenes takes two steps, and 10 s stay on both timers.
    ASSERT_EQ(producedCount, 4);
    // Building the journal strings would allocate, and the counter below would report the test's
    // own work.
    journalProduced = false;
    // The save system's periodic write is its own work; only the income's frames are counted here.
    saveLoad->SetEnabled(false);
    // Created only after the warm-up, so first-time growth of keys and buffers is left out of the
    // count.
    engine::testing::AllocationCounter counter;
    for (int i = 0; i < 240; ++i)
    {
        // The clock moves with the frames, so each step has a new time to save and that path is
        // measured as well.
        AdvanceClock(1.0);
        Play(1);
    }
    EXPECT_EQ(counter.Count(), 0u);
    // With the 10 s carried over, 250 s give each scene four more steps: 4 plus 8 are 12. Without
    // this check, income that had stopped would pass as free of allocations.
    EXPECT_EQ(producedCount, 12) << "steps were taken meanwhile";
}

} // namespace QuorvaneTests
