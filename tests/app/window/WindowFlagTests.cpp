// The game's window takes the size --window gives it, and so does its screenshot: the portrait 720 x 1280 on a
// screen large enough for it.

#include "tests/app/AppRun.h"
#include "tests/app/window/VirtualDisplay.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace QuorvaneTests
{
namespace
{

namespace fs = std::filesystem;

// The width and height a PNG's header gives, or 0 x 0 when the file is not a PNG.
std::array<std::uint32_t, 2> PngSize(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size()) || header[1] != 'P' || header[2] != 'N' ||
        header[3] != 'G')
        return {0, 0};
    auto read = [&header](std::size_t at)
    {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    return {read(16), read(20)};
}

TEST(WindowFlagTest, TheWindowAndItsScreenshotTakeTheSizeGiven)
{
    VirtualDisplay display(true, "1400x1400");
    if (!display.skip.empty())
        GTEST_SKIP() << display.skip;
    ASSERT_TRUE(display.problem.empty()) << display.problem;
    const fs::path dir = fs::temp_directory_path() / ("quorvane-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const fs::path shot = dir / "shot.png";
    const fs::path log = dir / "run.log";
    // The GL driver's own allocations are not the game's leaks.
    const std::string command = "DISPLAY=" + display.name + " ASAN_OPTIONS=detect_leaks=0 timeout 120 " +
                                AppRun::Binary.string() + " --scene Sandbox --frames 5 --window 720x1280 --data-dir " +
                                (dir / "data").string() + " --screenshot " + shot.string() + " > " + log.string() +
                                " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << AppRun::ReadText(log);
    const auto size = PngSize(shot);
    EXPECT_EQ(size[0], 720u) << AppRun::ReadText(log);
    EXPECT_EQ(size[1], 1280u);
    fs::remove_all(dir);
}

} // namespace
} // namespace QuorvaneTests
