/*
 * Drives the SDK over a clock set by hand and checks what hangs on whole seconds: whether time
 * away starts the native side again, how a timestamp is rounded, and the load time sent once with
 * the game's start. The tests put the clock or the stored prefs in place first, start the SDK,
 * then move time on and read back the recorded events and native calls. Several cases cross the
 * last 32-bit second, where a narrowed value would show as a wrong difference or a negative time.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/sdk/Pexilo/Contracts/Pexilo.h"
#include "tests/game/sdk/CoreFixture.h"

#include <gmock/gmock.h>

using PexiloSpace::PexiloManager;
using Quorvane::Tests::Sdk::CoreFixture;

namespace
{

// The last second a 32-bit count of seconds since 1970 holds: 2038-01-19 03:14:07 UTC.
constexpr std::int64_t Last32BitSecond = 2'147'483'647;

// Focus lost (or the application paused) and regained after a while, at some moment of the calendar.
struct FocusCase
{
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the suite.
    const char* name;
    // The clock when focus goes. [Units: s since 1970-01-01 UTC]
    std::int64_t lostAt;
    // How long it stays away. [Units: s]
    int awaySeconds;
    // Sends a pause in place of the focus loss. The return then sends both the end of the pause
    // and the focus.
    bool pausedInstead;
    bool restarts;
};

class CoreFocusTest : public CoreFixture, public ::testing::WithParamInterface<FocusCase>
{
};

class CoreTimeTest : public CoreFixture
{
};

} // namespace

TEST_P(CoreFocusTest, FocusBackAfter120SecondsStartsTheNativeSideAgain)
{
    const FocusCase& c = GetParam();
    // Starting 30 s early keeps the start and the loss apart, so timePause() can't pass by holding
    // the start's time.
    SetClockSeconds(c.lostAt - 30);
    StartSdk();
    engine.AdvanceClockSeconds(30);
    if (c.pausedInstead)
        engine->NotifyPause(true);
    else
        engine->NotifyFocus(false);
    EXPECT_EQ(PexiloManager::timePause(), c.lostAt);
    engine.AdvanceClockSeconds(c.awaySeconds);
    if (c.pausedInstead)
        engine->NotifyPause(false);
    // After a pause this is the second notice of one return. The counts below allow one more
    // start, not two.
    engine->NotifyFocus(true);

    const auto starts = Events("app_start");
    // The first "app_start" comes from StartSdk(). This must stop the test on a mismatch, because
    // starts[1] is read below.
    ASSERT_EQ(starts.size(), c.restarts ? 2u : 1u);
    EXPECT_EQ(Plugin().CountOf("Init"), c.restarts ? 2 : 1);
    if (c.restarts)
    {
        EXPECT_EQ(ContextOf(starts[1]), "");
        EXPECT_EQ(Plugin().CallsOf("Init").back().arguments.at(1), std::string(GameId));
    }
    EXPECT_EQ(PexiloManager::timePause(), c.lostAt) << "not cleared";
}

// The 119 s and 120 s pairs pin the limit: 120 itself counts as long enough. In "across_2038_120s"
// focus goes at 2'147'483'587 and returns at 2'147'483'707, on either side of 2'147'483'647.
INSTANTIATE_TEST_SUITE_P(Away, CoreFocusTest,
                         ::testing::Values(FocusCase{"focus_119s", 1'735'689'600, 119, false, false},
                                           FocusCase{"focus_120s", 1'735'689'600, 120, false, true},
                                           FocusCase{"paused_120s", 1'735'689'600, 120, true, true},
                                           FocusCase{"paused_119s", 1'735'689'600, 119, true, false},
                                           // Away across 2038-01-19 03:14:07 UTC, where 32-bit seconds run out.
                                           FocusCase{"across_2038_119s", Last32BitSecond - 60, 119, false, false},
                                           FocusCase{"across_2038_120s", Last32BitSecond - 60, 120, false, true},
                                           FocusCase{"after_2038_120s", Last32BitSecond + 1000, 120, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreTimeTest, FocusRegainedWithoutALossDoesNothing)
{
    StartSdk();
    // Far beyond the 120 s limit, so only the missing loss can hold the restart back.
    engine.AdvanceClockSeconds(500);
    engine->NotifyFocus(true);
    EXPECT_EQ(Plugin().CountOf("Init"), 1);
    EXPECT_EQ(Events("app_start").size(), 1u);
}

TEST_F(CoreTimeTest, TheTimestampRoundsToTheNearestSecondHalvesToEven)
{
    const std::int64_t base = engine::Clock::UnixEpochTicks + 1'735'689'600LL * engine::Clock::TicksPerSecond;
    struct Case
    {
        std::int64_t ticksPastBase;
        std::int64_t seconds;
    };
    // The base is an even second and 10'000'000 ticks make one. Half a second past it goes down to
    // ...600, 1.5 s goes up to ...602 and 2.5 s goes down to ...602, while a single tick over the
    // half gives ...601.
    const Case cases[] = {{0, 1'735'689'600},         {4'999'999, 1'735'689'600},  {5'000'000, 1'735'689'600},
                          {5'000'001, 1'735'689'601}, {15'000'000, 1'735'689'602}, {25'000'000, 1'735'689'602}};
    for (const Case& c : cases)
    {
        engine::Clock::SetFixed(base + c.ticksPastBase);
        EXPECT_EQ(PexiloManager::CurrentTimestampInSeconds(), c.seconds) << c.ticksPastBase;
    }
    SetClockSeconds(Last32BitSecond + 1);
    EXPECT_EQ(PexiloManager::CurrentTimestampInSeconds(), Last32BitSecond + 1);
}

TEST_F(CoreTimeTest, GameStartCarriesTheLoadTimeAndTheSessionOnceARun)
{
    // Two earlier starts are stored, and this one makes "session_nr" 3.
    engine::PlayerPrefs::SetInt("pexilo_game_start_count", 2);
    StartSdk();
    Plugin().applicationStartSeconds = PexiloManager::CurrentTimestampInSeconds() - 4;
    Pexilo::LogGameLoadTime();
    Pexilo::LogGameLoadTime();

    const auto gameStart = Events("game_start");
    ASSERT_EQ(gameStart.size(), 1u);
    // Compared as raw text, so the blank before the 4 and the order of the members count too.
    EXPECT_EQ(ContextOf(gameStart[0]), R"({"load_time": " 4","session_nr": "3"})");
    EXPECT_EQ(Plugin().CountOf("getApplicationStartTimestamp"), 1);
    const auto keys = Plugin().CallsOf("crashlyticsCustomKey");
    EXPECT_EQ(keys.back().arguments, (std::vector<std::string>{"game_start", ""}));
}

TEST_F(CoreTimeTest, TheLoadTimeIsRightAcross2038)
{
    SetClockSeconds(Last32BitSecond - 5);
    StartSdk();
    Plugin().applicationStartSeconds = Last32BitSecond - 5;
    // Ends 7 s past the 32-bit limit, 12 s after the application's start.
    engine.AdvanceClockSeconds(12);
    Pexilo::LogGameLoadTime();
    const auto gameStart = Events("game_start");
    ASSERT_EQ(gameStart.size(), 1u);
    EXPECT_EQ(ContextOf(gameStart[0]), R"({"load_time": " 12","session_nr": "1"})");
}

TEST_F(CoreTimeTest, ALoadTimeAskedForBeforeTheStartIsLostAndNotAskedAgain)
{
    // Made before the SDK is up, this call still uses up the run's only report.
    Pexilo::LogGameLoadTime();
    StartSdk();
    Pexilo::LogGameLoadTime();
    EXPECT_TRUE(Events("game_start").empty());
}
