/*
 * Starts the built executable as a child process and judges it from outside: by exit status, by
 * log text and by the store it leaves. Game handles the fork, the captured output and the wait;
 * RunTest adds a temporary folder per test and a blocking Run. Tests that need broken content edit
 * a copy of it, and the last one installs the game and cuts its link to the source tree. Messages
 * are matched word for word, so rewording one in the game means changing it here too.
 */
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "tests/app/AppRun.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// The executable run as a player would run it: statuses, messages, signals, the store it leaves, and the
// installed game.
namespace
{

namespace fs = std::filesystem;

using QuorvaneTests::AppRun::Binary;

using QuorvaneTests::AppRun::ReadText;

// A started game, its output in a file.
class Game
{
public:
    // The parent returns at once while the game runs on; a failure to start shows up only later,
    // through Wait.
    Game(const fs::path& binary, const std::vector<std::string>& arguments, const fs::path& log) : _log(log)
    {
        _pid = fork();
        if (_pid == 0)
        {
            // O_TRUNC empties a log left by an earlier run of the same test, so old text can't
            // satisfy a later check.
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // Both streams share one open file and so one write position; neither overwrites the
            // other.
            dup2(out, 1);
            dup2(out, 2);
            std::vector<char*> argv;
            std::string program = binary.string();
            argv.push_back(program.data());
            // execv wants pointers to writable characters, hence the copies. They are complete
            // before any pointer is taken, so none of them moves afterwards.
            std::vector<std::string> copies = arguments;
            for (std::string& argument : copies)
                argv.push_back(argument.data());
            // execv gets no count and reads up to this null pointer.
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            // Reached only when execv fails. _exit leaves out the exit handlers and buffered
            // output inherited from the test process; Wait then returns 127, a status none of the
            // tests accepts.
            _exit(127);
        }
    }
    // A failed ASSERT leaves a test before its Wait, and the game would otherwise outlive it.
    // SIGKILL can't be caught, so the Wait after it ends soon.
    ~Game()
    {
        if (_pid > 0 && !_done)
        {
            kill(_pid, SIGKILL);
            Wait();
        }
    }

