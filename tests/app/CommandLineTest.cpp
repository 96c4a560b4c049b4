/*
 * Feeds argument lists to ParseCommandLine and checks the returned status, the options it filled
 * in and the text on two string streams. An empty status means the run may go on, 0 follows --help
 * and 2 a rejected argument. Nearly everything goes through Parse, which starts from a default
 * CommandLine, so one case can't affect the next; the test of the help's closing lists calls the
 * parser itself because it passes a callback. Tables drive the number and window checks, and their
 * rejected rows compare the error text in full.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Quorvane::App::CommandLine;
using Quorvane::App::ParseCommandLine;

// What one call leaves behind, copied out of the local streams so that a test can check it after
// Parse has returned.
struct Parsed
{
    std::optional<int> status;
    CommandLine options;
    std::string out, err;
};

// Takes the arguments without the program name and puts that in front, so Parse({"--help"})
// reaches the parser with a count of 2 and Parse({}) with a count of 1.
Parsed Parse(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "quorvane");
    // The pointers borrow the strings' own buffers, so the list is built after the insert above,
    // which can move the strings, and `arguments` must stay untouched until the parser returns.
    // There is no closing null pointer: the count is the list's only end.
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    Parsed parsed;
    std::ostringstream out, err;
    parsed.status = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), parsed.options, out, err);
    parsed.out = out.str();
    parsed.err = err.str();
    return parsed;
}

// Each row names both numbers, so it also checks that the flag not given keeps its default of -1.
struct Accepted
{
    std::vector<std::string> arguments;
    long frames;
    double seconds;
};

TEST(CommandLine, NumbersAreReadAsPlainDecimals)
{
    // Zero is a value of its own here, distinct from the -1 of a flag not given. 1000000000 is the
    // highest value either flag takes; the rejected rows further down hold 1000000001 frames and
    // 1000000000.5 seconds.
    const Accepted cases[] = {
        {{"--frames", "12"}, 12, -1.0},
        {{"--frames", "00012"}, 12, -1.0}, // not octal
        {{"--frames", "0"}, 0, -1.0},
        {{"--frames", "000"}, 0, -1.0},
        {{"--frames=1000000000"}, 1'000'000'000, -1.0},
        {{"--seconds", "10"}, -1, 10.0},
        {{"--seconds", "010"}, -1, 10.0},
        {{"--seconds", "0.5"}, -1, 0.5},
        {{"--seconds", ".25"}, -1, 0.25},
        {{"--seconds", "3."}, -1, 3.0},
        {{"--seconds", "1000000000"}, -1, 1e9},
        {{}, -1, -1.0},
    };
    for (const Accepted& accepted : cases)
    {
        const Parsed parsed = Parse(accepted.arguments);
        // front() on an empty vector is undefined, so the row without arguments needs a label of
        // its own.
        const std::string shown = accepted.arguments.empty() ? "(none)" : accepted.arguments.front();
        EXPECT_FALSE(parsed.status.has_value()) << shown << ": " << parsed.err;
        EXPECT_EQ(parsed.options.frames, accepted.frames) << shown;
        EXPECT_DOUBLE_EQ(parsed.options.seconds, accepted.seconds) << shown;
        EXPECT_EQ(parsed.err, "") << shown;
    }
}

struct Rejected
{
    std::vector<std::string> arguments;
    std::string message; // the first line on the error stream
};

TEST(CommandLine, BadValuesStopWithAMessageNamingTheFlagAndTheUsageLine)
{
    // A wrong form and a value too large get different messages: a 1 with 400 zeros is well
    // formed, so it must meet the limit even though no double can hold it. Giving both flags
    // outranks a bad value, as `--seconds 2 --frames x` shows. `--frames=` counts as a missing
    // value, while a separate empty argument is a value of the wrong form. The 101-character value
    // is quoted cut short, ending in three dots.
    const Rejected cases[] = {
        {{"--seconds", "nan"}, "quorvane: --seconds: 'nan' is not a decimal number of seconds (like 10 or 0.5)"},
        {{"--seconds", "inf"}, "quorvane: --seconds: 'inf' is not a decimal number of seconds (like 10 or 0.5)"},
        {{"--seconds", "0x10"}, "quorvane: --seconds: '0x10' is not a decimal number of seconds (like 10 or 0.5)"},
        {{"--seconds", "1e3"}, "quorvane: --seconds: '1e3' is not a decimal number of seconds (like 10 or 0.5)"},
        {{"--seconds", "-1"}, "quorvane: --seconds: '-1' is not a decimal number of seconds (like 10 or 0.5)"},
        {{"--seconds", "."}, "quorvane: --seconds: '.' is not a decimal number of seconds (like 10 or 0.5)"},
        {{"--seconds", "1.2.3"}, "quorvane: --seconds: '1.2.3' is not a decimal number of seconds (like 10 or 0.5)"},
        {{"--seconds", "1000000000.5"}, "quorvane: --seconds: at most 1000000000"},
        {{"--seconds", "1" + std::string(400, '0')}, "quorvane: --seconds: at most 1000000000"},
        {{"--frames", "99999999999999999999"}, "quorvane: --frames: at most 1000000000"},
        {{"--frames", "1000000001"}, "quorvane: --frames: at most 1000000000"},
        {{"--frames", "0x10"}, "quorvane: --frames: '0x10' is not a whole number of frames (like 600)"},
        {{"--frames", "1.5"}, "quorvane: --frames: '1.5' is not a whole number of frames (like 600)"},
        {{"--frames", " 12"}, "quorvane: --frames: ' 12' is not a whole number of frames (like 600)"},
        {{"--frames", "12abc"}, "quorvane: --frames: '12abc' is not a whole number of frames (like 600)"},
        {{"--frames", "x" + std::string(100, 'y')},
         "quorvane: --frames: 'xyyyyyyyyyyyyyyyyyyyyyyy...' is not a whole number of frames (like 600)"},
        {{"--frames", ""}, "quorvane: --frames: '' is not a whole number of frames (like 600)"},
        {{"--seconds", ""}, "quorvane: --seconds: '' is not a decimal number of seconds (like 10 or 0.5)"},
        {{"--frames", "5", "--seconds", "2"}, "quorvane: --frames and --seconds: give one of them, not both"},
        {{"--seconds", "2", "--frames", "x"}, "quorvane: --frames and --seconds: give one of them, not both"},
        {{"--frames="}, "quorvane: --frames: 1 required N missing"},
        {{"--seconds="}, "quorvane: --seconds: 1 required S missing"},
    };
    for (const Rejected& rejected : cases)
    {
        const Parsed parsed = Parse(rejected.arguments);
        // Rows such as `--frames=` have no second argument, hence the size check. The cut at 30
        // characters keeps the 401-digit number out of the failure text.
        const std::string shown = rejected.arguments.front() + " " +
                                  (rejected.arguments.size() > 1 ? rejected.arguments[1].substr(0, 30) : "");
        ASSERT_TRUE(parsed.status.has_value()) << shown;
        EXPECT_EQ(*parsed.status, 2) << shown;
        // An exact match: one message line, the usage line, and nothing before, between or after
        // them.
        EXPECT_EQ(parsed.err, rejected.message + "\n" + Quorvane::App::UsageLine + "\n") << shown;
        // Quoting the 401-digit value whole would already break this limit.
        EXPECT_LT(parsed.err.size(), 400u) << shown << ": a short message";
        EXPECT_EQ(parsed.out, "") << shown;
    }
}

TEST(CommandLine, OtherMistakesAlsoStopWithTheUsageLine)
{
    // An unknown level, an unknown flag and two flags whose value is missing. Only the start and
    // the end of the error text are fixed here, so the wording between them can change freely.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--log-level", "loud"}, {"--no-such-flag"}, {"--frames"}, {"--scene"}})
    {
        const Parsed parsed = Parse(arguments);
        ASSERT_TRUE(parsed.status.has_value()) << arguments.front();
        EXPECT_EQ(*parsed.status, 2) << arguments.front();
        EXPECT_TRUE(parsed.err.starts_with("quorvane: ")) << parsed.err;
        EXPECT_TRUE(parsed.err.ends_with(std::string("\n") + Quorvane::App::UsageLine + "\n")) << parsed.err;
    }
    const Parsed level = Parse({"--log-level", "loud"});
    EXPECT_NE(level.err.find("--log-level"), std::string::npos) << level.err;
}

TEST(CommandLine, HelpListsTheFlagsAndStopsWithStatusZero)
{
    const Parsed parsed = Parse({"--help"});
    ASSERT_TRUE(parsed.status.has_value());
    EXPECT_EQ(*parsed.status, 0);
    // The help text belongs on the output stream; the error stream has to stay empty, unlike after
    // a rejected argument.
    for (const char* flag : {"--headless", "--frames", "--seconds", "--data-dir", "--content", "--scene", "--window",
                             "--screenshot", "--log-level"})
        EXPECT_NE(parsed.out.find(flag), std::string::npos) << flag;
    EXPECT_EQ(parsed.err, "");
}

TEST(CommandLine, HelpEndsWithTheListsForTheContentGiven)
{
    const char* argv[] = {"quorvane", "--content", "/opt/c", "--help"};
    CommandLine options;
    std::ostringstream out, err;
    std::string askedFor;
    // Records the content folder it is handed, which shows that the callback receives the options
    // already parsed and can build its lists for that folder.
    const auto lists = [&askedFor](const CommandLine& given)
    {
        askedFor = given.contentDir;
        return std::string("\nScenes: A, B\n");
    };
    EXPECT_EQ(ParseCommandLine(4, argv, options, out, err, lists), 0);
    EXPECT_EQ(askedFor, "/opt/c");
    EXPECT_TRUE(out.str().ends_with("\nScenes: A, B\n")) << out.str();
    // Together with the check above: the lists follow the usual flag text and don't replace it.
    EXPECT_NE(out.str().find("--log-level"), std::string::npos) << out.str();
}

// Covers three outcomes: a width above 0 is accepted; a width of 0 with a quoted value expects the
// message about the form; a width of 0 with a null message expects the one about the range.
struct WindowCase
{
    const char* given;
    int width = 0, height = 0; // 0: rejected
    const char* message = "";
};

TEST(CommandLine, TheWindowIsWidthByHeightInWholePixelsAndDefaultsToTheLandscapeScreen)
{
    EXPECT_EQ(Parse({}).options.windowWidth, 1280);
    EXPECT_EQ(Parse({}).options.windowHeight, 720);
    const std::string notASize = "is not a size in pixels (like 1280x720)";
    const std::string outOfRange = "quorvane: --window: each side from 1 to 16384 pixels";
    // `0x720` is no hexadecimal number here but a width of 0, so it fails on range, not on form.
    // So does a side with too many digits for an int. Leading zeros are plain decimals:
    // `0640x0480` gives 640 by 480.
    const WindowCase cases[] = {
        {"720x1280", 720, 1280},
        {"1280x720", 1280, 720},
        {"0640x0480", 640, 480},
        {"16384x1", 16384, 1},
        {"720", 0, 0, "'720'"},
        {"720x", 0, 0, "'720x'"},
        {"x1280", 0, 0, "'x1280'"},
        {"720X1280", 0, 0, "'720X1280'"},
        {"-720x1280", 0, 0, "'-720x1280'"},
        {"7e2x1280", 0, 0, "'7e2x1280'"},
        {"720x1280x3", 0, 0, "'720x1280x3'"},
        {"720 x 1280", 0, 0, "'720 x 1280'"},
        {"0x720", 0, 0, nullptr},
        {"16385x720", 0, 0, nullptr},
        {"99999999999999999999x720", 0, 0, nullptr},
    };
    for (const WindowCase& window : cases)
    {
        SCOPED_TRACE(window.given);
        const Parsed parsed = Parse({"--window", window.given});
        if (window.width > 0)
        {
            ASSERT_FALSE(parsed.status.has_value()) << parsed.err;
            EXPECT_EQ(parsed.options.windowWidth, window.width);
            EXPECT_EQ(parsed.options.windowHeight, window.height);
            continue;
        }
        ASSERT_TRUE(parsed.status.has_value());
        EXPECT_EQ(*parsed.status, 2);
        // The null test has to come first, since building a std::string from a null pointer is
        // undefined.
        const std::string message =
            window.message ? "quorvane: --window: " + std::string(window.message) + " " + notASize : outOfRange;
        EXPECT_EQ(parsed.err, message + "\n" + Quorvane::App::UsageLine + "\n");
        // A rejected size mustn't be stored in part: after `720x` the width is still the default
        // 1280, not 720.
        EXPECT_EQ(parsed.options.windowWidth, 1280) << "left as it was";
    }
}

TEST(CommandLine, TheDefaultLevelIsWarning)
{
    EXPECT_EQ(Parse({}).options.logLevel, "warning");
}

TEST(CommandLine, FoldersAndNamesAreTakenAsGiven)
{
    // --headless takes no value, so the --data-dir right after it must still be read as a flag.
    const Parsed parsed = Parse({"--headless", "--data-dir", "/tmp/d", "--content", "/opt/c", "--scene", "Sandbox2",
                                 "--screenshot", "s.png", "--log-level", "message"});
    ASSERT_FALSE(parsed.status.has_value()) << parsed.err;
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.dataDir, "/tmp/d");
    EXPECT_EQ(parsed.options.contentDir, "/opt/c");
    EXPECT_EQ(parsed.options.scene, "Sandbox2");
    EXPECT_EQ(parsed.options.screenshot, "s.png");
    EXPECT_EQ(parsed.options.logLevel, "message");
}

} // namespace
