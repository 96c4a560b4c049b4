/*
 * Checks how a number of seconds is written as text and how elapsed time is measured from clock
 * ticks. The text cases run both styles, dots and letters, over one shared table, so a rule for
 * choosing or padding fields is tested on both. The elapsed-time test relies on the TestEngine
 * clock standing at a known tick value, and counts log warnings to tell clamped input from
 * rejected input.
 */
#include "engine/core/Clock.h"
#include "engine/testing/TestEngine.h"
#include "game/core/Helpers/StringUtils.h"
#include "game/core/Helpers/TimeUtilities.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Quorvane::Helpers;
using namespace Quorvane::UI::Details;

namespace
{

struct TimeTextCase
{
    int seconds;
    AddZeros zeros;
    TimeViewFormat format;
    const char* dots;
    const char* letters;
};

TEST(TimeTextTest, BothFormsFollowTheFieldAndPaddingRules)
{
    // 3725 is 1 * 3600 + 2 * 60 + 5. With Auto padding the dotted form gets leading zeros and the
    // lettered one doesn't. A format sets the fewest fields shown, not the most: 125 with SS still
    // prints its minutes, while 65 with DD_HH_MM_SS prints zero days and hours. Days may exceed
    // two digits.
    const TimeTextCase cases[] = {
        {3725, AddZeros::Auto, TimeViewFormat::Auto, "01:02:05", "1h 2m 5s"},
        {3725, AddZeros::ForceAdd, TimeViewFormat::Auto, "01:02:05", "01h 02m 05s"},
        {3725, AddZeros::ForceRemove, TimeViewFormat::Auto, "1:2:5", "1h 2m 5s"},
        {5, AddZeros::Auto, TimeViewFormat::Auto, "05", "5s"},
        {0, AddZeros::Auto, TimeViewFormat::MM_SS, "00:00", "0m 0s"},
        {0, AddZeros::ForceRemove, TimeViewFormat::Auto, "0", "0s"},
        {90061, AddZeros::Auto, TimeViewFormat::Auto, "01:01:01:01", "1d 1h 1m 1s"},
        {59, AddZeros::Auto, TimeViewFormat::Auto, "59", "59s"},
        {60, AddZeros::Auto, TimeViewFormat::Auto, "01:00", "1m 0s"},
        {125, AddZeros::Auto, TimeViewFormat::SS, "02:05", "2m 5s"},
        {65, AddZeros::Auto, TimeViewFormat::DD_HH_MM_SS, "00:00:01:05", "0d 0h 1m 5s"},
        {65, AddZeros::Auto, TimeViewFormat::HH_MM_SS, "00:01:05", "0h 1m 5s"},
        {86400 * 123 + 7, AddZeros::Auto, TimeViewFormat::Auto, "123:00:00:07", "123d 0h 0m 7s"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(StringUtils::SecondsToFancyTimeWithDotsSeparator(c.seconds, c.zeros, c.format), c.dots) << c.seconds;
        EXPECT_EQ(StringUtils::SecondsToFancyTimeWithTextSeparator(c.seconds, c.zeros, c.format), c.letters)
            << c.seconds;
    }
}

TEST(TimeTextTest, TheBuilderFormsAppendToTheCallersText)
{
    std::string label = "Ready in ";
    // The text is added at the end and the existing content is kept, so a caller who reuses a
    // string has to clear it first.
    StringUtils::SecondsToFancyTimeWithTextSeparator(125, label);
    label += " / ";
    StringUtils::SecondsToFancyTimeWithDotsSeparator(125, label);
    EXPECT_EQ(label, "Ready in 2m 5s / 02:05");
}

TEST(TimeUtilitiesTest, PassedSecondsAreTruncatedAndSigned)
{
    engine::testing::TestEngine engine;
    const std::int64_t now = engine::testing::TestEngine::DefaultClockTicks;
    EXPECT_EQ(TimeUtilities::CurrentTimeLong(), now);
    // 39 * TicksPerSecond / 10 is 3.9 seconds, cut to 3. A future instant gives -3 rather than -4,
    // so the cut is towards zero.
    EXPECT_EQ(TimeUtilities::PassedTimeSince(now - 39 * engine::Clock::TicksPerSecond / 10), 3);
    EXPECT_EQ(TimeUtilities::PassedTimeSince(now + 39 * engine::Clock::TicksPerSecond / 10), -3);
    EXPECT_EQ(TimeUtilities::PassedTimeSince(now), 0);
    // A valid instant too long ago for an int of seconds.
    EXPECT_EQ(TimeUtilities::PassedTimeSince(0), std::numeric_limits<int>::max());
    // Tick 0 was clamped silently. The two values below are out of range instead: each gives 0 and
    // logs one warning.
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Warning), 0);
    EXPECT_EQ(TimeUtilities::PassedTimeSince(-5), 0);
    EXPECT_EQ(TimeUtilities::PassedTimeSince(std::numeric_limits<std::int64_t>::max()), 0);
    EXPECT_EQ(engine.CountLogs(engine::LogLevel::Warning), 2);
    const auto sinceEpoch = TimeUtilities::CurrentTime().time_since_epoch().count();
    // CurrentTime counts the same ticks from the Unix epoch, so the two clocks differ by a fixed
    // offset.
    EXPECT_EQ(sinceEpoch, now - engine::Clock::UnixEpochTicks);
}

} // namespace
