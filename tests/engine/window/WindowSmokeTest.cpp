#include "engine/prefs/SqlitePrefsBackend.h"
#include "tests/app/window/VirtualDisplay.h"
#include "tests/support/MainCityOpeningDone.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <poll.h>
#include <set>
#include <stb_image.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using QuorvaneTests::VirtualDisplay;

// Each test runs its game this many times in a row on one X server, which resets between the runs as its last
// client leaves: a start that races the reset shows here.
constexpr int Runs = 3;

struct Pixel
{
    int r, g, b;
};

// A screenshot of the game run on a virtual X server.
struct Screenshot
{
    int w = 0, h = 0;
    unsigned char* data = nullptr;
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

const std::filesystem::path Binary = QUORVANE_BINARY_DIR "/app/quorvane";

struct GameRun
{
    int status = -1;
    std::string output;
};

// Runs the game on `display` with `arguments`, its data in `dir`.
GameRun RunGame(const std::string& display, const std::filesystem::path& dir, const std::string& arguments)
{
    const std::filesystem::path log = dir / "run.log";
    // The GL driver and D-Bus keep memory SDL can't hand back; leak checks of those libraries are off here.
    const std::string command = "DISPLAY=" + display + " ASAN_OPTIONS=detect_leaks=0 '" + Binary.string() +
                                "' --log-level message --data-dir '" + (dir / "data").string() + "' " + arguments +
                                " > '" + log.string() + "' 2>&1";
    GameRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream logFile(log);
    run.output.assign(std::istreambuf_iterator<char>(logFile), std::istreambuf_iterator<char>());
    return run;
}

std::filesystem::path TemporaryFolder()
{
    char dirTemplate[] = "/tmp/quorvane-window-XXXXXX";
    EXPECT_NE(mkdtemp(dirTemplate), nullptr);
    return dirTemplate;
}

class WindowSmoke : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!display.skip.empty())
            GTEST_SKIP() << display.skip;
        if (!std::filesystem::exists(Binary))
            GTEST_SKIP() << "the quorvane executable is not built at " << Binary.string();
        ASSERT_FALSE(display.name.empty()) << display.problem;
    }

    // Runs the game with `arguments` and loads its screenshot (1280 x 720).
    void TakeScreenshot(const std::string& arguments, Screenshot& shot)
    {
        shot.dir = TemporaryFolder();
        if (pastTheOpening)
        {
            std::filesystem::create_directories(shot.dir / "data");
            engine::SqlitePrefsBackend store((shot.dir / "data" / "prefs.sqlite").string());
            QuorvaneTests::SeedTheMainCityOpeningDone(store);
        }
        const std::filesystem::path file = shot.dir / "shot.png";
        const GameRun run = RunGame(display.name, shot.dir, arguments + " --screenshot '" + file.string() + "'");
        ASSERT_EQ(run.status, 0) << run.output;
        ASSERT_EQ(run.output.find("No window"), std::string::npos) << run.output;
        ASSERT_TRUE(std::filesystem::exists(file)) << run.output;

        int channels = 0;
        shot.data = stbi_load(file.string().c_str(), &shot.w, &shot.h, &channels, 3);
        ASSERT_NE(shot.data, nullptr);
        ASSERT_EQ(shot.w, 1280);
        ASSERT_EQ(shot.h, 720);
    }

    // Runs the game `Runs` times in a row on this test's display and checks each screenshot.
    void EachRun(const std::string& arguments, void (*check)(const Screenshot&))
    {
        for (int run = 0; run < Runs; ++run)
        {
            SCOPED_TRACE("run " + std::to_string(run + 1) + " of " + std::to_string(Runs));
            Screenshot shot;
            ASSERT_NO_FATAL_FAILURE(TakeScreenshot(arguments, shot));
            check(shot);
        }
    }

    VirtualDisplay display{true};
    // The data folder of each run holds what the intro and the city's opening leave behind.
    bool pastTheOpening = false;
};

