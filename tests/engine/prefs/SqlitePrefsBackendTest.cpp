#include "engine/prefs/SqlitePrefsBackend.h"

#include "IntegrityCheck.h"
#include "engine/core/Utf8.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/testing/TestEngine.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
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

// A real store whose first page, past the file header, is overwritten: the file is still a database, but its
// list of tables is broken.
void DamageFirstPage(const std::string& path)
{
    DamagePages(path);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(100);
    for (int i = 100; i < 4096; ++i)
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
                                           CorruptCase{"pages", &DamagePages},
                                           CorruptCase{"first_page", &DamageFirstPage}),
                         [](const auto& info) { return std::string(info.param.name); });

// A store of 2,001 entries of every kind, one of them large enough to need overflow pages.
constexpr int kSalvageRows = 2001;
constexpr int kLargeRow = 1000;

std::string SalvageKey(int i)
{
    char key[16];
    std::snprintf(key, sizeof key, "key%04d", i);
    return key;
}

PrefsValue SalvageValue(int i)
{
    if (i == kLargeRow)
        return std::string(20000, 'L');
    switch (i % 3)
    {
    case 0: return i;
    case 1: return static_cast<float>(i) * 0.5f;
    default: return "value " + std::to_string(i) + std::string(60, '.');
    }
}

void WriteSalvageStore(const std::string& path)
{
    SqlitePrefsBackend backend(path);
    std::vector<PrefsChange> changes;
    for (int i = 0; i < kSalvageRows; ++i)
        changes.push_back(PrefsChange{SalvageKey(i), SalvageValue(i)});
    ASSERT_TRUE(backend.Commit(changes, false));
} // closing the last connection moves the log into the file

struct PageInfo
{
    int number;
    std::string type; // "internal", "leaf" or "overflow"
    int cells;
};

// The pages of the entries table, in the order of their paths from the root (SQLite's own page map).
std::vector<PageInfo> TablePages(const std::string& path)
{
    std::vector<PageInfo> pages;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT pageno, pagetype, ncell FROM dbstat WHERE name = 'prefs' ORDER BY path", -1, &stmt,
                       nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        pages.push_back(PageInfo{sqlite3_column_int(stmt, 0),
                                 reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                                 sqlite3_column_int(stmt, 2)});
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return pages;
}

constexpr std::streamoff kPage = 4096;

void Overwrite(const std::string& path, std::streamoff offset, std::streamoff count, char byte)
{
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset);
    for (std::streamoff i = 0; i < count; ++i)
        file.put(byte);
}

constexpr int kAll = -1;  // every entry is lost
constexpr int kSome = -2; // some entries are lost, how many depends on where the pages lie

// Damages the store; returns how many entries go with the damage.
using Damage = int (*)(const std::string& path);

// A leaf in the middle of the table: its entries go, the ones before and after it stay.
int DamageLeaf(const std::string& path)
{
    std::vector<PageInfo> leaves;
    for (const PageInfo& page : TablePages(path))
        if (page.type == "leaf")
            leaves.push_back(page);
    EXPECT_GT(leaves.size(), 10u);
    const PageInfo victim = leaves[leaves.size() / 2];
    Overwrite(path, (victim.number - 1) * kPage, kPage, static_cast<char>(0xA5));
    return victim.cells;
}

// The first page of the large entry's overflow chain is made to point past the end of the file: that entry's
// value no longer reads, every key still does.
int DamageOverflowChain(const std::string& path)
{
    std::vector<int> chain;
    for (const PageInfo& page : TablePages(path))
        if (page.type == "overflow")
            chain.push_back(page.number);
    EXPECT_GE(chain.size(), 3u);
    Overwrite(path, (chain.at(0) - 1) * kPage, 4, static_cast<char>(0xFF));
    return 1;
}

// The first page past the file header: the list of tables.
int DamageSchemaPage(const std::string& path)
{
    Overwrite(path, 100, kPage - 100, static_cast<char>(0xA5));
    return kAll;
}

// The file header's magic: no longer an SQLite file at all.
int DamageHeader(const std::string& path)
{
    Overwrite(path, 0, 16, 'X');
    return kAll;
}

// The second half of the file is gone.
int Truncate(const std::string& path)
{
    fs::resize_file(path, fs::file_size(path) / 2 / kPage * kPage);
    return kSome;
}

struct SalvageCase
{
    const char* name;
    Damage damage;
    bool scanBroke; // the warning mentions the entries on damaged pages
};

class SalvageTest : public SqlitePrefsTest, public ::testing::WithParamInterface<SalvageCase>
{
};

