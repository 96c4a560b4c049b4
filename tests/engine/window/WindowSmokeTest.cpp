#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <stb_image.h>
#include <string>
#include <unistd.h>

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

// A screenshot of the game run under a virtual X server; `skip` says why none was taken.
struct Screenshot
{
    int w = 0, h = 0;
    unsigned char* data = nullptr;
    std::string skip;
    std::filesystem::path dir;

    ~Screenshot()
    {
        if (data)
            stbi_image_free(data);
        if (!dir.empty())
            std::filesystem::remove_all(dir);
    }
    // Top-left origin, as the file stores it.
    Pixel At(int x, int y) const
    {
        const unsigned char* p = data + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 3;
        return Pixel{p[0], p[1], p[2]};
    }
};

bool Near(Pixel a, Pixel b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Runs the game with `arguments` and loads its screenshot (1280 x 720).
void TakeScreenshot(const std::string& arguments, Screenshot& shot)
{
    if (!OnPath("xvfb-run") || !OnPath("Xvfb"))
    {
        shot.skip = "xvfb-run or Xvfb is not installed: the window is not tried";
        return;
    }
    const std::filesystem::path binary = QUORVANE_BINARY_DIR "/app/quorvane";
    if (!std::filesystem::exists(binary))
    {
        shot.skip = "the quorvane executable is not built at " + binary.string();
        return;
    }

    char dirTemplate[] = "/tmp/quorvane-window-XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    shot.dir = dirTemplate;
    const std::filesystem::path file = shot.dir / "shot.png";
    const std::filesystem::path log = shot.dir / "run.log";
    // The GL driver and D-Bus keep memory SDL can't hand back; leak checks of those libraries are off here.
    // xvfb-run -a starts looking at display 99; programs started at the same moment would race for it, so
    // this one starts its search elsewhere.
    const std::string display = std::to_string(200 + getpid() % 700);
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " + display +
                                " -s '-screen 0 1280x1024x24' '" + binary.string() + "' --data-dir '" +
                                (shot.dir / "data").string() + "' " + arguments + " --screenshot '" + file.string() +
                                "' > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream logFile(log);
    const std::string output((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << output;
    ASSERT_TRUE(std::filesystem::exists(file)) << output;

    int channels = 0;
    shot.data = stbi_load(file.string().c_str(), &shot.w, &shot.h, &channels, 3);
    ASSERT_NE(shot.data, nullptr);
    ASSERT_EQ(shot.w, 1280);
    ASSERT_EQ(shot.h, 720);
}

// 60 frames of the render sandbox: a real picture of the world with the UI panel in its corner.
TEST(WindowSmoke, TheSandboxScreenshotShowsTheWorldAndThePanel)
{
    Screenshot shot;
    TakeScreenshot("--scene RenderSandbox --frames 60", shot);
    if (!shot.skip.empty())
        GTEST_SKIP() << shot.skip;
    ASSERT_NE(shot.data, nullptr);
    const int w = shot.w, h = shot.h;
    auto at = [&](int x, int y) { return shot.At(x, y); };
    auto near = Near;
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
}

// The game's own first scene from content, after 60 frames: the sandbox world and its panel.
TEST(WindowSmoke, TheFirstSceneShowsTheWorldAndThePanel)
{
    Screenshot shot;
    TakeScreenshot("--frames 60", shot);
    if (!shot.skip.empty())
        GTEST_SKIP() << shot.skip;
    ASSERT_NE(shot.data, nullptr);

    // The panel: 420 x 150 from (24, 24), dark blue (0.12, 0.14, 0.22) nearly opaque, below its text.
    const Pixel panel{31, 36, 56};
    int panelPixels = 0, panelSamples = 0;
    for (int y = 150; y < 170; y += 2)
        for (int x = 30; x < 430; x += 4)
        {
            ++panelSamples;
            panelPixels += Near(shot.At(x, y), panel, 16) ? 1 : 0;
        }
    EXPECT_GT(panelPixels, panelSamples * 9 / 10) << "the panel is in the top-left corner";
    EXPECT_FALSE(Near(shot.At(460, 100), panel, 16)) << "and ends where it should";
    int bright = 0;
    for (int y = 36; y < 80; ++y)
        for (int x = 40; x < 260; ++x)
        {
            const Pixel p = shot.At(x, y);
            bright += (p.r > 200 && p.g > 200 && p.b > 200) ? 1 : 0;
        }
    EXPECT_GT(bright, 200) << "the title's white glyphs";

    const Pixel sky = shot.At(640, 20), ground = shot.At(640, 680), hero = shot.At(640, 510);
    EXPECT_GT(sky.b, sky.r) << "a blue sky";
    EXPECT_GT(ground.g, ground.r) << "green ground";
    EXPECT_GT(ground.g, ground.b);
    EXPECT_GT(hero.r, hero.g + 80) << "the red hero in the middle";
}

// A scene whose hero starts in the exit: 0.9 s in, the change to the next scene is behind the overlay, which
// has covered the screen and shows the load's progress bar.
TEST(WindowSmoke, TheSceneChangeShowsTheOverlayAndItsProgressBar)
{
    Screenshot shot;
    TakeScreenshot("--scene SandboxFade --seconds 0.9", shot);
    if (!shot.skip.empty())
        GTEST_SKIP() << shot.skip;
    ASSERT_NE(shot.data, nullptr);

    // The dark brown cover (0.16, 0.11, 0.07) over what was sky.
    const Pixel sky = shot.At(640, 20);
    EXPECT_GT(sky.r, sky.b) << "no blue sky: the overlay covers it";
    EXPECT_LT(sky.r, 90);
    // The bar: its frame (0.45, 0.3, 0.15) from x 320 to 960 at y 420..460, the golden fill from its left.
    const Pixel fill = shot.At(340, 440), frame = shot.At(640, 423);
    EXPECT_GT(fill.r, 180) << "the golden fill";
    EXPECT_GT(fill.g, 120);
    EXPECT_LT(fill.b, 100);
    EXPECT_TRUE(Near(frame, Pixel{115, 77, 38}, 30)) << "the bar's frame";
    int bright = 0;
    for (int y = 295; y < 345; ++y)
        for (int x = 460; x < 820; ++x)
        {
            const Pixel p = shot.At(x, y);
            bright += (p.r > 180 && p.g > 160) ? 1 : 0;
        }
    EXPECT_GT(bright, 200) << "the title's glyphs";
}

} // namespace