// 60 frames of the render sandbox: a real picture of the world with the UI panel in its corner.
void CheckSandboxShot(const Screenshot& shot)
{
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

// A blue sky, green ground and the hero's brown hair at those three pixels.
void ExpectSkyGroundAndHero(const Pixel& sky, const Pixel& ground, const Pixel& hair)
{
    EXPECT_GT(sky.b, sky.r) << "a blue sky";
    EXPECT_GT(ground.g, ground.r) << "green ground";
    EXPECT_GT(ground.g, ground.b);
    EXPECT_GT(hair.r, hair.g + 30) << "the hero in the middle, his brown hair";
    EXPECT_GT(hair.g, hair.b);
}

// The sandbox scene from content, after 60 frames: the sandbox world and its panel.
void CheckFirstSceneShot(const Screenshot& shot)
{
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

    ExpectSkyGroundAndHero(shot.At(640, 20), shot.At(640, 680), shot.At(640, 450));
}

// The game's start past its opening, 8 s in: the boot has faded into the main city (no overlay over the sky), the hero
// in the middle of the view.
void CheckCityShot(const Screenshot& shot)
{
    ExpectSkyGroundAndHero(shot.At(40, 40), shot.At(200, 250), shot.At(640, 372));
}

// A scene whose hero starts in the exit: 0.9 s in, the change to the next scene is behind the overlay, which
// has covered the screen and shows the load's progress bar.
void CheckSceneChangeShot(const Screenshot& shot)
{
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

// Where pixels of one colour lie within a rectangle of the screenshot.
struct ColourSpread
{
    int count = 0;
    int minY = 1 << 30;
    int maxY = -1;
};

template <class IsColour> ColourSpread Spread(const Screenshot& shot, int x0, int y0, int x1, int y1, IsColour isColour)
{
    ColourSpread spread;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (isColour(shot.At(x, y)))
            {
                ++spread.count;
                spread.minY = std::min(spread.minY, y);
                spread.maxY = std::max(spread.maxY, y);
            }
    return spread;
}

// The looks' colours, lit: the hero's gold cloth, the placed worker's blue, the created worker's red (none of them
// the sky's, the grass's or the skin's).
bool Gold(Pixel p)
{
    return p.r > 150 && p.g > 110 && p.r > p.g && p.b * 3 < p.g;
}
bool Blue(Pixel p)
{
    return p.b > 110 && p.r < 110 && p.b > p.r + 70 && p.b > p.g + 50;
}
bool Red(Pixel p)
{
    return p.r > 100 && p.r * 2 > p.g * 5 && p.r * 2 > p.b * 5;
}
// The axe's cyan head.
bool Cyan(Pixel p)
{
    return p.g > 150 && p.b > 150 && p.r < 110;
}

// The input canvas's joystick: the knob's light cream and the ring's white veil over the grass.
bool Knob(Pixel p)
{
    return p.r > 225 && p.g > 215 && p.b > 165 && p.b < 210;
}
bool Ring(Pixel p)
{
    return p.r > 140 && p.r < 180 && p.g > 190 && p.g < 220 && p.b > 125 && p.b < 165;
}

// The characters sandbox after 4 s of game time, seen from above at a yaw of 45 degrees: the joystick's ring (240 x 240
// pixels, centred 230 and 200 up from the bottom-left corner) and its knob (100 x 100) at rest in its middle; the
// hero right on the stone path; the created worker knocked back to the rock by the hitter's blows and lying there;
// the placed worker gone from its spawn (the middle above the rock) on its patrol, the axe in its hand.
void CheckCharactersShot(const Screenshot& shot)
{
    const int knobArea = 90 * 90;
    EXPECT_GT(Spread(shot, 185, 475, 275, 565, Knob).count, knobArea * 9 / 10) << "the knob in the ring's middle";
    // Hardly anywhere else in the left part of its ring: the knob is drawn its size (a knob 10 pixels off would put
    // a thousand there). Not checked over the grass or the ring's right, and a few pixels allowed: the characters'
    // skin is of the knob's cream, and where the patrol has got to after 4 s depends a little on how long the
    // machine's frames were.
    EXPECT_LT(Spread(shot, 115, 405, 175, 635, Knob).count + Spread(shot, 180, 405, 280, 465, Knob).count +
                  Spread(shot, 180, 575, 280, 635, Knob).count,
              200)
        << "not in the ring around it";
    // Its left part: the patrol may take the worker behind the right of the ring.
    const int ringBand = Spread(shot, 115, 405, 300, 460, Ring).count + Spread(shot, 115, 580, 300, 635, Ring).count;
    EXPECT_GT(ringBand, 2 * 185 * 55 * 9 / 10) << "the ring above and below the knob";
    EXPECT_EQ(Spread(shot, 360, 400, 700, 720, Ring).count, 0) << "the ring ends at its edge";

    const ColourSpread hero = Spread(shot, 1080, 260, 1280, 460, Gold);
    EXPECT_GT(hero.count, 150) << "the hero's gold on the stone path";
    EXPECT_EQ(Spread(shot, 0, 0, 1000, 720, Gold).count, 0) << "and nowhere left of it";

    EXPECT_EQ(Spread(shot, 480, 150, 640, 340, Blue).count, 0) << "the placed worker has left its spawn";
    const ColourSpread worker = Spread(shot, 0, 0, 1280, 720, Blue);
    EXPECT_GT(worker.count, 300) << "and is on its way";
    EXPECT_EQ(Spread(shot, 480, 150, 700, 340, Cyan).count, 0) << "and so has the axe in its hand";

    const ColourSpread killed = Spread(shot, 440, 240, 660, 420, Red);
    EXPECT_GT(killed.count, 300) << "the killed worker's red by the rock";
    EXPECT_GT(killed.minY, 280) << "low: it lies";
    EXPECT_EQ(Spread(shot, 0, 0, 420, 720, Red).count + Spread(shot, 700, 0, 1280, 720, Red).count, 0)
        << "and nowhere else";
}

TEST_F(WindowSmoke, TheSandboxScreenshotShowsTheWorldAndThePanel)
{
    EachRun("--scene RenderSandbox --frames 60", CheckSandboxShot);
}

TEST_F(WindowSmoke, TheSandboxSceneShowsTheWorldAndThePanel)
{
    EachRun("--scene Sandbox --frames 60", CheckFirstSceneShot);
}

// A player who has played the intro and the city's opening: the boot sends him straight into the city.
TEST_F(WindowSmoke, TheGameStartsInTheCityOnceTheBootsFadeHasGone)
{
    pastTheOpening = true;
    EachRun("--seconds 8", CheckCityShot);
}

TEST_F(WindowSmoke, TheSceneChangeShowsTheOverlayAndItsProgressBar)
{
    EachRun("--scene SandboxFade --seconds 0.9", CheckSceneChangeShot);
}

TEST_F(WindowSmoke, TheCharactersSandboxShowsEachLookInItsPlaceAndTheKilledWorkerLying)
{
    // Game time, not frames: a loaded machine draws fewer, longer frames, and 240 of them took the patrol round and
    // back past its spawn.
    EachRun("--scene CharactersSandbox --seconds 4", CheckCharactersShot);
}

// SIGTERM to a game with its window: it quits as closing the window does, with status 0.
TEST_F(WindowSmoke, SigtermQuitsTheWindowedGameWithStatusZero)
{
    const std::filesystem::path dir = TemporaryFolder();
    const std::filesystem::path log = dir / "run.log";
    const pid_t pid = fork();
    if (pid == 0)
    {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        setenv("DISPLAY", display.name.c_str(), 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const std::string data = (dir / "data").string();
        execl(Binary.c_str(), "quorvane", "--log-level", "message", "--data-dir", data.c_str(), "--seconds", "100000",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    auto output = [&]
    {
        std::ifstream in(log);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // Its first frames are drawn once the UI is up; then the signal.
    bool started = false;
    for (int i = 0; i < 1200 && !started; ++i)
    {
        started = output().find("BindAllEnd") != std::string::npos;
        if (!started)
            usleep(50'000);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string text = output();
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(started) << text;
    EXPECT_NE(text.find("OpenGL"), std::string::npos) << "a window was open: " << text;
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    EXPECT_NE(text.find("Quitting on SIGTERM"), std::string::npos) << text;
}

// A display without OpenGL: the window asked for can't be made, and the game says why and stops with status 1
// rather than run unseen.
TEST(WindowSmokeWithoutGl, AWindowThatCantBeMadeStopsTheGameWithItsReason)
{
    VirtualDisplay display(false);
    if (!display.skip.empty())
        GTEST_SKIP() << display.skip;
    if (!std::filesystem::exists(Binary))
        GTEST_SKIP() << "the quorvane executable is not built at " << Binary.string();
    ASSERT_FALSE(display.name.empty()) << display.problem;
    const std::filesystem::path dir = TemporaryFolder();
    const GameRun run = RunGame(display.name, dir, "--frames 3");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("quorvane: no window although there is a display: "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Ran 3 frames"), std::string::npos) << run.output;
}

} // namespace