TEST_P(SalvageTest, EntriesThatStillReadAreCopiedIntoTheNewStore)
{
    TestEngine engine;
    WriteSalvageStore(path);
    const int expectedLost = GetParam().damage(path);
    const std::string before = ReadAll(path);
    const std::string moved = path + ".corrupt-20250101-000000";

    auto backend = std::make_shared<SqlitePrefsBackend>(path);
    ASSERT_TRUE(backend->IsOpen());
    EXPECT_EQ(backend->MovedAsidePath(), moved);
    EXPECT_EQ(ReadAll(moved), before) << "the damaged store is kept as it was";

    const auto kept = backend->LoadAll();
    // Every kept entry is the one that was written.
    int firstLost = -1, lastLost = -1;
    for (int i = 0; i < kSalvageRows; ++i)
    {
        const auto found = kept.find(SalvageKey(i));
        if (found == kept.end())
        {
            if (firstLost < 0)
                firstLost = i;
            lastLost = i;
            continue;
        }
        EXPECT_EQ(found->second, SalvageValue(i)) << SalvageKey(i);
    }
    const int lost = kSalvageRows - static_cast<int>(kept.size());
    // Damage in one place costs one run of neighbouring keys; a truncation takes pages from all over the tree.
    const int run = firstLost < 0 ? 0 : lastLost - firstLost + 1;
    if (expectedLost != kSome)
    {
        EXPECT_EQ(run, lost) << "lost entries " << firstLost << " to " << lastLost << ", and nothing else";
    }
    if (expectedLost == kAll)
    {
        EXPECT_TRUE(kept.empty());
    }
    else if (expectedLost == kSome)
    {
        EXPECT_GT(kept.size(), 0u);
        EXPECT_GT(lost, 0);
    }
    else
    {
        EXPECT_EQ(lost, expectedLost);
    }

    ASSERT_EQ(engine.CountLogs(LogLevel::Warning), 1) << engine.DumpLogs();
    const std::string warning = engine.Messages(LogLevel::Warning)[0];
    EXPECT_NE(warning.find("moved it to '" + moved + "' and started a new one"), std::string::npos) << warning;
    if (expectedLost == kAll)
    {
        EXPECT_TRUE(warning.ends_with("; none of its entries could be read")) << warning;
    }
    else
    {
        const std::string keptText = "; kept the " + std::to_string(kept.size()) + " entries that still read, lost ";
        EXPECT_NE(warning.find(keptText), std::string::npos) << warning;
        // Entries on a damaged page are never seen, so they can't be counted.
        if (GetParam().scanBroke)
        {
            EXPECT_TRUE(warning.ends_with(" those on its damaged pages")) << warning;
        }
        else
        {
            EXPECT_TRUE(warning.ends_with(keptText + std::to_string(lost))) << warning;
        }
    }

    // What was copied is a sound store of its own.
    backend.reset();
    EXPECT_EQ(IntegrityCheck(path), "ok");
    EXPECT_EQ(SqlitePrefsBackend(path).LoadAll(), kept);
}

