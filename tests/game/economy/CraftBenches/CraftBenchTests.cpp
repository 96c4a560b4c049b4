/*
 * Runs a craft bench through its orders in play and across restarts, and checks the items in the
 * inventory, the saved entries and the order window. The fixture's prefs backend outlives Restart,
 * so a bench made afterwards reads what the last one saved and credits the whole items that fit
 * into the time gone by on the device clock. That clock and the frame time are moved separately:
 * AdvanceClockSeconds sets up time away, StepSeconds lets a running order work. A bench loads its
 * saved order when it is made, so saved values and the clock have to be in place before MakeBench.
 * Unless a test changes it, an item takes 60 s and yields one stone.
 */
#include "engine/core/Clock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/economy/CraftBenches/Contracts/CraftBenchData.h"
#include "game/economy/CraftBenches/CraftBench.h"
#include "game/economy/CraftBenches/CraftingItemData.h"
#include "game/economy/WorldJobs/JobStates/WaitForCustomRequestState.h"
#include "game/economy/WorldJobs/JobStates/WaitTimeState.h"
#include "game/economy/WorldJobs/LevelWorldJobs.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/ui/Canvases/Contracts/CraftBenchOrderDisplay.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "tests/game/economy/support/CraftBenchFixture.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::UI::FloatingWindows::CraftBenchOrderDisplay;
using Quorvane::WorldJobs::WorldJob;
using Quorvane::WorldJobs::CraftBenches::CraftBench;
using Quorvane::WorldJobs::CraftBenches::CraftBenchData;
using Quorvane::WorldJobs::CraftBenches::CraftingItemData;
using Quorvane::WorldJobs::CraftBenches::ICraftBench;
using Quorvane::WorldResources::ResourcesAmountData;
using DisplayState = CraftBenchOrderDisplay::State;

// Saved count of items still to make. A start without an order writes 0, while finishing the last
// item in play removes the key.
constexpr const char* LeftKey = "bench_sword_left";
// Saved clock time in ticks, from which the next start measures how long the bench was left alone.
constexpr const char* TimeKey = "bench_saved_time";

class CraftBenchTest : public CraftBenchFixture
{
protected:
    // A missing key reads as the default of -1, so a stored -1 would count as missing too.
    bool HasGlobal(const std::string& key) { return Global().GetInt(key, -1) != -1; }
    std::int64_t SavedTime() { return Global().GetLong(TimeKey, -1); }
};

// The 170 s away hold two whole items, as 170 / 60 = 2.83. The 50 s left over are not carried into
// the third item, and neither are the 20 s it was worked on before the restart.
TEST_F(CraftBenchTest, AnOrderLeftMidItemIsCreditedByWholeItemsAtTheNextStartAndTheRestGoesOn)
{
    Start();
    BenchParts parts = MakeBench();
    ASSERT_TRUE(parts.bench->ProduceItems(3));
    const std::int64_t orderTime = engine::Clock::UtcNowTicks();
    EXPECT_EQ(Global().GetInt(LeftKey, -1), 3);
    EXPECT_EQ(SavedTime(), orderTime);
    engine->StepSeconds(20.0);
    EXPECT_EQ(Stored(stone), 0);

    Restart();
    // A restarted engine begins at the same instant as the one before, so these 170 s are the full
    // distance from the saved order time.
    engine->AdvanceClockSeconds(170.0);
    parts = MakeBench();

    EXPECT_EQ(Stored(stone), 2) << "170 s over 60 s items: 2 finished meanwhile";
    EXPECT_TRUE(engine->HasLog(engine::LogLevel::Message, "AFK Produced 2")) << engine->DumpLogs();
    EXPECT_TRUE(parts.bench->IsProducing());
    EXPECT_EQ(parts.bench->ItemsToProduceLeft(), 1);
    EXPECT_FLOAT_EQ(parts.production->PassedTime(), 0.0f) << "the resumed item starts from 0";
    EXPECT_EQ(Global().GetInt(LeftKey, -1), 1);
    // The saved time moves to now and not just by the 120 s paid for. Otherwise the next start
    // would count the 50 s over again.
    EXPECT_EQ(SavedTime(), engine::Clock::UtcNowTicks());
}

