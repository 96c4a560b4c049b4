#include <stb_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace
{

bool OnPath(const char* program)
{
    const std::string command = std::string("command -v ") + program + " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

struct Pixel
{
    int r, g, b;
};

// Runs the game under a virtual X server for 60 frames of the render sandbox and checks its screenshot: a real
// picture of the world with the UI panel in its corner.
TEST(WindowSmoke, TheSandboxScreenshotShowsTheWorldAndThePanel)
{
    if (!OnPath("xvfb-run") || !OnPath("Xvfb"))
        GTEST_SKIP() << "xvfb-run or Xvfb is not installed: the window is not tried";
    const std::filesystem::path binary = QUORVANE_BINARY_DIR "/app/quorvane";
    if (!std::filesystem::exists(binary))
        GTEST_SKIP() << "the quorvane executable is not built at " << binary;

    char dirTemplate[] = "/tmp/quorvane-window-XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    const std::filesystem::path dir = dirTemplate;
    const std::filesystem::path shot = dir / "shot.png";
    const std::filesystem::path log = dir / "run.log";
    // The GL driver and D-Bus keep memory SDL can't hand back; leak checks of those libraries are off here.
    // xvfb-run -a starts looking at display 99; programs started at the same moment would race for it, so
    // this one starts its search elsewhere.
    const std::string display = std::to_string(200 + getpid() % 700);
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " + display +
                                " -s '-screen 0 1280x1024x24' '" +
                                binary.string() + "' --scene RenderSandbox --frames 60 --screenshot '" + shot.string() +
                                "' > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream logFile(log);
    const std::string output((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << output;
    ASSERT_TRUE(std::filesystem::exists(shot)) << output;

    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(shot.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    // Top-left origin, as the file stores it.
    auto at = [&](int x, int y) {
        const unsigned char* p = data + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 3;
        return Pixel{p[0], p[1], p[2]};
    };
    auto near = [](Pixel a, Pixel b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    };

    // Not blank: many colours across the picture.
    std::set<int> colours;
    for (int y = 0; y < h; y += 8)
        for (int x = 0; x < w; x += 8)
        {
            const Pixel p = at(x, y);
            colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
        }
    EXPECT_GT(colours.size(), 40u);

    // The panel: 380 x 150 from (24, 24), in its dark blue (0.12, 0.14, 0.22), below its last line of text.
    const Pixel panel{31, 36, 56};
    int panelPixels = 0, panelSamples = 0;
    for (int y = 150; y < 170; y += 2)
        for (int x = 30; x < 400; x += 4)
        {
            ++panelSamples;
            panelPixels += near(at(x, y), panel, 6) ? 1 : 0;
        }
    EXPECT_GT(panelPixels, panelSamples * 9 / 10) << "the panel is in the top-left corner";
    EXPECT_FALSE(near(at(420, 100), panel, 6)) << "and ends where it should";

    // Its title is drawn: bright pixels inside the panel's top rows.
    int bright = 0;
    for (int y = 36; y < 80; ++y)
        for (int x = 40; x < 260; ++x)
        {
            const Pixel p = at(x, y);
            bright += (p.r > 200 && p.g > 200 && p.b > 200) ? 1 : 0;
        }
    EXPECT_GT(bright, 200) << "the title's white glyphs";

    // The world: sky at the top middle, lit ground below, neither the panel's colour.
    const Pixel sky = at(640, 20), ground = at(640, 650);
    EXPECT_GT(sky.b, sky.r) << "a blue sky";
    EXPECT_GT(ground.g, ground.r) << "green ground";
    EXPECT_GT(ground.g, ground.b);
    EXPECT_FALSE(near(ground, panel, 20));

    stbi_image_free(data);
    std::filesystem::remove_all(dir);
}

} // namespace
