/*
 * Checks two countdown timers by feeding them chosen time steps and counting the Finished events
 * they raise. SimpleTimer counts its time left down in Update, and once it has raised the event it
 * stays silent until it is set again. SaveableTimer counts time passed towards a target and also
 * stores it together with the clock's ticks, so that LoadAndApplyData can add the seconds gone by
 * since the save. Its last constructor argument picks the store: the tests look in Scene() after
 * passing true and in Global() after passing false.
 */
#include "engine/core/Clock.h"
#include "game/core/Timers/SaveableTimer.h"
#include "game/core/Timers/SimpleTimer.h"
#include "tests/game/core/SaveLoad/SaveSystemFixture.h"

#include <limits>

using Quorvane::Helpers::SaveableTimer;
using Quorvane::Helpers::SimpleTimer;
using QuorvaneTests::SaveSystemTest;

namespace
{

// Has two handlers because the signatures differ: SimpleTimer hands itself to its subscribers,
// SaveableTimer hands over nothing.
struct FinishedCounter
{
    int count = 0;
    void OnFinished(SimpleTimer&) { ++count; }
    void OnSaveableFinished() { ++count; }
};

TEST(SimpleTimerTest, RaisesFinishedOnceUntilRearmed)
{
    SimpleTimer timer(2.0f);
    FinishedCounter counter;
    timer.Finished.Subscribe(&counter, &FinishedCounter::OnFinished);
    timer.Update(1.5f);
    EXPECT_EQ(counter.count, 0);
    EXPECT_FALSE(timer.TimeFinished());
    timer.Update(1.5f);
    EXPECT_EQ(counter.count, 1);
    // Time left is not clamped at zero: 2 - 1.5 - 1.5 gives -1.
    EXPECT_FLOAT_EQ(timer.TimeLeft(), -1.0f);
    timer.Update(1.5f);
    EXPECT_EQ(counter.count, 1);

    timer.ResetToLastSetTime();
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 2.0f);
    timer.Update(2.0f);
    EXPECT_EQ(counter.count, 2);
    // Re-arms the timer and also replaces the time a later reset returns to, so the reset below
    // gives 1 and no longer 2.
    timer.SetTimeLeft(1.0f);
    timer.Update(1.0f);
    EXPECT_EQ(counter.count, 3);
    timer.ResetToLastSetTime();
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 1.0f);
}

TEST(SimpleTimerTest, ZeroFinishesAtTheFirstUpdateEvenWithNoTimePassing)
{
    SimpleTimer timer(0.0f);
    FinishedCounter counter;
    timer.Finished.Subscribe(&counter, &FinishedCounter::OnFinished);
    // TimeFinished depends on the time left alone, while the event waits for an Update, even one
    // of zero length.
    EXPECT_TRUE(timer.TimeFinished());
    EXPECT_EQ(counter.count, 0);
    timer.Update(0.0f);
    EXPECT_EQ(counter.count, 1);
}

TEST(SimpleTimerTest, FinishTimerRaisesAtTheNextUpdate)
{
    SimpleTimer timer(5.0f);
    FinishedCounter counter;
    timer.Finished.Subscribe(&counter, &FinishedCounter::OnFinished);
    // Ends the countdown without calling the handlers on the spot; they hear of it from the next
    // Update.
    timer.FinishTimer();
    EXPECT_EQ(counter.count, 0);
    EXPECT_TRUE(timer.TimeFinished());
    timer.Update(0.016f);
    EXPECT_EQ(counter.count, 1);
}

TEST(SimpleTimerTest, AHandlerCanRearmItsTimerForAPeriodicCheck)
{
    SimpleTimer timer(1.0f);
    int checks = 0;
    timer.Finished.Subscribe(
        [&](SimpleTimer& t)
        {
            ++checks;
            // Re-arming in the handler has to survive the rest of Update: if the finished state
            // were written after the handlers ran, the count would stop at 1. Ten steps of 0.5
            // cover 5 seconds, hence five checks.
            t.ResetToLastSetTime();
        });
    for (int i = 0; i < 10; ++i)
        timer.Update(0.5f);
    EXPECT_EQ(checks, 5);
}

class SaveableTimerTest : public SaveSystemTest
{
};

TEST_F(SaveableTimerTest, NothingStoredStartsAtZero)
{
    Start();
    SaveableTimer timer(*system, 60.0f, "egg_passed_time", "egg_last_saving_time", true);
    timer.LoadAndApplyData();
    EXPECT_FLOAT_EQ(timer.PassedTime(), 0.0f);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 60.0f);
    EXPECT_FALSE(timer.IsFinished());
}