// Compares the raw saved text, so a renamed key, another order of entries or an extra entry fails
// here even when reading back through the same code would still work.
TEST_F(CraftBenchTest, AnOrderWritesExactlyTheItemsLeftAndTheTimeInTheGlobalEntries)
{
    Start();
    BenchParts parts = MakeBench();
    ASSERT_TRUE(parts.bench->ProduceItems(3));
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"), R"({"_items":[{"Key":"bench_sword_left","Value":3}]})");
    EXPECT_EQ(Entry("GLOBAL_LONG_DATA"), R"({"_items":[{"Key":"bench_saved_time","Value":)" +
                                             std::to_string(engine::Clock::UtcNowTicks()) + "}]}");
    // The clock moves first because finishing an item saves the current clock time. Stepping then
    // ends the first item, which leaves 2 to make and puts 1 stone in the inventory entry.
    engine->AdvanceClockSeconds(60.0);
    engine->StepSeconds(60.0);
    EXPECT_EQ(Entry("GLOBAL_INT_DATA"),
              R"({"_items":[{"Key":"bench_sword_left","Value":2},{"Key":"meta_storage_nameStone","Value":1}]})");
    EXPECT_EQ(Entry("GLOBAL_LONG_DATA"), R"({"_items":[{"Key":"bench_saved_time","Value":)" +
                                             std::to_string(engine::Clock::UtcNowTicks()) + "}]}");
}

TEST_F(CraftBenchTest, AnOrderResumedLongAfterAddsEveryItemAndSavesZeroLeft)
{
    Start();
    ASSERT_TRUE(MakeBench().bench->ProduceItems(3));
    Restart();
    // Time for 600 / 60 = 10 items, but the order caps the credit at 3.
    engine->AdvanceClockSeconds(600.0);
    BenchParts parts = MakeBench();

    EXPECT_EQ(Stored(stone), 3);
    EXPECT_TRUE(engine->HasLog(engine::LogLevel::Message, "AFK Produced 3"));
    EXPECT_FALSE(parts.bench->IsProducing());
    // An order used up while away leaves a saved 0, not a missing key.
    EXPECT_EQ(Global().GetInt(LeftKey, -1), 0);
}

