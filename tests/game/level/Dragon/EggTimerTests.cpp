// The egg's hatching timer: when it starts, what it keeps in the city's scope, its catch-up over the device clock
// between two visits, and its frames.

#include "engine/core/Clock.h"
#include "engine/testing/AllocationCounter.h"
#include "game/level/Dragon/DragonReadyToOpenAnimation.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "tests/game/level/Dragon/EggFixture.h"

namespace QuorvaneTests
{
namespace
{

// Checks the timer through its two saved keys, the passed whole seconds and the clock ticks of the
// last save. A test writes them into the city's scope, or lets a running egg do so, then makes an
// egg that resumes from them and reads the passed time back. The save store outlives the engine,
// so a visit can end and another begin at a moved clock. Keys must be written before the egg is
// made, as it picks them up when it starts.
constexpr float Day = 86399.0f;

class EggTimerTest : public EggFixture
{
protected:
    using DragonReadyToOpenAnimation = Quorvane::Environment::MainCity::DragonReadyToOpenAnimation;

    EggTimerTest() { Start(); }

    EggTimer& Timer() const { return egg->EggTimer(); }
    // The default of -1 tells a key that was not saved from a saved 0, which is a real value just
    // after the start.
    int SavedPassed() { return CityScope().GetInt("egg_passed_time", -1); }
    std::int64_t SavedTicks() { return CityScope().GetLong("egg_last_saving_time", -1); }
    // The city as a player leaves it, then comes back `seconds` later by the device clock.
    void ComeBackAfter(double seconds)
    {
        // A new engine starts from the default clock, so the offsets are summed: coming back after
        // 100 s and then after 50 s starts the third visit at 150. Time stepped within a visit is
        // not added.
        const double clockOn = clock + seconds;
        Restart(clockOn);
        clock = clockOn;
    }

    // The egg (no step listed) with its ready-to-hatch showing, the dragon never hatched. `asleep`: the showing's
    // object is still inactive when it is initialised, as a scene's later roots are during its start steps, and
    // wakes at once after.
    void MakeEggWithReadyShowing(bool asleep = false)
    {
        auto& dragon = Scene().CreateGameObject("Dragon").AddComponent<Quorvane::Dragon::GlobalPlayerDragon>();
        auto& highlighter = Scene().CreateGameObject("Highlighter").AddComponent<JournalHighlighter>();
        highlighter.camera = camera;
        auto& ready = Scene().CreateGameObject("Ready").AddComponent<DragonReadyToOpenAnimation>();
        MakeEgg(0, 0);
        // Follows MakeEgg, which sets `egg` and starts its timer, so the showing finds the timer's
        // state already settled when it is initialised.
        ready.Construct(dragon, highlighter, *egg);
        if (asleep)
            ready.GetGameObject().SetActive(false);
        ready.Initialize();
        if (asleep)
            ready.GetGameObject().SetActive(true);
    }

