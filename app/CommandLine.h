#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace Quorvane::App
{

// What the command line asks for. Empty texts and -1 limits mean "not given".
struct CommandLine
{
    bool headless = false;
    long frames = -1;      // [Limit: 0 .. MaxFrames]
    double seconds = -1.0; // game time. [Limit: 0 .. MaxSeconds] [Units: s]
    std::string dataDir;
    std::string contentDir;
    std::string scene;
    std::string screenshot;
    // A named autoplay to play the game with; it ends the run itself (so headless runs have no default limit).
    std::string autoplay;
    // Warnings, errors and the run's last line by default; "message" shows everything.
    std::string logLevel = "warning";
    // The window's size and, headless, the screen the UI lays out for. [Units: px] [Limit: 1 .. MaxWindowSide]
    int windowWidth = 1280;
    int windowHeight = 720;
};

inline constexpr long MaxFrames = 1'000'000'000;
inline constexpr double MaxSeconds = 1'000'000'000.0;
inline constexpr int MaxWindowSide = 16384;
inline constexpr const char* UsageLine =
    "usage: quorvane [--headless] [--frames N | --seconds S] [--data-dir DIR] [--content DIR] [--scene NAME]\n"
    "                [--window WxH] [--screenshot FILE] [--autoplay NAME] [--log-level message|warning|error]";

// What --help lists after the flags (the scenes and the autoplays), from the flags read so far (--content).
using HelpLists = std::function<std::string(const CommandLine& options)>;

// Reads the flags into `options`. Returns the exit status when the program is to stop at once: 0 after
// --help (the help and then `lists` on `out`), 2 after a bad flag or value (a short message naming the flag,
// then the usage line, on `err`). Numbers are plain decimals: no sign, hex, octal, exponent, infinity or NaN;
// an empty one is a bad value too. --frames and --seconds are one or the other. --window is two such whole
// numbers joined by an 'x' (1280x720).
std::optional<int> ParseCommandLine(int argc, const char* const* argv, CommandLine& options, std::ostream& out,
                                    std::ostream& err, const HelpLists& lists = {});

} // namespace Quorvane::App