    // Waits up to a minute for the log to hold `text`.
    bool WaitForOutput(const std::string& text) const
    {
        // 1200 rounds of 50 ms make the minute. The whole log is read again each round, so text
        // that arrives in two writes is still found.
        for (int i = 0; i < 1200; ++i)
        {
            if (ReadText(_log).find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    void Signal(int signal) const { kill(_pid, signal); }
    // The exit status, or -1 when the game ended by a signal or did not end within two minutes.
    int Wait()
    {
        int status = 0;
        // 2400 rounds of 50 ms make the two minutes. WNOHANG lets waitpid return 0 while the game
        // still runs, so a hanging game can't hang the test.
        for (int i = 0; i < 2400; ++i)
        {
            if (waitpid(_pid, &status, WNOHANG) == _pid)
            {
                // Once the process is reaped, the system may give its id to another one, so the
                // destructor must not signal it any more.
                _done = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(_pid, SIGKILL);
        waitpid(_pid, &status, 0);
        _done = true;
        return -1;
    }
    std::string Output() const { return ReadText(_log); }

private:
    pid_t _pid = -1;
    // True once the process has been reaped, by either way out of Wait.
    bool _done = false;
    fs::path _log;
};

class RunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip returns from SetUp before `dir` is set, which is why TearDown checks for an empty
        // path.
        if (!fs::exists(Binary))
            GTEST_SKIP() << "the quorvane executable is not built at " << Binary.string();
        // mkdtemp writes the generated name over the X's, so this has to be a writable array.
        char folder[] = "/tmp/quorvane-run-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        dir = folder;
    }
    void TearDown() override
    {
        if (!dir.empty())
            fs::remove_all(dir);
    }

    // Runs to the end; the status, the output in `output`.
    int Run(const std::vector<std::string>& arguments, const fs::path& binary = Binary)
    {
        // Each Run of a test uses the same log file, so `output` holds the latest run only and
        // must be checked before the next.
        Game game(binary, arguments, dir / "run.log");
        const int status = game.Wait();
        output = game.Output();
        return status;
    }

    // A copy of the game's content whose project services prefab (Boot/ProjectServices) `edit` changed: it is
    // shown each component and tells whether it changed it. Empty unless exactly one changed.
    fs::path ContentWithProjectServices(const std::function<bool(nlohmann::json& component)>& edit) const
    {
        // One call per test: a second copy into the same folder would meet existing files, and
        // fs::copy throws on those.
        const fs::path content = dir / "content";
        fs::copy(QUORVANE_CONTENT_DIR, content, fs::copy_options::recursive);
        const fs::path prefab = content / "prefabs" / "Boot" / "ProjectServices.json";
        nlohmann::json document = nlohmann::json::parse(ReadText(prefab));
        int changed = 0;
        for (nlohmann::json& component : document.at("components"))
            changed += edit(component) ? 1 : 0;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a game reads it.
        std::ofstream(prefab, std::ios::trunc) << document.dump(2);
        // No change or several mean that the prefab no longer has the shape the edit was written
        // for; the empty path lets the test say so.
        return changed == 1 ? content : fs::path();
    }

    fs::path dir;
    std::string output;
};

TEST_F(RunTest, SignalsQuitLikeClosingTheWindowAndTheStoreIsSaved)
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
    {
        const std::string name = signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "SIGHUP";
        SCOPED_TRACE(name);
        const fs::path data = dir / ("data-" + name);
        fs::create_directories(data);
        const std::string store = (data / "prefs.sqlite").string();
        {
            // An unreadable save entry: the game moves its text aside at the start, and only a save writes that.
            engine::PrefsStore prefs(std::make_shared<engine::SqlitePrefsBackend>(store));
            prefs.SetString("GLOBAL_INT_DATA", "not a save");
            ASSERT_TRUE(prefs.Save());
        }

        // At the 60 frames a second seen in the piped log test, 100000 seconds are 6,000,000
        // frames, so the run shouldn't end by itself before the signal comes.
        Game game(Binary,
                  {"--headless", "--seconds", "100000", "--scene", "Sandbox", "--data-dir", data.string(),
                   "--log-level", "message"},
                  dir / ("run-" + name + ".log"));
        // The message shows that the game is up and has moved the entry aside. A signal sent
        // earlier would hit an unknown point of the start.
        ASSERT_TRUE(game.WaitForOutput("Save entry 'GLOBAL_INT_DATA'")) << game.Output();
        game.Signal(signal);
        // Zero needs an ordinary exit; a game killed by the signal would give -1.
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        const std::string log = game.Output();
        EXPECT_NE(log.find("Quitting on " + name), std::string::npos) << log;
        EXPECT_NE(log.find("of scene 'Sandbox'"), std::string::npos) << log;

        // Opened only after the game has ended, so it reads what the game's own save left.
        engine::PrefsStore saved(std::make_shared<engine::SqlitePrefsBackend>(store));
        EXPECT_EQ(saved.GetString("GLOBAL_INT_DATA_CORRUPTED"), "not a save");
        EXPECT_NE(saved.GetString("GLOBAL_INT_DATA"), "not a save");
    }
}

TEST_F(RunTest, ABadValueExitsTwoWithTheUsageLine)
{
    EXPECT_EQ(Run({"--headless", "--frames", "0x10", "--data-dir", (dir / "data").string()}), 2);
    EXPECT_NE(output.find("quorvane: --frames: '0x10' is not a whole number of frames (like 600)\nusage: quorvane "),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("Ran "), std::string::npos) << output;
}

TEST_F(RunTest, AScreenshotThatCantBeWrittenExitsOneAfterItsMessage)
{
    const std::string file = (dir / "no-such-folder" / "shot.png").string();
    // Status 1, not 2: the arguments are valid and both frames run before the write fails.
    EXPECT_EQ(Run({"--headless", "--frames", "2", "--data-dir", (dir / "data").string(), "--screenshot", file}), 1);
    EXPECT_NE(output.find("Ran 2 frames"), std::string::npos) << output;
    EXPECT_NE(output.find("quorvane: the screenshot '" + file + "' was not written"), std::string::npos) << output;
}

TEST_F(RunTest, AConfigurationErrorAtBootExitsOneWithItsMessage)
{
    // The project's content, with the project binder every scene starts through missing a designer reference.
    const fs::path content = ContentWithProjectServices(
        [](nlohmann::json& component)
        {
            // erase returns the number of fields removed, so a binder that no longer has this
            // field counts as unchanged and the content comes back empty.
            return component.value("type", "") == "MainProjectBinder" &&
                   component.at("fields").erase("_transitionUIPrefab") == 1;
        });
    ASSERT_FALSE(content.empty()) << "the project binder changed; update this test";

    EXPECT_EQ(
        Run({"--headless", "--frames", "5", "--data-dir", (dir / "data").string(), "--content", content.string()}), 1);
    EXPECT_NE(output.find("quorvane: MainProjectBinder 'ProjectServices' has no _transitionUIPrefab"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("Ran "), std::string::npos) << output;
}

// One service bound twice at the start (here the project binder listed twice) stops the run with status 1 and a
// message naming the locator, the binder and the type, before a frame of the half-started scene is counted.
TEST_F(RunTest, ATypeBoundTwiceAtBootExitsOneNamingLocatorBinderAndType)
{
    const fs::path content = ContentWithProjectServices(
        [](nlohmann::json& component)
        {
            if (component.value("type", "") != "ProjectServices")
                return false;
            nlohmann::json& binders = component.at("fields").at("_serviceBinders");
            // Listing the first binder again makes it bind its services twice; the second round
            // meets a type already bound.
            binders.push_back(binders.at(0));
            return true;
        });
    ASSERT_FALSE(content.empty()) << "the project locator changed; update this test";

    EXPECT_EQ(Run({"--headless", "--frames", "5", "--scene", "Boot", "--data-dir", (dir / "data").string(), "--content",
                   content.string()}),
              1);
    EXPECT_NE(output.find("quorvane: Service Locator 'ProjectServices': binder 'ProjectServices' binds a second "),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("Exception in "), std::string::npos) << "not caught and logged as a component's: " << output;
    EXPECT_EQ(output.find("Ran "), std::string::npos) << output;
}

TEST_F(RunTest, HelpListsTheScenesAndTheAutoplays)
{
    EXPECT_EQ(Run({"--help"}), 0) << output;
    for (const char* name : {"Boot", "MainCity", "RaidCamp", "EconomySandbox", "RenderSandbox", "WalkerSandbox",
                             "main-city-road", "map-raid-road", "economy-sandbox-timeout"})
        EXPECT_NE(output.find(name), std::string::npos) << name << " in " << output;
    EXPECT_NE(output.find("--scene"), std::string::npos) << output;
}

TEST_F(RunTest, AnUnknownSceneExitsTwoListingTheScenes)
{
    EXPECT_EQ(Run({"--headless", "--scene", "Nope", "--data-dir", (dir / "data").string()}), 2);
    const std::string opening = "quorvane: --scene: no scene 'Nope' (scenes: ";
    const std::size_t list = output.find(opening);
    ASSERT_NE(list, std::string::npos) << output;
    const std::size_t end = output.find(")\nusage: quorvane ", list);
    ASSERT_NE(end, std::string::npos) << output;
    // Commas around the whole list let each name be matched between separators. "Boot,
    // RenderSandbox" becomes ", Boot, RenderSandbox,", in which ", Sandbox," isn't found although
    // the letters are there.
    const std::string scenes = ", " + output.substr(list + opening.size(), end - list - opening.size()) + ",";
    for (const char* name : {"Boot", "MainCity", "Sandbox", "RenderSandbox", "WalkerSandbox"})
        EXPECT_NE(scenes.find(", " + std::string(name) + ","), std::string::npos) << name << " in " << scenes;
    EXPECT_EQ(output.find("build settings"), std::string::npos) << output;
    EXPECT_EQ(output.find("Ran "), std::string::npos) << output;
}

TEST_F(RunTest, FramesWithSecondsExitsTwoNamingBoth)
{
    // Either flag would be valid alone, so only the pair can cause this status.
    EXPECT_EQ(Run({"--headless", "--frames", "5", "--seconds", "1", "--data-dir", (dir / "data").string()}), 2);
    EXPECT_NE(output.find("quorvane: --frames and --seconds: give one of them, not both\nusage: quorvane "),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("Ran "), std::string::npos) << output;
}

// In a pipe or a file: the default level shows the warnings, the errors and the run's last line; every level shows
// the tags of the game's messages taken out, never raw or as escape codes.
TEST_F(RunTest, ThePipedLogShowsWarningsAndTheLastLineAndNoTags)
{
    const std::string data = (dir / "data").string();
    EXPECT_EQ(Run({"--headless", "--seconds", "3", "--scene", "Boot", "--data-dir", data}), 0) << output;
    const std::size_t last = output.find("[info] Ran 180 frames of scene '");
    ASSERT_NE(last, std::string::npos) << output;
    // The first [info] has to be the closing line itself, and the next check finds none after it:
    // exactly one in the log.
    EXPECT_EQ(output.find("[info]"), last) << "no message but the last line: " << output;
    EXPECT_EQ(output.find("[info]", last + 1), std::string::npos) << "no message but the last line: " << output;

    // Without the saved data the second run is a first launch again, which the message checked
    // below depends on.
    fs::remove_all(data);
    EXPECT_EQ(Run({"--headless", "--seconds", "3", "--scene", "Boot", "--data-dir", data, "--log-level", "message"}), 0)
        << output;
    EXPECT_NE(output.find("] FIRST GAME LAUNCH ["), std::string::npos) << output;
    EXPECT_NE(output.find("Service Locator"), std::string::npos) << output;
    for (const char* raw : {"<color", "<b>", "</", "\x1b", "ALSA lib"})
        EXPECT_EQ(output.find(raw), std::string::npos) << raw << " in " << output;
}

// Overwrites, in a copy of the executable, the source tree's content path compiled into it, so that the copy
// can only find content where it is installed or where --content says.
void ForgetTheSourceContent(const fs::path& executable)
{
    std::string bytes = ReadText(executable);
    const std::string path = QUORVANE_CONTENT_DIR;
    // Exactly as long as the path it replaces, one slash and size - 1 letters, so nothing else in
    // the executable shifts.
    const std::string gone = "/" + std::string(path.size() - 1, 'q');
    int replaced = 0;
    for (std::size_t at = bytes.find(path); at != std::string::npos; at = bytes.find(path, at + 1), ++replaced)
        bytes.replace(at, path.size(), gone);
    // ASSERT leaves only this function, so the caller wraps the call in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    ASSERT_GT(replaced, 0) << "the content path is not in " << executable.string();
    const fs::path copy = executable.string() + ".copy";
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes;
    // The new file starts without execute permission, and the rename would otherwise put a program
    // in place that can't be started.
    fs::permissions(copy, fs::perms::owner_all);
    fs::rename(copy, executable);
}

TEST_F(RunTest, TheInstalledGameRunsFromItsPrefix)
{
    const fs::path prefix = dir / "prefix";
    const std::string install = "'" QUORVANE_CMAKE "' --install '" QUORVANE_BINARY_DIR "' --prefix '" +
                                prefix.string() + "' > '" + (dir / "install.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(install.c_str()), 0) << ReadText(dir / "install.log");
    const fs::path executable = prefix / "bin" / "quorvane";
    ASSERT_TRUE(fs::is_regular_file(executable));
    ASSERT_TRUE(fs::is_regular_file(prefix / "share" / "quorvane" / "project.json"));
    ASSERT_TRUE(fs::is_regular_file(prefix / "share" / "quorvane" / "scenes" / "Sandbox.json"));
    ASSERT_NO_FATAL_FAILURE(ForgetTheSourceContent(executable));
    const std::string data = (dir / "data").string();

    EXPECT_EQ(Run({"--headless", "--frames", "3", "--data-dir", data}, executable), 0) << output;
    EXPECT_NE(output.find("Ran 3 frames of scene 'Boot'"), std::string::npos) << output;

    // --content wins over the installed folder.
    const fs::path other = dir / "other";
    fs::copy(prefix / "share" / "quorvane", other, fs::copy_options::recursive);
    // The installed folder is still whole at this point, so a failure over project.json shows that
    // the folder given by --content was the one used.
    fs::remove(other / "project.json");
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--data-dir", data, "--content", other.string()}, executable), 1);
    EXPECT_NE(output.find("project.json"), std::string::npos) << output;

    // Without the installed content, nothing is left to find.
    fs::remove_all(prefix / "share" / "quorvane");
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--data-dir", data}, executable), 1);
    EXPECT_NE(output.find("quorvane: no content folder with a project.json (looked in " +
                          (prefix / "share" / "quorvane").string()),
              std::string::npos)
        << output;
    // The same executable runs again once it is given content, so the failure before came from the
    // missing folder alone.
    EXPECT_EQ(Run({"--headless", "--frames", "3", "--data-dir", data, "--content", QUORVANE_CONTENT_DIR}, executable),
              0)
        << output;
}

} // namespace
