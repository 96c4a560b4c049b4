#pragma once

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
    std::string logLevel = "message";
};

inline constexpr long MaxFrames = 1'000'000'000;
inline constexpr double MaxSeconds = 1'000'000'000.0;
inline constexpr const char* UsageLine =
    "usage: quorvane [--headless] [--frames N | --seconds S] [--data-dir DIR] [--content DIR] [--scene NAME]\n"
    "                [--screenshot FILE] [--autoplay NAME] [--log-level message|warning|error]";

// Reads the flags into `options`. Returns the exit status when the program is to stop at once: 0 after
// --help (the help on `out`), 2 after a bad flag or value (a short message naming the flag, then the usage
// line, on `err`). Numbers are plain decimals: no sign, hex, octal, exponent, infinity or NaN.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, CommandLine& options, std::ostream& out,
                                    std::ostream& err);

} // namespace Quorvane::App