INSTANTIATE_TEST_SUITE_P(Damage, SalvageTest,
                         ::testing::Values(SalvageCase{"leaf", &DamageLeaf, true},
                                           SalvageCase{"overflow", &DamageOverflowChain, false},
                                           SalvageCase{"schema", &DamageSchemaPage, false},
                                           SalvageCase{"header", &DamageHeader, false},
                                           SalvageCase{"truncated", &Truncate, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each entry of the salvage store that a lookup by its key still reads, with its value: the lookup finds an
// entry, and that entry's key is the text looked up (a damaged cell may answer for a key it doesn't hold).
std::map<std::string, PrefsValue> ReadableByKey(const std::string& path)
{
    std::map<std::string, PrefsValue> readable;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* lookup = nullptr;
    sqlite3_prepare_v2(db, "SELECT typeof(key) = 'text' AND key = ?1, value FROM prefs WHERE key = ?1", -1, &lookup,
                       nullptr);
    for (int i = 0; i < kSalvageRows; ++i)
    {
        const std::string key = SalvageKey(i);
        sqlite3_bind_text(lookup, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(lookup) == SQLITE_ROW && sqlite3_column_int(lookup, 0) == 1)
            switch (sqlite3_column_type(lookup, 1))
            {
            case SQLITE_INTEGER: readable.emplace(key, sqlite3_column_int(lookup, 1)); break;
            case SQLITE_FLOAT: readable.emplace(key, static_cast<float>(sqlite3_column_double(lookup, 1))); break;
            case SQLITE_TEXT:
                readable.emplace(key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(lookup, 1)),
                                                  static_cast<std::size_t>(sqlite3_column_bytes(lookup, 1))));
                break;
            default: break; // no value the store keeps
            }
        sqlite3_reset(lookup);
    }
    sqlite3_finalize(lookup);
    sqlite3_close(db);
    return readable;
}

// Flips `count` bits at places drawn from `seed`, anywhere past the first page (which lists the tables).
void FlipBits(const std::string& path, unsigned seed, int count)
{
    std::mt19937 draw(seed);
    const auto size = static_cast<std::uint64_t>(fs::file_size(path));
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    for (int i = 0; i < count; ++i)
    {
        const auto offset = static_cast<std::streamoff>(kPage + draw() % (size - kPage));
        const int bit = static_cast<int>(draw() % 8);
        file.seekg(offset);
        const int byte = file.get();
        file.seekp(offset);
        file.put(static_cast<char>(byte ^ (1 << bit)));
    }
}

// 24 bits flipped all over a store of 2,001 entries, ten seeded damages that each leave the store corrupt: every
// entry that a lookup by its key still reads is kept with its value, whatever scans of the damaged tree stop at;
// the warning counts exactly what the new store holds; a key damaged into bytes that are not UTF-8 is left out.
TEST_F(SqlitePrefsTest, ASalvageKeepsEveryEntryThatStillReadsByItsKey)
{
    TestEngine engine;
    int damages = 0;
    for (unsigned seed = 1; damages < 10 && seed < 100; ++seed)
    {
        const std::string store = (folder / ("flipped-" + std::to_string(seed) + ".sqlite")).string();
        WriteSalvageStore(store);
        FlipBits(store, seed, 24);
        const auto readable = ReadableByKey(store);
        engine.Logs().Clear();
        SqlitePrefsBackend backend(store);
        if (backend.MovedAsidePath().empty())
            continue; // the flips left every page sound
        ++damages;
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto kept = backend.LoadAll();
        int keptOfReadable = 0;
        for (const auto& [key, value] : readable)
        {
            const auto found = kept.find(key);
            if (found == kept.end())
                ADD_FAILURE() << key << " reads by its key but was not kept";
            else if (found->second == value)
                ++keptOfReadable;
            else
                ADD_FAILURE() << key << " was kept with another value";
        }
        for (const auto& [key, value] : kept)
            EXPECT_TRUE(Utf8::IsValid(key)) << "a kept key that is no UTF-8 text";
        const auto warnings = engine.Messages(LogLevel::Warning);
        ASSERT_FALSE(warnings.empty());
        EXPECT_NE(warnings[0].find("; kept the " + std::to_string(kept.size()) + " entries that still read"),
                  std::string::npos)
            << warnings[0];
        for (std::size_t i = 1; i < warnings.size(); ++i)
            EXPECT_NE(warnings[i].find("whose keys are not UTF-8 text"), std::string::npos) << warnings[i];
        std::printf("seed %u: kept %zu entries, %zu of %d read by key (%d of them kept)\n", seed, kept.size(),
                    readable.size(), kSalvageRows, keptOfReadable);
    }
    EXPECT_EQ(damages, 10);
}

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

// A write refused inside the transaction (here by a trigger) undoes the whole batch and leaves the store ready
// for the next one.
TEST_F(SqlitePrefsTest, AFailedWriteUndoesItsBatchAndLaterSavesSucceed)
{
    {
        SqlitePrefsBackend create(path);
        ASSERT_TRUE(create.IsOpen());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
                           "BEGIN SELECT RAISE(ABORT, 'this key is refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    TestEngine engine;
    PrefsStore store(std::make_shared<SqlitePrefsBackend>(path));
    store.SetInt("before", 1);
    store.SetInt("refused", 2);
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(engine.CountLogs(LogLevel::Warning), 1) << engine.DumpLogs();
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Warning, "couldn't save (write: this key is refused)"))
        << engine.DumpLogs();

    store.DeleteKey("refused");
    store.SetInt("after", 3);
    EXPECT_TRUE(store.Save()) << engine.DumpLogs();
    EXPECT_EQ(engine.CountLogs(LogLevel::Warning), 1) << engine.DumpLogs();
    store.SetInt("later", 4);
    EXPECT_TRUE(store.Save()) << engine.DumpLogs();

    const auto entries = SqlitePrefsBackend(path).LoadAll();
    EXPECT_EQ(entries, (std::map<std::string, PrefsValue, std::less<>>{
                           {"after", PrefsValue{3}}, {"before", PrefsValue{1}}, {"later", PrefsValue{4}}}));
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
