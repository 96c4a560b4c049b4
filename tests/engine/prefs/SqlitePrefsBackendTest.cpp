#include "engine/prefs/SqlitePrefsBackend.h"

#include "IntegrityCheck.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/testing/TestEngine.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>

namespace
{

using namespace engine;
using engine::testing::TestEngine;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class SqlitePrefsTest : public ::testing::Test
{
protected:
    SqlitePrefsTest()
    {
        folder = fs::temp_directory_path() / ("quorvane-prefs-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "prefs.sqlite").string();
    }
    ~SqlitePrefsTest() override { fs::remove_all(folder); }

    fs::path folder;
    std::string path;
};

TEST_F(SqlitePrefsTest, KeepsStringsIntsAndFloatsAcrossRuns)
{
    const char raw[] = "quote \" NUL \0 end \xF0\x9F\x90\x89";
    const std::string tricky(raw, sizeof raw - 1);
    {
        TestEngine engine({}, std::make_shared<SqlitePrefsBackend>(path));
        PlayerPrefs::SetInt("int", -2147483647 - 1);
        PlayerPrefs::SetFloat("float", 0.1f);
        PlayerPrefs::SetString("string", tricky);
        PlayerPrefs::SetString("gone", "x");
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::DeleteKey("gone");
        ASSERT_TRUE(PlayerPrefs::Save());
        EXPECT_EQ(engine.CountLogs(LogLevel::Warning), 0) << engine.DumpLogs();
    }
    EXPECT_EQ(IntegrityCheck(path), "ok");
    TestEngine engine({}, std::make_shared<SqlitePrefsBackend>(path));
    EXPECT_EQ(PlayerPrefs::GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("float"), 0.1f); // exactly
    EXPECT_EQ(PlayerPrefs::GetString("string"), tricky);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1); // kinds stay apart
}

TEST_F(SqlitePrefsTest, DeleteAllEmptiesTheStoreInTheSameSave)
{
    {
        TestEngine engine({}, std::make_shared<SqlitePrefsBackend>(path));
        PlayerPrefs::SetInt("old", 1);
        PlayerPrefs::Save();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("new", 2);
    } // shutdown saves
    SqlitePrefsBackend reopened(path);
    auto entries = reopened.LoadAll();
    EXPECT_EQ(entries.size(), 1u);
    EXPECT_EQ(std::get<int>(entries.at("new")), 2);
}

TEST_F(SqlitePrefsTest, UsesWriteAheadLoggingWithFullSync)
{
    SqlitePrefsBackend backend(path);
    ASSERT_TRUE(backend.IsOpen());
    ASSERT_TRUE(backend.Commit({PrefsChange{"k", PrefsValue{1}}}, false));
    EXPECT_TRUE(fs::exists(path + "-wal"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST_F(SqlitePrefsTest, DatedNamesComeFromTheClock)
{
    EXPECT_EQ(SqlitePrefsBackend::DatedName("/d/prefs.sqlite", TestEngine::DefaultClockTicks),
              "/d/prefs.sqlite.corrupt-20250101-000000");
    const std::int64_t later =
        TestEngine::DefaultClockTicks + (((31 + 28) * 24 + 13) * 3600LL + 4 * 60 + 5) * 10'000'000LL;
    EXPECT_EQ(SqlitePrefsBackend::DatedName("p", later), "p.corrupt-20250301-130405");
}

struct CorruptCase
{
    const char* name;
    void (*damage)(const std::string& path);
};

void WriteText(const std::string& path)
{
    std::ofstream(path, std::ios::binary) << "This is a text file that somebody saved where the store lives.\n";
}

void WriteRandomBytes(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    std::uint32_t x = 12345;
    for (int i = 0; i < 8192; ++i)
    {
        x = x * 1664525u + 1013904223u;
        out.put(static_cast<char>(x >> 24));
    }
}

// A real store whose second page is overwritten.
void DamagePages(const std::string& path)
{
    {
        SqlitePrefsBackend backend(path);
        std::vector<PrefsChange> changes;
        for (int i = 0; i < 300; ++i)
            changes.push_back(PrefsChange{"key" + std::to_string(i), PrefsValue{std::string(100, 'v')}});
        ASSERT_TRUE(backend.Commit(changes, false));
    }
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(4096 + 8);
    for (int i = 0; i < 4000; ++i)
        file.put(static_cast<char>(0xA5));
}

class CorruptStoreTest : public SqlitePrefsTest, public ::testing::WithParamInterface<CorruptCase>
{
};

TEST_P(CorruptStoreTest, IsMovedAsideAndANewStoreStarts)
{
    TestEngine engine; // fixes the clock that dates the moved file
    GetParam().damage(path);
    const std::string before = ReadAll(path);
    const std::string moved = path + ".corrupt-20250101-000000";

    auto backend = std::make_shared<SqlitePrefsBackend>(path);
    EXPECT_TRUE(backend->IsOpen());
    EXPECT_EQ(backend->MovedAsidePath(), moved);
    EXPECT_EQ(ReadAll(moved), before); // kept as it was
    EXPECT_TRUE(backend->LoadAll().empty());
    ASSERT_EQ(engine.CountLogs(LogLevel::Warning), 1) << engine.DumpLogs();
    const std::string warning = engine.Messages(LogLevel::Warning)[0];
    EXPECT_NE(warning.find("'" + path + "'"), std::string::npos) << warning;
    EXPECT_NE(warning.find("'" + moved + "'"), std::string::npos) << warning;

    // The new store works, and survives a reopen.
    ASSERT_TRUE(backend->Commit({PrefsChange{"fresh", PrefsValue{7}}}, false));
    backend.reset();
    SqlitePrefsBackend reopened(path);
    EXPECT_EQ(std::get<int>(reopened.LoadAll().at("fresh")), 7);
    EXPECT_TRUE(reopened.MovedAsidePath().empty());
    EXPECT_EQ(IntegrityCheck(path), "ok");
}

INSTANTIATE_TEST_SUITE_P(Damage, CorruptStoreTest,
                         ::testing::Values(CorruptCase{"text", &WriteText}, CorruptCase{"random", &WriteRandomBytes},
                                           CorruptCase{"pages", &DamagePages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsTest, ASecondCorruptStoreInTheSameSecondKeepsTheFirst)
{
    TestEngine engine;
    WriteText(path);
    {
        SqlitePrefsBackend first(path);
        EXPECT_EQ(first.MovedAsidePath(), path + ".corrupt-20250101-000000");
    }
    WriteRandomBytes(path);
    SqlitePrefsBackend second(path);
    EXPECT_EQ(second.MovedAsidePath(), path + ".corrupt-20250101-000000-2");
    EXPECT_TRUE(fs::exists(path + ".corrupt-20250101-000000"));
}

TEST_F(SqlitePrefsTest, AStoreThatCantOpenKeepsPreferencesInMemory)
{
    TestEngine engine;
    PrefsStore store(std::make_shared<SqlitePrefsBackend>((folder / "missing-folder" / "prefs.sqlite").string()));
    EXPECT_EQ(engine.CountLogs(LogLevel::Warning), 1);
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Warning, "can't be opened"));
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_FALSE(fs::exists(folder / "missing-folder")); // nothing moved, nothing made
}

} // namespace
