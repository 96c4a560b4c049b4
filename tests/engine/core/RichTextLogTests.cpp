/*
 * Checks how rich-text tags are stripped, turned into terminal escape codes or split into styled
 * runs, and what logging does with them. One table of cases feeds the parser test and both log
 * tests, so a new row is checked in each of those forms. The captured log has to keep the tags,
 * while the console sink converts them as it writes. The console test changes the colour mode of a
 * sink that is shared through spdlog's registry, so it must put the mode back.
 */
#include "engine/core/Log.h"
#include "engine/core/RichText.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace
{

struct TagCase
{
    const char* what;
    std::string logged;
    std::string stripped;
    std::string ansi;
};

const std::vector<TagCase>& TagCases()
{
    // Each change of style starts with code 0 and then restates the whole style, so in the nested
    // case c is given 255;0;0 again after the blue b. Codes appear only where text follows: the
    // two closing tags before z give a single reset. An opening tag that cannot be parsed stays as
    // text, but a closing tag with nothing open is dropped, so the bad size keeps its first tag
    // and loses its last.
    static const std::vector<TagCase> cases{
        {"plain text", "Ran 3 frames", "Ran 3 frames", "Ran 3 frames"},
        {"colour around bold", "<color=green><b>Pexilo Initialized Successfully!</b></color>",
         "Pexilo Initialized Successfully!", "\x1b[0;1;38;2;0;255;0mPexilo Initialized Successfully!\x1b[0m"},
        {"quoted colour", "<color=\"red\">Failed</color> at once", "Failed at once",
         "\x1b[0;38;2;255;0;0mFailed\x1b[0m at once"},
        {"html colour with alpha", "<color=#FF000080>half</color>", "half", "\x1b[0;38;2;255;0;0mhalf\x1b[0m"},
        {"nested colours", "<color=red>a<color=#0000FF>b</color>c</color>d", "abcd",
         "\x1b[0;38;2;255;0;0ma\x1b[0;38;2;0;0;255mb\x1b[0;38;2;255;0;0mc\x1b[0md"},
        {"bold in italic", "<i>x<b>y</b></i>z", "xyz", "\x1b[0;3mx\x1b[0;1;3my\x1b[0mz"},
        {"names in any case", "<B>x</B>", "x", "\x1b[0;1mx\x1b[0m"},
        {"sizes only go", "<size=40>Big</size> <size=50%>small</size>", "Big small", "Big small"},
        {"unknown tags stay", "<wave>hi</wave>", "<wave>hi</wave>", "<wave>hi</wave>"},
        {"a bad colour stays", "<color=nothing>x", "<color=nothing>x", "<color=nothing>x"},
        {"a bad size stays", "<size=big>y</size>", "<size=big>y", "<size=big>y"},
        {"unclosed tag styles to the end", "<b>bold to the end", "bold to the end", "\x1b[0;1mbold to the end\x1b[0m"},
        {"no closing bracket", "<b bold", "<b bold", "<b bold"},
        {"< in plain text", "a < b and c > d, 1<2", "a < b and c > d, 1<2", "a < b and c > d, 1<2"},
        {"a bracket before a tag", "<<b>x</b>", "<x", "<\x1b[0;1mx\x1b[0m"},
        {"closing tags with nothing open", "</b>x</color></i>", "x", "x"},
        {"empty brackets", "<>", "<>", "<>"},
    };
    return cases;
}

TEST(RichText, TagsAreTakenOutOrTurnedIntoTerminalStyles)
{
    for (const TagCase& c : TagCases())
    {
        SCOPED_TRACE(c.what);
        std::string stripped, ansi;
        RichText::AppendStripped(c.logged, stripped);
        RichText::AppendAnsi(c.logged, ansi);
        EXPECT_EQ(stripped, c.stripped);
        EXPECT_EQ(ansi, c.ansi);

        std::string shown;
        std::vector<RichText::Run> runs;
        RichText::Split(c.logged, shown, runs);
        EXPECT_EQ(shown, c.stripped);
        // Holds where the next run has to begin. A gap or an overlap fails the begin check, and
        // text left over at the end fails the comparison with the shown size.
        std::size_t covered = 0;
        for (const RichText::Run& run : runs)
        {
            EXPECT_EQ(run.begin, covered) << "runs follow each other";
            EXPECT_GT(run.length, 0u);
            covered += run.length;
        }
        EXPECT_EQ(covered, shown.size());
    }
}

TEST(RichText, RunsCarryTheStyleOfTheirTags)
{
    std::string shown;
    std::vector<RichText::Run> runs;
    RichText::Split("<color=cyan><b>FIRST</b> GAME</color> LAUNCH", shown, runs);
    EXPECT_EQ(shown, "FIRST GAME LAUNCH");
    // The runs are FIRST at 0 with length 5, GAME with its leading space at 5 with length 5, and
    // LAUNCH with its space at 10 with length 7.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].colored && runs[0].bold);
    EXPECT_EQ(runs[0].color, Color::Cyan());
    EXPECT_TRUE(runs[1].colored && !runs[1].bold);
    EXPECT_EQ(shown.substr(runs[1].begin, runs[1].length), " GAME");
    EXPECT_FALSE(runs[2].colored || runs[2].bold || runs[2].italic);
}

TEST(RichText, ColoursNestNoDeeperThanTheLimit)
{
    std::string text;
    // Four tags more than the limit are opened and as many closed. The extra ones must still
    // vanish from the text, and y must come out unstyled.
    for (std::size_t i = 0; i < RichText::MaxNesting + 4; ++i)
        text += "<color=red>";
    text += "x";
    for (std::size_t i = 0; i < RichText::MaxNesting + 4; ++i)
        text += "</color>";
    text += "y";
    std::string ansi;
    RichText::AppendAnsi(text, ansi);
    // A single code comes before x because no text stands between the opening tags.
    EXPECT_EQ(ansi, "\x1b[0;38;2;255;0;0mx\x1b[0my");
}

// Tests and sinks that keep entries keep them as logged.
TEST(RichTextLog, TheCapturedLogKeepsTheTagsByteForByte)
{
    engine::testing::TestEngine t;
    for (const TagCase& c : TagCases())
        Log::Warning(c.logged);
    std::vector<std::string> logged;
    for (const TagCase& c : TagCases())
        logged.push_back(c.logged);
    // Comparing whole lists also proves the order and that no other warning was logged.
    EXPECT_EQ(t.Messages(LogLevel::Warning), logged);
}

// Captures what one write sends to standard error. GoogleTest allows one capture at a time, so
// each must be fetched before the next begins.
std::string WrittenToStandardError(ConsoleLogSink& sink, std::string_view message)
{
    ::testing::internal::CaptureStderr();
    sink.Write(LogLevel::Error, message, nullptr);
    return ::testing::internal::GetCapturedStderr();
}

// The console's spdlog sink, whose colour mode stands for the terminal (always), a pipe (never) or the judgement
// it makes of standard error itself (automatic).
class ConsoleColours
{
public:
    ConsoleColours()
    {
        ConsoleLogSink made; // makes the console's logger
        auto logger = spdlog::get("quorvane");
        // The cast gives null if the first sink is of another type, so Found has to be checked
        // before Set, which uses the pointer unchecked. The pointer does not own the sink; the
        // registered logger keeps it alive.
        if (logger && !logger->sinks().empty())
            _sink = dynamic_cast<spdlog::sinks::stderr_color_sink_mt*>(logger->sinks().front().get());
    }
    ~ConsoleColours()
    {
        // The sink outlives this object, so a forced mode would leak into later tests. Doing this
        // in the destructor covers an early return from a failed assertion too.
        if (_sink)
            _sink->set_color_mode(spdlog::color_mode::automatic);
    }
    bool Found() const { return _sink != nullptr; }
    void Set(spdlog::color_mode mode) { _sink->set_color_mode(mode); }

private:
    spdlog::sinks::stderr_color_sink_mt* _sink = nullptr;
};

TEST(RichTextLog, TheConsoleShowsTagsAsTerminalStylesOrTakesThemOut)
{
    ConsoleColours colours;
    ASSERT_TRUE(colours.Found());
    ConsoleLogSink sink;
    // In automatic mode spdlog judges the stream when the mode is set, not at each write. If
    // standard error is a terminal, the later capture would not turn the colours off, so the check
    // is skipped.
    if (!isatty(STDERR_FILENO))
    {
        const std::string piped = WrittenToStandardError(sink, "<b>bold</b>");
        EXPECT_NE(piped.find("] bold\n"), std::string::npos) << "a pipe or a file gets no escape codes: " << piped;
    }
    for (const TagCase& c : TagCases())
    {
        SCOPED_TRACE(c.what);
        colours.Set(spdlog::color_mode::never);
        const std::string piped = WrittenToStandardError(sink, c.logged);
        // The bracket ends the line's prefix and the newline ends the message, so nothing extra
        // can stand on either side of the expected text.
        EXPECT_NE(piped.find("] " + c.stripped + "\n"), std::string::npos) << piped;
        EXPECT_EQ(piped.find('\x1b'), std::string::npos) << piped;
        colours.Set(spdlog::color_mode::always);
        const std::string terminal = WrittenToStandardError(sink, c.logged);
        EXPECT_NE(terminal.find("] " + c.ansi + "\n"), std::string::npos) << terminal;
    }
}

} // namespace