TEST_F(CraftBenchTest, TheLastItemRemovesTheItemsLeftKeyAndKeepsTheTimeAndTheNextStartSavesZero)
{
    Start();
    BenchParts parts = MakeBench();
    ASSERT_TRUE(parts.bench->ProduceItems(2));
    // Counts the finish of the whole order. It is 1 after two items, so a single finished item
    // does not raise the event.
    int finished = 0;
    parts.bench->FinishedProducing().Subscribe([&finished](ICraftBench&) { ++finished; });
    engine->StepSeconds(60.0);
    EXPECT_EQ(Stored(stone), 1);
    EXPECT_EQ(Global().GetInt(LeftKey, -1), 1);
    engine->StepSeconds(60.0);
    EXPECT_EQ(Stored(stone), 2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(parts.bench->IsProducing());
    // Ending in play removes the key, so the next start below finds no count, treats it as no
    // order and writes 0.
    EXPECT_FALSE(HasGlobal(LeftKey));
    EXPECT_NE(SavedTime(), -1) << "the time stays";
    EXPECT_TRUE(parts.request->StateIsActive()) << "the bench waits for the next order";

    Restart();
    engine->AdvanceClockSeconds(30.0);
    MakeBench();
    EXPECT_EQ(Global().GetInt(LeftKey, -1), 0);
    EXPECT_EQ(SavedTime(), engine::Clock::UtcNowTicks());
    EXPECT_EQ(Stored(stone), 2);
}

TEST_F(CraftBenchTest, TheTotalTimeLeftRoundsHalfSecondsToEven)
{
    Start();
    Player& hero = MakeCharacter<Player>("Hero");
    BenchParts parts = MakeBench();
    ASSERT_TRUE(parts.bench->ProduceItems(3));
    // The hero has to be at the bench before the time is stepped, as the window's figures are
    // checked along with the bench's own.
    EnterHero(parts, hero);
    // 60 - 20.5 leaves 39.5 s of the first item, and two more items add 120.
    engine->StepSeconds(20.5);
    EXPECT_EQ(parts.bench->TotalTimeLeft(), 160) << "39.5 + 120 = 159.5";
    EXPECT_EQ(parts.display->ShownSecondsLeft(), 160);
    EXPECT_NEAR(parts.display->ShownProgress(), 20.5f / 60.0f, 1e-5f);
    engine->StepSeconds(1.0);
    // This second reading tells the rounding rules apart: rounding halves up would also turn 159.5
    // into 160, but would turn 158.5 into 159.
    EXPECT_EQ(parts.display->ShownSecondsLeft(), 158) << "158.5 goes to the even 158";
}

// Each case is refused for one reason of its own. The refusal must show in the return value and
// leave no start event and no saved change behind.
TEST_F(CraftBenchTest, RefusedOrdersChangeAndSaveNothing)
{
    struct Case
    {
        const char* name;
        bool opened;
        bool producing;
        int count;
    };
    for (const Case& c : {Case{"closed bench", false, false, 2}, Case{"count 0", true, false, 0},
                          Case{"negative count", true, false, -1}, Case{"already producing", true, true, 2}})
    {
        SCOPED_TRACE(c.name);
        Start();
        BenchParts parts = MakeBench(c.opened);
        if (c.producing)
        {
            // Makes the bench busy with a real order of 1, which saves its own count and time. The
            // values to compare against are therefore read after it.
            ASSERT_TRUE(parts.bench->ProduceItems(1));
        }
        const int leftBefore = Global().GetInt(LeftKey, -1);
        const std::int64_t timeBefore = SavedTime();
        int started = 0;
        // Subscribed after the order above, so that order's start is not counted.
        parts.bench->StartedProducing().Subscribe([&started](ICraftBench&) { ++started; });
        // Moves the clock on so that a refused order which saved the time anyway would write a
        // different value and be caught.
        engine->AdvanceClockSeconds(5.0);

        EXPECT_FALSE(parts.bench->ProduceItems(c.count));
        EXPECT_EQ(started, 0);
        EXPECT_EQ(Global().GetInt(LeftKey, -1), leftBefore);
        EXPECT_EQ(SavedTime(), timeBefore);
        Stop();
        // A fresh backend keeps the order saved by the busy case, or any later one, out of the
        // next round.
        backend = std::make_shared<engine::MemoryPrefsBackend>();
    }
}

TEST_F(CraftBenchTest, TheMostItemsTheStoreCanPayIsTheLeastWholeQuotient)
{
    struct Case
    {
        int wood;
        int stone;
        int expected;
    };
    Start();
    // One item costs 3 wood and 2 stone. 10 wood would do for 3 items but 3 stone for just 1, so
    // the answer is 1; with 2 wood not even one item can be paid, however much stone there is.
    for (const Case& c : {Case{10, 3, 1}, Case{9, 6, 3}, Case{2, 100, 0}, Case{0, 0, 0}, Case{30, 20, 10}})
    {
        SCOPED_TRACE(std::to_string(c.wood) + " wood, " + std::to_string(c.stone) + " stone");
        // Add puts amounts on top of what is stored, so the storage is emptied to give each case
        // exactly its own figures.
        main->ClearAllStorage();
        Add(wood, c.wood);
        Add(stone, c.stone);
        EXPECT_EQ(item.CalculateMaxAvailableItemsToProduce(*main), c.expected);
    }
    CraftingItemData free;
    // Nothing limits the count here, so callers must be ready for the largest int and must not
    // multiply it unchecked.
    EXPECT_EQ(free.CalculateMaxAvailableItemsToProduce(*main), INT_MAX) << "no inputs";
    SetField(free, "_uniqueKey", std::string("odd"));
    SetField(free, "_originalResources",
             std::vector<ResourcesAmountData>{ResourcesAmountData(0, &wood), ResourcesAmountData(5, &stone)});
    // The last case left 30 wood and 20 stone in the storage, so 20 / 5 = 4. The amount of 0 is
    // passed over, not divided by, and the warning names the item by its key.
    EXPECT_EQ(free.CalculateMaxAvailableItemsToProduce(*main), 4) << "an amount of 0 limits nothing";
    EXPECT_TRUE(engine->HasLogContaining(engine::LogLevel::Warning, "'odd'"));
}

TEST_F(CraftBenchTest, AnOutputOfTwoAddsTwoUnitsPerItemAndAProductionTimeBelowOneReadsAsOne)
{
    // The item is changed before the bench is made, so the bench is set up with the new output and
    // time.
    SetField(item, "_producedResources", ResourcesAmountData(2, &wood));
    SetField(item, "_timeToProduce", 0);
    Start();
    BenchParts parts = MakeBench();
    // The time of 0 is raised to 1 s, so each second stepped below finishes one item and adds 2
    // wood.
    EXPECT_FLOAT_EQ(parts.production->WaitTime(), 1.0f);
    EXPECT_TRUE(engine->HasLogContaining(engine::LogLevel::Warning, "'sword'"));
    ASSERT_TRUE(parts.bench->ProduceItems(2));
    engine->StepSeconds(1.0);
    EXPECT_EQ(Stored(wood), 2);
    engine->StepSeconds(1.0);
    EXPECT_EQ(Stored(wood), 4);
}

TEST_F(CraftBenchTest, TheWindowOffersTheOrderToTheHeroAndFollowsTheRunningOrder)
{
    Start();
    Player& hero = MakeCharacter<Player>("Hero");
    BenchParts parts = MakeBench();
    // The bench component stays off while no hero is near. It is switched off again when the hero
    // leaves, yet the order goes on without it.
    EXPECT_FALSE(parts.bench->Enabled());
    EnterHero(parts, hero);
    EXPECT_EQ(parts.display->CurrentState(), DisplayState::WaitingToOpenMenu);
    EXPECT_EQ(parts.display->Bench(), parts.bench);

    ASSERT_TRUE(parts.bench->ProduceItems(2));
    EXPECT_EQ(parts.display->CurrentState(), DisplayState::Crafting);
    EXPECT_EQ(parts.display->ShownResourceType(), &stone);
    EXPECT_EQ(parts.display->ShownItemsLeft(), 2);
    // Two untouched items of 60 s each.
    EXPECT_EQ(parts.display->ShownSecondsLeft(), 120);

    ExitHero(parts, hero);
    EXPECT_EQ(parts.display->CurrentState(), DisplayState::Hidden);
    EXPECT_FALSE(parts.bench->Enabled());
    // Nobody stands at the bench during this minute, so the production does not depend on the hero
    // or on the bench component being enabled.
    engine->StepSeconds(60.0);
    EXPECT_EQ(parts.display->CurrentState(), DisplayState::Crafting) << "the next item shows the window again";
    EXPECT_EQ(parts.display->ShownItemsLeft(), 1);
    engine->StepSeconds(60.0);
    // With the order done the window goes back to offering the next one.
    EXPECT_EQ(parts.display->CurrentState(), DisplayState::WaitingToOpenMenu);
}

// The worker's state is looked at when the trigger reports the hero, so each change of the worker
// below is followed by a restart of the trigger.
TEST_F(CraftBenchTest, ABenchThatNeedsItsWorkerShowsNoWindowUntilTheWorkerIsActive)
{
    Start();
    Player& hero = MakeCharacter<Player>("Hero");
    BenchParts parts = MakeBench(true, true);
    EnterHero(parts, hero);
    EXPECT_EQ(parts.display->CurrentState(), DisplayState::Hidden);
    EXPECT_EQ(parts.display->Bench(), nullptr);

    auto& worker =
        Scene().CreateGameObject("BenchWorker").AddComponent<Quorvane::AI::CraftBenchWorker::CraftBenchWorkerAI>();
    // Switched off before it is handed over, to show that having a worker is not enough; it must
    // be active as well.
    worker.SetEnabled(false);
    parts.bench->SetWorker(&worker);
    parts.bench->RestartPlayerTrigger();
    EXPECT_EQ(parts.display->CurrentState(), DisplayState::Hidden) << "the worker is not active yet";

    worker.SetEnabled(true);
    // The hero never left, so restarting the trigger stands in for walking out and in again.
    parts.bench->RestartPlayerTrigger();
    EXPECT_EQ(parts.display->CurrentState(), DisplayState::WaitingToOpenMenu);
}

TEST_F(CraftBenchTest, ABenchBehindAnOpenerOpensOnceOnItsJobsFirstStartAndIsListedOnce)
{
    Start();
    Player& hero = MakeCharacter<Player>("Hero");
    BenchParts parts = MakeBench(false);
    auto& registry = Scene().CreateGameObject("Jobs").AddComponent<Quorvane::WorldJobs::LevelWorldJobs>();
    // The registry is given the bench while it is still closed, so the bench can get into the
    // active list by opening.
    SetField(registry, "_allCraftBenches", std::vector<engine::Ref<CraftBench>>{engine::Ref<CraftBench>(*parts.bench)});
    registry.Initialize();
    int opened = 0;
    parts.bench->BecameOpened().Subscribe([&opened](CraftBench&) { ++opened; });
    EXPECT_FALSE(parts.bench->IsOpened());
    EXPECT_FALSE(parts.trigger->GetGameObject().ActiveSelf()) << "the trigger is off while closed";

    // Started twice on purpose: the second start must neither raise the opened event again nor
    // list the bench a second time.
    parts.job->StartWorking();
    parts.job->StartWorking();

    EXPECT_TRUE(parts.bench->IsOpened());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(registry.ActiveCraftBenches().size(), 1u);
    EnterHero(parts, hero);
    EXPECT_EQ(parts.display->CurrentState(), DisplayState::WaitingToOpenMenu);
}

TEST_F(CraftBenchTest, TheDeviceClockSetBackCreditsNothingAndOneFarAheadCreditsAtMostTheOrder)
{
    struct Case
    {
        const char* name;
        double seconds;
        int credited;
        int left;
    };
    // At 60 s an item, 119 s pay for 1 item, as the second one is a second short. The 3.0e9 s are
    // more than a 32-bit int can hold and amount to 50 million items, so the count must be capped
    // at the order before it is narrowed.
    for (const Case& c : {Case{"set back a day", -86400.0, 0, 3}, Case{"an hour on", 3600.0, 3, 0},
                          Case{"centuries on", 3.0e9, 3, 0}, Case{"119 s on", 119.0, 1, 2}})
    {
        SCOPED_TRACE(c.name);
        backend = std::make_shared<engine::MemoryPrefsBackend>();
        Start();
        ASSERT_TRUE(MakeBench().bench->ProduceItems(3));
        // Needed after the restart, when a clock set back reads earlier than the order.
        const std::int64_t orderTime = engine::Clock::UtcNowTicks();
        Restart();
        engine->AdvanceClockSeconds(c.seconds);
        BenchParts parts = MakeBench();
        EXPECT_EQ(Stored(stone), c.credited);
        EXPECT_EQ(parts.bench->ItemsToProduceLeft(), c.left);
        EXPECT_EQ(Global().GetInt(LeftKey, -1), c.left);
        // Saved again at once; a clock set back keeps the later time it read.
        EXPECT_EQ(SavedTime(), std::max(engine::Clock::UtcNowTicks(), orderTime));
        Stop();
    }
}

// The device clock set back and then right again, a restart at each step: the hours the clock went back are
// never credited twice, whether an order was running then or started under the wrong clock.
TEST_F(CraftBenchTest, AClockSetBackAndThenRightPaysNoHoursTwice)
{
    struct Step
    {
        const char* name;
        double clockSeconds; // the clock's move before this start, from the last one
        int order;           // an order placed after this start (0: none)
        int credited;        // stone in the inventory after this start
        int left;
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    // Follow the saved time, which never moves back. In the second case the first start saves its
    // time without an order, and the order placed a day earlier keeps that later time. Saving the
    // earlier one would make the return of the clock worth 86400 / 60 = 1440 items and pay the
    // whole 100.
    const std::vector<Case> cases{
        {"an order of 100 running",
         {{"order", 0.0, 100, 0, 100},
          {"back a day", -86400.0, 0, 0, 100},
          {"right again", 86400.0, 0, 0, 100},
          {"two items later", 120.0, 0, 2, 98}}},
        {"an order placed under the clock set back",
         {{"no order", 0.0, 0, 0, 0},
          {"back a day, order 100", -86400.0, 100, 0, 100},
          {"right again", 86400.0, 0, 0, 100}}},
        {"part paid, then back and right",
         {{"order", 0.0, 10, 0, 10},
          {"two items later", 130.0, 0, 2, 8},
          {"back an hour", -3600.0, 0, 2, 8},
          {"right again", 3600.0, 0, 2, 8},
          {"one item later", 60.0, 0, 3, 7}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        backend = std::make_shared<engine::MemoryPrefsBackend>();
        Start();
        double clock = 0.0; // each start's engine begins at the same instant
        for (const Step& step : c.steps)
        {
            SCOPED_TRACE(step.name);
            // The moves are summed because every restart puts the clock back to the same instant.
            // In the third case that gives 130, then -3470, then 130 again, and at last 190 s. The
            // gap paid for is 190 - 130 = 60 s, one item.
            clock += step.clockSeconds;
            engine->AdvanceClockSeconds(clock);
            BenchParts parts = MakeBench();
            // Steps without an order are skipped, since an order of 0 would be refused and fail
            // the assertion.
            if (step.order > 0)
            {
                ASSERT_TRUE(parts.bench->ProduceItems(step.order));
            }
            // Stone is a running total over all starts of the case, so a credit paid twice would
            // show up here and in every later step.
            EXPECT_EQ(Stored(stone), step.credited);
            EXPECT_EQ(Global().GetInt(LeftKey, -1), step.left);
            Restart();
        }
        Stop();
    }
}

// A negative saved order is damage: a warning, no order, nothing credited, and 0 saved in its place.
TEST_F(CraftBenchTest, ANegativeSavedOrderIsAWarningAndNoOrder)
{
    Start();
    // Written before the bench exists, so the bench meets the bad count when it loads its order.
    Global().SaveInt(LeftKey, -7);
    // Long enough for 10 items, so a bench that took the bad count for an order would have time to
    // credit.
    engine->AdvanceClockSeconds(600.0);
    BenchParts parts = MakeBench();
    EXPECT_TRUE(engine->HasLog(engine::LogLevel::Warning,
                               "CraftBench 'Bench' read -7 items left under 'bench_sword_left'; it has no order"))
        << engine->DumpLogs();
    EXPECT_FALSE(parts.bench->IsProducing());
    EXPECT_EQ(Stored(stone), 0);
    EXPECT_EQ(Global().GetInt(LeftKey, -1), 0);
}

TEST_F(CraftBenchTest, FramesOfAnOrderShownToTheHeroAllocateNothing)
{
    Start();
    Player& hero = MakeCharacter<Player>("Hero");
    BenchParts parts = MakeBench();
    ASSERT_TRUE(parts.bench->ProduceItems(3));
    EnterHero(parts, hero);
    // Lets the first frames, which may still set things up, pass before anything is counted.
    engine->Step(8);
    const int updatesBefore = parts.display->TimingUpdatesCount();
    EXPECT_EQ(engine::testing::AllocationsDuring([this] { engine->Step(40); }), 0u) << "within the save interval";
    // One update for each of the 40 frames proves that the window was at work, so the zero
    // allocations are not those of an idle display.
    EXPECT_EQ(parts.display->TimingUpdatesCount(), updatesBefore + 40) << "the timing is written every frame";
}

} // namespace
} // namespace QuorvaneTests
