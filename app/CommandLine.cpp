/*
 * Turns the program's arguments into a CommandLine, or into an exit status with text on one of the
 * two streams. CLI11 splits the arguments and stores plain texts and the headless flag directly in
 * the options. The numeric flags are first held as text and then go through ReadFrames,
 * ReadSeconds and ReadWindow, which set strict rules of their own. Each reader returns an empty
 * string on success, else the message to show, and writes its results only when the whole value is
 * good.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <ostream>
#include <string_view>
#include <system_error>

namespace Quorvane::App
{

namespace
{
// A value as the user gave it, cut short so that a message stays one line.
std::string Shown(std::string_view text)
{
    // Text of up to 24 characters is shown whole; a longer one keeps its first 24, followed by
    // three dots inside the closing quote.
    constexpr std::size_t longest = 24;
    return "'" + std::string(text.substr(0, longest)) + (text.size() > longest ? "...'" : "'");
}

bool AllDigits(std::string_view text)
{
    // The check for empty text is needed because find_first_not_of finds nothing there either, so
    // '' would otherwise count as a number.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Digits, with at most one point among or after them.
bool IsDecimal(std::string_view text)
{
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return AllDigits(text);
    const std::string_view whole = text.substr(0, point), fraction = text.substr(point + 1);
    // Accepts 10, 10. and .5, but not a lone point, which has digits on neither side. 1.2.3 fails
    // because its fraction, 2.3, still holds a point.
    return (AllDigits(whole) || whole.empty()) && (AllDigits(fraction) || fraction.empty()) &&
           !(whole.empty() && fraction.empty());
}

// Leading zeros are decimal (00012 is 12), never octal.
std::string ReadFrames(std::string_view text, long& frames)
{
    if (!AllDigits(text))
        return "--frames: " + Shown(text) + " is not a whole number of frames (like 600)";
    // Drops leading zeros but keeps the last digit: 00012 becomes 12. For 000 the search finds
    // nothing, so the minimum picks index 2 and a single 0 is left.
    std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
    unsigned long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too big for unsigned long long comes back as an error, and gets the same message as
    // one that is merely above MaxFrames. The comparison is made before the cast to long, so the
    // cast can't lose anything.
    if (error != std::errc() || end != digits.data() + digits.size() ||
        value > static_cast<unsigned long long>(MaxFrames))
        return "--frames: at most " + std::to_string(MaxFrames);
    frames = static_cast<long>(value);
    return {};
}

// "WxH", each side a plain whole number of pixels.
std::string ReadWindow(std::string_view text, int& width, int& height)
{
    const std::size_t x = text.find('x');
    // Without an 'x' the height is empty and the digit check below refuses the text. The split is
    // at the first 'x', so 1280x720x2 leaves 720x2 as the height, which is refused too.
    const std::string_view w = text.substr(0, x),
                           h = x == std::string_view::npos ? std::string_view{} : text.substr(x + 1);
    if (!AllDigits(w) || !AllDigits(h))
        return "--window: " + Shown(text) + " is not a size in pixels (like 1280x720)";
    // Reads one side under the same leading-zero rule as ReadFrames, but refuses 0 as well. It
    // relies on the digit check above: with empty text, size() - 1 would wrap round.
    auto side = [](std::string_view digits, int& value)
    {
        digits = digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
        unsigned long long read = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), read);
        if (error != std::errc() || end != digits.data() + digits.size() || read < 1 ||
            read > static_cast<unsigned long long>(MaxWindowSide))
            return false;
        value = static_cast<int>(read);
        return true;
    };
    // Both sides go into locals first, so a good width with a bad height, as in 800x0, leaves the
    // caller's size untouched.
    int readWidth = 0, readHeight = 0;
    if (!side(w, readWidth) || !side(h, readHeight))
        return "--window: each side from 1 to " + std::to_string(MaxWindowSide) + " pixels";
    width = readWidth;
    height = readHeight;
    return {};
}

std::string ReadSeconds(std::string_view text, double& seconds)
{
    if (!IsDecimal(text))
        return "--seconds: " + Shown(text) + " is not a decimal number of seconds (like 10 or 0.5)";
    double value = 0.0;
    // The fixed format takes no exponent, and from_chars ignores the locale, so the decimal
    // separator is a point on every machine.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range || (error == std::errc() && value > MaxSeconds))
        return "--seconds: at most 1000000000";
    if (error != std::errc() || end != text.data() + text.size())
        return "--seconds: " + Shown(text) + " is not a decimal number of seconds (like 10 or 0.5)";
    seconds = value;
    return {};
}
} // namespace

// On status 2 `options` may already be partly filled: --data-dir is stored during parsing, before
// a bad --frames value is found. Callers should use it only when nothing is returned.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, CommandLine& options, std::ostream& out,
                                    std::ostream& err, const HelpLists& lists)
{
    // Held as text so that the readers below judge exactly what the user typed, rather than CLI11
    // converting it to a number.
    std::string frames, seconds, window;
    CLI::App cli{"Quorvane: a casual 3D settlement-and-raids game"};
    cli.add_flag("--headless", options.headless, "Run without a window, at a fixed frame time, as fast as it can");
    // The option objects belong to `cli`; the pointers are kept to ask, after parsing, whether a
    // flag was given.
    const CLI::Option* framesFlag =
        cli.add_option("--frames", frames, "Stop after this many frames (a whole number, at most 1000000000)")
            ->type_name("N");
    const CLI::Option* secondsFlag =
        cli.add_option("--seconds", seconds,
                       "Stop after this many seconds of game time (a decimal, at most 1000000000); not with --frames")
            ->type_name("S");
    cli.add_option("--data-dir", options.dataDir,
                   "Folder of the preferences store and the game's files (default: $XDG_DATA_HOME/quorvane, "
                   "else ~/.local/share/quorvane)")
        ->type_name("DIR");
    cli.add_option("--content", options.contentDir,
                   "The game's content folder (default: share/quorvane beside the installed executable, else the "
                   "source tree's content/)")
        ->type_name("DIR");
    cli.add_option("--scene", options.scene, "Start this scene instead of the first one")->type_name("NAME");
    const CLI::Option* windowFlag =
        cli.add_option("--window", window,
                       "The window's size in pixels (default 1280x720); headless, the size of the screen the UI lays "
                       "out for. Screenshots have this size")
            ->type_name("WxH");
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the last frame to this file")->type_name("FILE");
    cli.add_option("--autoplay", options.autoplay,
                   "Play the game by itself through this named list of steps, then quit: status 0 when every step "
                   "is done, 1 when one times out")
        ->type_name("NAME");
    cli.add_option("--log-level", options.logLevel,
                   "Lowest level shown: message (everything), warning (the default: warnings, errors and the run's "
                   "last line) or error")
        ->check(CLI::IsMember({"message", "warning", "error"}));

    // Holds the first problem found. Each later check runs only while it is empty, so the user
    // gets one message at a time.
    std::string problem;
    try
    {
        cli.parse(argc, argv);
    }
    catch (const CLI::CallForHelp&)
    {
        // CallForHelp derives from ParseError, so its handler has to stand first; otherwise --help
        // would end as a bad flag with status 2.
        out << cli.help();
        if (lists)
            out << lists(options);
        return 0;
    }
    catch (const CLI::ParseError& e)
    {
        problem = e.what();
    }
    // Given counts, not the text: `--frames ''` is a bad number, not a missing flag.
    if (problem.empty() && framesFlag->count() > 0 && secondsFlag->count() > 0)
        problem = "--frames and --seconds: give one of them, not both";
    if (problem.empty() && framesFlag->count() > 0)
        problem = ReadFrames(frames, options.frames);
    if (problem.empty() && secondsFlag->count() > 0)
        problem = ReadSeconds(seconds, options.seconds);
    if (problem.empty() && windowFlag->count() > 0)
        problem = ReadWindow(window, options.windowWidth, options.windowHeight);
    if (problem.empty())
        return std::nullopt;
    err << "quorvane: " << problem << "\n" << UsageLine << "\n";
    return 2;
}

} // namespace Quorvane::App