    double clock = 0.0;
};

TEST_F(EggTimerTest, WithNoStepListedTheTimerRunsFromTheFirstStartAndShowsItsBar)
{
    MakeEgg(0, 0);
    EXPECT_TRUE(Timer().IsRunning());
    EXPECT_FLOAT_EQ(Timer().PassedTime(), 0.0f) << "no keys: from 0, now";
    t->Step();
    EXPECT_EQ(SavedPassed(), 0);
    EXPECT_EQ(SavedTicks(), engine::testing::TestEngine::DefaultClockTicks);
    EXPECT_TRUE(Widget().AlwaysShow());
    EXPECT_TRUE(Widget().LabelShown()) << "shown without the hero while the timer runs";
    EXPECT_FALSE(Widget().GrowProgressBar().IsShown());
}

TEST_F(EggTimerTest, TheLastListedStepCompletedDuringPlayStartsTheTimerFiveSecondsLaterFromZero)
{
    MakeEgg(2, 1);
    EXPECT_FALSE(Timer().IsRunning());
    t->Step();
    EXPECT_EQ(SavedPassed(), -1) << "nothing saved while growing";
    steps[1]->CompleteTarget();
    // 4.9 s and then 5.1 s lie on either side of the five-second wait. The timer has then run for
    // about 0.1 s, hence the bound of 0.2 and a saved value still at 0.
    Seconds(4.9);
    EXPECT_FALSE(Timer().IsRunning());
    Seconds(0.2);
    EXPECT_TRUE(Timer().IsRunning());
    EXPECT_LT(Timer().PassedTime(), 0.2f);
    EXPECT_EQ(SavedPassed(), 0);
}

TEST_F(EggTimerTest, AVisitLaterCatchesUpTheWholeSecondsByTheClock)
{
    // 1000 s passed before, and 0.6 s of this visit: leaving saves 1001.
    CityScope().SaveInt("egg_passed_time", 1000);
    CityScope().SaveLong("egg_last_saving_time", engine::Clock::UtcNowTicks());
    MakeEgg(0, 0);
    // Six frames of 0.1 s make the 0.6 s. The saved 1001 shows that 1000.6 is rounded, not cut.
    t->SetFrameTime(0.1f);
    t->Step(6);
    EXPECT_NEAR(Timer().PassedTime(), 1000.6f, 1e-3f);
    EXPECT_EQ(SavedPassed(), 1001);
    // The clock's share is cut to whole seconds: 3599.9 adds 3599.
    ComeBackAfter(3599.9);
    MakeEgg(0, 0);
    EXPECT_FLOAT_EQ(Timer().PassedTime(), 4600.0f) << "1001 + 3599";
}

TEST_F(EggTimerTest, AClockSetBackSinceTheLastVisitLowersThePassedTime)
{
    CityScope().SaveInt("egg_passed_time", 500);
    CityScope().SaveLong("egg_last_saving_time", engine::Clock::UtcNowTicks());
    // No egg was made before the restart, so the second visit reads the keys just as written: 500
    // - 120 = 380.
    ComeBackAfter(-120.0);
    MakeEgg(0, 0);
    EXPECT_FLOAT_EQ(Timer().PassedTime(), 380.0f);
}

TEST_F(EggTimerTest, TheTimerFinishesOnceAndTheRunningFramesAllocateNothing)
{
    CityScope().SaveInt("egg_passed_time", static_cast<int>(Day) - 2);
    CityScope().SaveLong("egg_last_saving_time", engine::Clock::UtcNowTicks());
    MakeEgg(0, 0);
    int finished = 0;
    Timer().TimerFinished.Subscribe([&finished] { ++finished; });
    // Three frames first, to keep one-time start-up allocations out of the count. With the 60
    // measured frames and the 1.5 s after them about 2.5 s pass, more than the 2 s left on the
    // timer.
    t->Step(3);
    const std::size_t allocations = engine::testing::AllocationsDuring([&] { t->Step(60); });
    EXPECT_EQ(allocations, 0u) << "a second of frames with the timer on";
    Seconds(1.5);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Timer().IsTimerFinished());
    EXPECT_FALSE(Timer().IsRunning()) << "no per-frame work once finished";
    EXPECT_EQ(SavedPassed(), static_cast<int>(Day)) << "the finishing frame still saves";
    EXPECT_NEAR(Widget().TimeLeftProgressBar().Fill(), 1.0f, 0.005f) << "moved only by visible steps";
}

TEST_F(EggTimerTest, CompletingTheTimerRunsOutWhatIsLeftAtOnce)
{
    MakeEgg(0, 0);
    int finished = 0;
    Timer().TimerFinished.Subscribe([&finished] { ++finished; });
    Timer().CompleteTimer();
    EXPECT_TRUE(Timer().IsTimerFinished());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(SavedPassed(), static_cast<int>(Day));
    // A second call on a finished timer must not raise the event again.
    Timer().CompleteTimer();
    EXPECT_EQ(finished, 1) << "once";
}

// Runs its test with the showing's object awake and asleep; the parameter goes to
// MakeEggWithReadyShowing.
class EggReadyShowingTest : public EggTimerTest, public testing::WithParamInterface<bool>
{
};

TEST_P(EggReadyShowingTest, AVisitAfterTheTimerRanOutShowsTheMessageAndTheEggFourSecondsLater)
{
    CityScope().SaveInt("egg_passed_time", 86000);
    CityScope().SaveLong("egg_last_saving_time", engine::Clock::UtcNowTicks());
    ComeBackAfter(399.0);
    MakeEggWithReadyShowing(GetParam());
    EXPECT_TRUE(Timer().IsTimerFinished()) << "86000 + 399 = 86399";
    EXPECT_TRUE(Widget().OpenMessageActive());
    // The checks fall at 3.9, 4.1, 9.9 and 10.1 s: the camera goes to the egg at 4 s and back to
    // the hero at 10, so it stays 6 s where a growth takes 4.
    Seconds(3.9);
    EXPECT_TRUE(journal.empty());
    Seconds(0.2);
    EXPECT_EQ(journal, EggJournal{"follow CameraLookTarget"});
    Seconds(5.8);
    EXPECT_EQ(journal.size(), 1u) << "2 s more camera time than a growth";
    Seconds(0.2);
    EXPECT_EQ(journal, (EggJournal{"follow CameraLookTarget", "follow the hero"}));
}

INSTANTIATE_TEST_SUITE_P(ShowingObject, EggReadyShowingTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Asleep" : "Awake"; });

TEST_F(EggTimerTest, ATimerRunningOutDuringTheVisitShowsNoMessage)
{
    MakeEggWithReadyShowing();
    // The showing was initialised while the timer still ran, so this finish comes during the
    // visit. The 5 s after it go past the 4 s at which the camera would turn.
    Timer().CompleteTimer();
    Seconds(5.0);
    EXPECT_FALSE(Widget().OpenMessageActive());
    EXPECT_TRUE(journal.empty());
}

} // namespace
} // namespace QuorvaneTests