TEST_F(SaveableTimerTest, StoresWholeSecondsRoundedHalfToEvenAndTheTimeOfSaving)
{
    struct Case
    {
        float passed;
        int stored;
    };
    // Halves go to the even neighbour: 2.5 is stored as 2 but 3.5 as 4, and 0.5 as 0.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {3.49f, 3}, {0.5f, 0}, {1.5f, 2}, {59.51f, 60}};
    Start();
    for (const auto& c : cases)
    {
        // Each case needs its own timer, since Update adds to the time passed and the cases would
        // pile up.
        SaveableTimer timer(*system, 100.0f, "egg_passed_time", "egg_last_saving_time", true);
        timer.Update(c.passed);
        timer.SaveData();
        EXPECT_EQ(Scene().GetInt("egg_passed_time", -1), c.stored) << c.passed;
        EXPECT_FLOAT_EQ(timer.PassedTime(), c.passed) << "saving leaves the timer as it is";
    }
    // Update moves the timer only, not the engine clock, so the saved ticks are still the default
    // ones.
    EXPECT_EQ(Scene().GetLong("egg_last_saving_time", 0), engine::testing::TestEngine::DefaultClockTicks);
    EXPECT_TRUE(system->NeedSave());
    // A value too large for an int is held at the largest int.
    EXPECT_EQ(SaveableTimer::RoundPassedSeconds(1e20f), std::numeric_limits<int>::max());
}

TEST_F(SaveableTimerTest, CatchesUpTheWholeSecondsPassedWhileClosed)
{
    Start();
    Scene().SaveInt("egg_passed_time", 100);
    // The save lies 3.9 seconds back and only whole seconds count, so 100 becomes 103, not 103.9
    // or 104.
    Scene().SaveLong("egg_last_saving_time",
                     engine::testing::TestEngine::DefaultClockTicks - 39 * engine::Clock::TicksPerSecond / 10);
    SaveableTimer timer(*system, 200.0f, "egg_passed_time", "egg_last_saving_time", true);
    timer.LoadAndApplyData();
    EXPECT_FLOAT_EQ(timer.PassedTime(), 103.0f);
}

TEST_F(SaveableTimerTest, ATargetReachedWhileClosedFinishesAtTheFirstUpdate)
{
    Start();
    SaveableTimer timer(*system, 10.0f, "t", "t_time", false);
    timer.Update(4.0f);
    timer.SaveData();
    Restart();
    // The hour passes between saving and loading: 4 stored seconds become 3604, far beyond the
    // target of 10.
    engine::Clock::AdvanceSeconds(3600);
    SaveableTimer reloaded(*system, 10.0f, "t", "t_time", false);
    FinishedCounter counter;
    reloaded.Finished.Subscribe(&counter, &FinishedCounter::OnSaveableFinished);
    reloaded.LoadAndApplyData();
    EXPECT_FLOAT_EQ(reloaded.PassedTime(), 3604.0f);
    EXPECT_EQ(counter.count, 0);
    // Loading raises nothing by itself, which leaves time to subscribe; the first Update raises
    // the event and the second stays silent.
    reloaded.Update(0.0f);
    reloaded.Update(1.0f);
    EXPECT_EQ(counter.count, 1);
    reloaded.LoadAndApplyData(); // re-arms
    reloaded.Update(0.0f);
    EXPECT_EQ(counter.count, 2);
}

TEST_F(SaveableTimerTest, AClockTurnedBackGivesNegativeOfflineSeconds)
{
    Start();
    Global().SaveInt("t", 50);
    // The save lies 20 seconds in the future. The difference is not clamped to zero, so 50 becomes
    // 30.
    Global().SaveLong("t_time", engine::testing::TestEngine::DefaultClockTicks + 20 * engine::Clock::TicksPerSecond);
    SaveableTimer timer(*system, 100.0f, "t", "t_time", false);
    timer.LoadAndApplyData();
    EXPECT_FLOAT_EQ(timer.PassedTime(), 30.0f);
}

TEST_F(SaveableTimerTest, StoredTicksOutsideTheCalendarAreReadAsMissing)
{
    // One value below the range, one just above it, and the smallest int64, which a plain
    // subtraction from the current ticks would overflow. Without a usable time no offline seconds
    // are added and the stored 7 stays.
    for (std::int64_t ticks : {std::int64_t{-1}, engine::Clock::MaxTicks + 1, std::numeric_limits<std::int64_t>::min()})
    {
        Start();
        Global().SaveInt("t", 7);
        Global().SaveLong("t_time", ticks);
        SaveableTimer timer(*system, 100.0f, "t", "t_time", false);
        timer.LoadAndApplyData();
        EXPECT_FLOAT_EQ(timer.PassedTime(), 7.0f) << ticks;
        EXPECT_TRUE(engine->HasLogContaining(engine::LogLevel::Warning, "is not a valid UTC time")) << ticks;
        // Ends this round's engine so that the next round's log check cannot be met by this
        // round's warning.
        engine.reset();
    }
}

TEST_F(SaveableTimerTest, RemoveSavedDataForgetsBothEntriesOfTheCurrentScope)
{
    Start();
    SaveableTimer timer(*system, 100.0f, "egg_passed_time", "egg_last_saving_time", true);
    timer.Update(12.0f);
    timer.SaveData();
    changer.LoadScene(sawmill);
    timer.SaveData(); // the scope of the scene current now
    EXPECT_EQ(Scene().GetInt("egg_passed_time", 0), 12);
    // Removal follows the current scene just as saving does: both sawmill entries go, shown by the
    // -1 defaults coming back, while the city keeps its 12.
    timer.RemoveSavedData();
    EXPECT_EQ(Scene().GetInt("egg_passed_time", -1), -1);
    EXPECT_EQ(Scene().GetLong("egg_last_saving_time", -1), -1);
    changer.LoadScene(city);
    EXPECT_EQ(Scene().GetInt("egg_passed_time", 0), 12) << "the other scene's entries stay";
}

} // namespace
