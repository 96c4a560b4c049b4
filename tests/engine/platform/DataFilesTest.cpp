/*
 * Exercises the static DataFiles calls, which work on the data folder of the current engine. Tests
 * therefore create an engine first, call DataFiles by plain file name, and in several cases look
 * into the folder with std::filesystem to confirm the result independently. Covered are name
 * checking, round trips, whole-file replacement, failed writes, timestamps, appending and
 * renaming, an engine without a folder, and who removes the folder at the end. Failures come back
 * as a status or result with an error text.
 */
#include "engine/platform/DataFiles.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;
namespace fs = std::filesystem;

namespace
{
// Reads through a plain stream instead of DataFiles, so an assertion on the disk contents doesn't
// depend on the code under test. Binary mode keeps the bytes as they are; a file that can't be
// opened gives an empty string.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// directory_iterator gives entries in no fixed order, so the names are sorted to let tests compare
// the whole list. Folders are listed too, and a temporary file left by a write would show up as an
// extra name.
std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct NameCase
{
    const char* label;
    // A std::string rather than a char pointer, so that a name can hold a NUL byte.
    std::string name;
    bool accepted;
};

class DataFileNameTest : public ::testing::TestWithParam<NameCase>
{
};
} // namespace

TEST_P(DataFileNameTest, ANameIsOneFileDirectlyInTheFolder)
{
    // Supplies the data folder for the static calls below; it starts empty, which the last check
    // of this test relies on.
    TestEngine engine;
    const NameCase& c = GetParam();
    const DataFileStatus written = DataFiles::WriteText(c.name, "x");
    EXPECT_EQ(written.Ok(), c.accepted) << written.error;
    // CheckName and WriteText must agree: CheckName returns an empty text exactly when the name is
    // usable.
    EXPECT_EQ(DataFiles::CheckName(c.name).empty(), c.accepted);
    if (c.accepted)
    {
        EXPECT_EQ(DataFiles::ReadText(c.name).value, "x");
        return;
    }
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(written.error.rfind("bad data file name: ", 0), 0u) << written.error;
    // Reading, querying and appending must refuse the same name that writing refuses.
    for (const std::string& error : {DataFiles::ReadText(c.name).error, DataFiles::Exists(c.name).error,
                                     DataFiles::LastWriteTicks(c.name).error, DataFiles::Append(c.name, "x").error})
        EXPECT_FALSE(error.empty());
    EXPECT_EQ(FolderEntries(engine.DataFolder()), std::vector<std::string>{}) << "nothing was written anywhere";
}

// 128 characters is the longest accepted name and 129 the first refused length. Single dots inside
// a name pass, while two in a row are refused even in the middle, as in a..b. The NUL case passes
// length 3 explicitly, because a std::string built from the bare literal would stop after the a.
INSTANTIATE_TEST_SUITE_P(
    Names, DataFileNameTest,
    ::testing::Values(NameCase{"settings", "PexiloSettings.json", true},
                      NameCase{"cache", "GameConfig_0123456789abcdef0123456789abcdef_0.1.0", true},
                      NameCase{"longest", std::string(128, 'n'), true}, NameCase{"dots inside", "a.b.c", true},
                      NameCase{"empty", "", false}, NameCase{"too long", std::string(129, 'n'), false},
                      NameCase{"absolute", "/etc/passwd", false}, NameCase{"parent", "..", false},
                      NameCase{"parent inside", "a..b", false}, NameCase{"separator", "sub/file", false},
                      NameCase{"back separator", "sub\\file", false}, NameCase{"nul", std::string("a\0b", 3), false}),
    [](const ::testing::TestParamInfo<NameCase>& info)
    {
        // GoogleTest wants only letters, digits and underscores in a parameter name, so "dots
        // inside" becomes dots_inside.
        std::string label = info.param.label;
        std::replace(label.begin(), label.end(), ' ', '_');
        return label;
    });

TEST(DataFilesTest, TextAndBytesReadBackAsWritten)
{
    TestEngine engine;
    EXPECT_FALSE(DataFiles::Exists("a.txt").value);
    EXPECT_TRUE(DataFiles::Exists("a.txt").Ok()) << "a missing file is an answer, not a failure";
    ASSERT_TRUE(DataFiles::WriteText("a.txt", "first\nline"));
    EXPECT_TRUE(DataFiles::Exists("a.txt").value);
    EXPECT_EQ(DataFiles::ReadText("a.txt").value, "first\nline");
    // The second text is shorter than the first, 6 characters against 10, so leftovers of the old
    // contents would show.
    ASSERT_TRUE(DataFiles::WriteText("a.txt", "second"));
    EXPECT_EQ(DataFiles::ReadText("a.txt").value, "second");
    EXPECT_EQ(ReadFile(fs::path(engine.DataFolder()) / "a.txt"), "second");

    // The zero bytes at the front and in the middle would cut the data short if it were handled as
    // a C string.
    const std::vector<std::uint8_t> bytes = {0, 1, 0xFF, 0, 'z'};
    ASSERT_TRUE(DataFiles::WriteBytes("b.bin", bytes));
    EXPECT_EQ(DataFiles::ReadBytes("b.bin").value, bytes);
    EXPECT_EQ(DataFiles::Size("b.bin").value, 5u);
    EXPECT_EQ(FolderEntries(engine.DataFolder()), (std::vector<std::string>{"a.txt", "b.bin"}))
        << "no temporary file is left behind";

    const DataFileResult<std::string> missing = DataFiles::ReadText("missing.txt");
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.error.find("'missing.txt'"), std::string::npos) << missing.error;
}

TEST(DataFilesTest, AWriteReplacesTheFileWholeInsteadOfRewritingIt)
{
    TestEngine engine;
    ASSERT_TRUE(DataFiles::WriteText("settings.json", "old"));
    // A second name for the old file: a write in place would change what it shows.
    const fs::path folder = engine.DataFolder();
    fs::create_hard_link(folder / "settings.json", folder / "old-link");
    ASSERT_TRUE(DataFiles::WriteText("settings.json", "new"));
    EXPECT_EQ(ReadFile(folder / "settings.json"), "new");
    // The link still reaches the old file's data, which shows that the name now points at a new
    // file.
    EXPECT_EQ(ReadFile(folder / "old-link"), "old");
}

TEST(DataFilesTest, AFailedWriteLeavesWhatWasThereAndNoTemporaryFile)
{
    TestEngine engine;
    const fs::path folder = engine.DataFolder();
    // A folder with something in it already holds the name, and a regular file can't replace it,
    // so the write must fail.
    fs::create_directory(folder / "taken.json");
    std::ofstream(folder / "taken.json" / "inside") << "kept";
    const DataFileStatus written = DataFiles::WriteText("taken.json", "new");
    ASSERT_FALSE(written.Ok());
    EXPECT_NE(written.error.find("can't write 'taken.json'"), std::string::npos) << written.error;
    EXPECT_EQ(ReadFile(folder / "taken.json" / "inside"), "kept");
    EXPECT_EQ(FolderEntries(folder.string()), std::vector<std::string>{"taken.json"});
    EXPECT_FALSE(DataFiles::Exists("taken.json").value) << "a folder is not a data file";
}

TEST(DataFilesTest, TheLastWriteTimeIsInTheEngineClocksTicks)
{
    TestEngine engine;
    ASSERT_TRUE(DataFiles::WriteText("t.txt", "x"));
    const fs::path path = fs::path(engine.DataFolder()) / "t.txt";
    // 2030-06-01T12:00:00.5Z, past 2038's 32-bit seconds would not matter here: the point is the units.
    const timespec times[2] = {{1906632000, 500'000'000}, {1906632000, 500'000'000}};
    // utimensat takes the access time first and the modification time second; both are set alike
    // here.
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    // A tick is 100 ns, so the 500,000,000 ns become 5,000,000 ticks on top of the whole seconds.
    // UnixEpochTicks shifts the Unix time to the origin of the engine's clock.
    EXPECT_EQ(DataFiles::LastWriteTicks("t.txt").value,
              Clock::UnixEpochTicks + 1906632000LL * Clock::TicksPerSecond + 5'000'000);
    EXPECT_FALSE(DataFiles::LastWriteTicks("missing").Ok());
}

TEST(DataFilesTest, AppendAndRenameServeALog)
{
    TestEngine engine;
    // The first Append creates the file, the second adds to its end.
    ASSERT_TRUE(DataFiles::Append("log", "a\n"));
    ASSERT_TRUE(DataFiles::Append("log", "b\n"));
    EXPECT_EQ(DataFiles::ReadText("log").value, "a\nb\n");
    ASSERT_TRUE(DataFiles::WriteText("log.1", "older"));
    // log.1 already exists, so the rename has to replace it, as keeping one older log requires.
    ASSERT_TRUE(DataFiles::Rename("log", "log.1"));
    EXPECT_EQ(DataFiles::ReadText("log.1").value, "a\nb\n");
    EXPECT_FALSE(DataFiles::Exists("log").value);
    // The new name is checked as well, so a rename to a path outside the folder is refused.
    EXPECT_FALSE(DataFiles::Rename("log", "../escape").Ok());
}

TEST(DataFilesTest, WithNoDataFolderEveryCallFails)
{
    Engine bare; // no data folder in its settings
    const std::string none(DataFiles::NoDataFolder);
    EXPECT_EQ(DataFiles::Exists("a").error, none);
    EXPECT_EQ(DataFiles::ReadText("a").error, none);
    EXPECT_EQ(DataFiles::ReadBytes("a").error, none);
    EXPECT_EQ(DataFiles::WriteText("a", "x").error, none);
    EXPECT_EQ(DataFiles::WriteBytes("a", {1}).error, none);
    EXPECT_EQ(DataFiles::LastWriteTicks("a").error, none);
    EXPECT_EQ(DataFiles::Size("a").error, none);
    EXPECT_EQ(DataFiles::Append("a", "x").error, none);
    EXPECT_EQ(DataFiles::Rename("a", "b").error, none);
}

TEST(DataFilesTest, ATestEnginesOwnFolderGoesWithItAGivenOneStays)
{
    std::string own;
    {
        TestEngine engine;
        // Kept in a string outside the block, since the path is needed after the engine is gone.
        own = engine.DataFolder();
        ASSERT_FALSE(own.empty());
        ASSERT_TRUE(DataFiles::WriteText("x", "1"));
        EXPECT_TRUE(fs::exists(fs::path(own) / "x"));
    }
    EXPECT_FALSE(fs::exists(own)) << "the temporary data folder is removed with its engine";

    // The process id keeps runs at the same time apart, and remove_all clears what an earlier run
    // with the same id may have left.
    const fs::path given = fs::temp_directory_path() / ("quorvane-restart-" + std::to_string(::getpid()));
    fs::remove_all(given);
    EngineSettings settings;
    settings.persistentDataPath = given.string();
    {
        // The first engine is destroyed before the second starts, so the second reads what was
        // left on disk.
        TestEngine first(settings);
        ASSERT_TRUE(DataFiles::WriteText("PexiloSettings.json", "{\"level\":3}"));
    }
    {
        TestEngine second(settings);
        EXPECT_EQ(DataFiles::ReadText("PexiloSettings.json").value, "{\"level\":3}");
    }
    EXPECT_TRUE(fs::exists(given / "PexiloSettings.json")) << "a given folder is the test's";
    fs::remove_all(given);
}
