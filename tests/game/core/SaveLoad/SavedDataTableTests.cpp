/*
 * Puts damaged entries into a SQLite preferences store, starts the game on it, and compares the
 * warnings, the values that can still be read and the rows left behind. Cases holds the table of
 * stored rows and expected results. For each one the test writes the row with Put, starts the save
 * system, shuts it down so that the store commits, and looks at the file with Get; both helpers
 * talk to SQLite directly, not through the engine. A second start on the same file shows that the
 * repair lasts and is made only once.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "engine/testing/TestEngine.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "tests/game/core/support/StubSceneChanger.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

// Damaged saved data as a real store holds it (SQLite in a folder of its own): what the game warns, what it keeps
// of each entry, and where the text it could not use is kept.
namespace
{

using namespace Quorvane::Core::SaveLoad;
using engine::LogLevel;
namespace fs = std::filesystem;

// One row of the store as SQLite holds it: its kind (SQLITE_TEXT, _INTEGER, _FLOAT, _BLOB) and its bytes
// (numbers in decimal).
struct Row
{
    int type = SQLITE_TEXT;
    std::string bytes;
    // Compares kind and bytes, so the text 15400 and the integer 15400 are different rows.
    bool operator==(const Row&) const = default;
};
Row Text(std::string bytes)
{
    return Row{SQLITE_TEXT, std::move(bytes)};
}

// Writes one row past the engine, which lets a test store kinds and bytes of its choice. The prefs
// table must exist already, so the caller opens a backend on the path first.
void Put(const std::string& path, const std::string& key, const Row& row)
{
    sqlite3* db = nullptr;
    // A failed ASSERT returns from Put only; the test that called it is marked as failed but goes
    // on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &insert, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // The length is passed along so that a zero byte doesn't end the value, as in the four-byte
    // blob of the table that begins with one.
    const int size = static_cast<int>(row.bytes.size());
    switch (row.type)
    {
    case SQLITE_INTEGER: sqlite3_bind_int64(insert, 2, std::stoll(row.bytes)); break;
    case SQLITE_FLOAT: sqlite3_bind_double(insert, 2, std::stod(row.bytes)); break;
    case SQLITE_BLOB: sqlite3_bind_blob(insert, 2, row.bytes.data(), size, SQLITE_TRANSIENT); break;
    default: sqlite3_bind_text(insert, 2, row.bytes.data(), size, SQLITE_TRANSIENT); break;
    }
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// Reads a row back over a read-only connection, so that looking can't alter the store. A missing
// key gives nullopt. Integers come back in decimal, everything else as bytes.
std::optional<Row> Get(const std::string& path, const std::string& key)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Row> row;
    if (sqlite3_step(select) == SQLITE_ROW)
    {
        // Asked before the value is read as bytes, because SQLite leaves the type undefined once a
        // column has been converted.
        const int type = sqlite3_column_type(select, 0);
        if (type == SQLITE_INTEGER)
            row = Row{type, std::to_string(sqlite3_column_int64(select, 0))};
        else
        {
            // For a float SQLite hands out the bytes of its text form, so 2.5 comes back as the
            // three characters the table expects. For a blob of no length it returns null, hence
            // the fallback below. The byte count is asked after this call, so it belongs to the
            // converted form.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, 0));
            row = Row{type, std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)))};
        }
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return row;
}

// Joins the text by hand and without spaces, because the stored entries are compared byte by byte
// with what the game writes.
std::string Items(const std::string& items)
{
    return "{\"_items\":[" + items + "]}";
}
// The value goes in as it stands, without quotes or checks, so a case can pass something that is
// no int: 1e400, a string with its own quotes, or nested arrays. The key is not escaped.
std::string Int(const std::string& key, const std::string& value)
{
    return "{\"Key\":\"" + key + "\",\"Value\":" + value + "}";
}

// The counts of a settlement: the Wood, the Stone, the raid count and the next soldier id.
const std::string Stone = Int("main_storage_stone", "5");
const std::string RaidCount = Int("raids_count", "3");
const std::string NextId = Int("next_soldier_id", "12");
// Three good items. Cases put bad ones before, after or around them, and CountsText below is what
// must then be left of the entry.
const std::string Counts = Stone + "," + RaidCount + "," + NextId;
// Constants of one source file are initialized from top to bottom, so each of these may use only
// those above it.
const std::string CountsText = Items(Counts);

// The number is that of the items that stay, not of those left out. The wording has to match the
// game's message letter for letter, since the test compares whole messages.
std::string DroppedWarning(const std::string& entry, const std::string& why, int kept)
{
    return "Save entry '" + entry + "' has items that could not be read, each left out (" + why +
           "); its text was copied to '" + entry + "_CORRUPTED' and the entry keeps its " + std::to_string(kept) +
           " other items";
}
// For an entry that fails as a whole; it needs no count, because no item of it is kept.
std::string UnreadableWarning(const std::string& entry, const std::string& why)
{
    return "Save entry '" + entry + "' could not be read (" + why + "); its text was moved to '" + entry +
           "_CORRUPTED' and the entry starts empty";
}

// Nested(2) gives [[1]]. In an entry the value already lies three levels deep, inside the outer
// object, the list and the item. With the limit of 64, Nested(61) ends exactly at it and costs
// only its own item, while Nested(62) reaches level 65 and makes the whole entry unreadable. The
// depth must not be negative, as the cast would turn it into a huge length.
std::string Nested(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') + "1" + std::string(static_cast<std::size_t>(depth), ']');
}

// One damaged entry and what must come of it. The values in kept and lost are read through the
// scope while the game runs; backup and after are read from the file once it has shut down.
struct SavedDataCase
{
    const char* label;
    // The end of the name picks the getter in Read: _INT_DATA, _LONG_DATA, and a string for
    // anything else.
    const char* entry;
    Row stored;
    std::vector<std::string> warnings;                     // exactly these, in this order
    std::vector<std::pair<std::string, std::string>> kept; // key and value as the scope reads them
    std::vector<std::string> lost;                         // keys that read as absent
    // Here nullopt demands that no such row exists; it doesn't mean unchecked.
    std::optional<Row> backup;                             // under the entry's name + "_CORRUPTED"
    std::optional<Row> after;                              // the entry once the game has started (or as stored)
};

// The largest double is about 1.8e308, so 1e400 does not fit even before it is turned into an int.
const std::string WoodOverflow = Items(Int("main_storage_wood", "1e400") + "," + Counts);
const std::string StringInPlace = Items(Int("main_storage_wood", "15400") + "," + Int("main_storage_stone", "\"x\"") +
                                        "," + RaidCount + "," + NextId);
// A raw string keeps its backslashes, and they are needed: this JSON text sits inside a JSON
// string, so its quotes are escaped. The value read through the scope has them without the
// backslashes.
const std::string Raids = R"([{\"RaidDataName\":\"raid_camp\",\"SoldiersInRaid\":[3],\"HasPlayer\":false}])";
const std::string StringsText =
    Items(R"({"Key":"active_raids","Value":")" + Raids + R"("},{"Key":"squad","Value":"[3,4]"})");
// The first two values lie one past either end of a 32-bit int. 1e2 is a whole number, 100, but is
// refused for the way it is written. Stone is the sixth item and the only good one, which is why
// the warning passes over item 6.
const std::string NoInts =
    Items(Int("big", "2147483648") + "," + Int("low", "-2147483649") + "," + Int("huge", "99999999999999999999") + "," +
          Int("half", "1.5") + "," + Int("hundred", "1e2") + "," + Stone +
          R"(,{"Key":5,"Value":1},{"Key":"none"},3,[1],{"Key":"deep","Value":{"a":[1]}})");
// The key wood stands in items 1 and 3 with the values 1 and 9; the first one wins, so 1 must be
// read and item 3 is the one left out.
const std::string Woods = Items(Int("wood", "1") + "," + Int("stone", "2") + "," + Int("wood", "9"));

// Item numbers in the warnings start at 1 and count the good items too. In the third case a is
// item 1, the three counts are items 2 to 4, b is item 5 and c is item 6.
std::vector<SavedDataCase> Cases()
{
    const std::string wood = "main_storage_wood";
    const std::vector<std::pair<std::string, std::string>> counts = {
        {"main_storage_stone", "5"}, {"raids_count", "3"}, {"next_soldier_id", "12"}};
    // Where items are left out, the backup holds the stored text whole and the entry only the good
    // items. An integer or float is moved with its kind unchanged. A blob is read as text first,
    // so what remains of it, in the entry or in the backup, is a text row; the one that reads
    // completely needs no backup.
    return {
        {"a number too large for a double",
         "GLOBAL_INT_DATA",
         Text(WoodOverflow),
         {DroppedWarning("GLOBAL_INT_DATA", "item 1 'main_storage_wood' whose value is out of range for an int", 3)},
         counts,
         {wood},
         Text(WoodOverflow),
         Text(CountsText)},
        {"a negative number too large for a double",
         "GLOBAL_INT_DATA",
         Text(Items(Counts + "," + Int(wood, "-1e400"))),
         {DroppedWarning("GLOBAL_INT_DATA", "item 4 'main_storage_wood' whose value is out of range for an int", 3)},
         counts,
         {wood},
         Text(Items(Counts + "," + Int(wood, "-1e400"))),
         Text(CountsText)},
        {"two of them, and a 400-digit integer",
         "GLOBAL_INT_DATA",
         Text(Items(Int("a", "1e400") + "," + Counts + "," + Int("b", "-2e308") + "," +
                    Int("c", "1" + std::string(400, '0')))),
         {DroppedWarning("GLOBAL_INT_DATA",
                         "item 1 'a' whose value is out of range for an int; item 5 'b' whose value is out of range "
                         "for an int; item 6 'c' whose value is out of range for an int",
                         3)},
         counts,
         {"a", "b", "c"},
         Text(Items(Int("a", "1e400") + "," + Counts + "," + Int("b", "-2e308") + "," +
                    Int("c", "1" + std::string(400, '0')))),
         Text(CountsText)},
        {"a string in place of one int",
         "GLOBAL_INT_DATA",
         Text(StringInPlace),
         {DroppedWarning("GLOBAL_INT_DATA", "item 2 'main_storage_stone' whose value is not an int", 3)},
         {{wood, "15400"}, {"raids_count", "3"}, {"next_soldier_id", "12"}},
         {"main_storage_stone"},
         Text(StringInPlace),
         Text(Items(Int(wood, "15400") + "," + RaidCount + "," + NextId))},
        {"values that are no int, and items that are no item",
         "GLOBAL_INT_DATA",
         Text(NoInts),
         {DroppedWarning("GLOBAL_INT_DATA",
                         "item 1 'big' whose value is out of range for an int; item 2 'low' whose value is out of "
                         "range for an int; item 3 'huge' whose value is out of range for an int; item 4 'half' "
                         "whose value is not a whole number; item 5 'hundred' whose value is written with a fraction "
                         "or an exponent; item 7 without a string \"Key\"; item 8 'none' without a \"Value\"; item 9 "
                         "that is not an object; item 10 that is not an object; item 11 'deep' whose value is not an "
                         "int",
                         1)},
         {{"main_storage_stone", "5"}},
         {"big", "low", "huge", "half", "hundred", "none", "deep"},
         Text(NoInts),
         Text(Items(Stone))},
        {"one key twice",
         "GLOBAL_INT_DATA",
         Text(Woods),
         {DroppedWarning("GLOBAL_INT_DATA", "item 3 'wood' whose key an earlier item has (that one is kept)", 2)},
         {{"wood", "1"}, {"stone", "2"}},
         {},
         Text(Woods),
         Text(Items(Int("wood", "1") + "," + Int("stone", "2")))},
        {"an integer entry",
         "GLOBAL_INT_DATA",
         Row{SQLITE_INTEGER, "15400"},
         {"Save entry 'GLOBAL_INT_DATA' holds an integer (15400) instead of a text; it was moved to "
          "'GLOBAL_INT_DATA_CORRUPTED' and the entry starts empty"},
         {},
         {wood},
         Row{SQLITE_INTEGER, "15400"},
         Text(Items(""))},
        {"a float entry",
         "GLOBAL_LONG_DATA",
         Row{SQLITE_FLOAT, "2.5"},
         {"Save entry 'GLOBAL_LONG_DATA' holds a float (2.500000) instead of a text; it was moved to "
          "'GLOBAL_LONG_DATA_CORRUPTED' and the entry starts empty"},
         {},
         {},
         Row{SQLITE_FLOAT, "2.5"},
         Text(Items(""))},
        {"a blob holding the entry's text",
         "GLOBAL_STRING_DATA",
         Row{SQLITE_BLOB, StringsText},
         {"Preferences entry 'GLOBAL_STRING_DATA' holds a blob instead of a text; read as the text of its bytes"},
         {{"active_raids", R"([{"RaidDataName":"raid_camp","SoldiersInRaid":[3],"HasPlayer":false}])"},
          {"squad", "[3,4]"}},
         {},
         std::nullopt,
         Text(StringsText)},
        {"a blob of other bytes",
         "GLOBAL_STRING_DATA",
         Row{SQLITE_BLOB, std::string("\x00\x01\xff{", 4)},
         {"Preferences entry 'GLOBAL_STRING_DATA' holds a blob instead of a text; read as the text of its bytes",
          UnreadableWarning("GLOBAL_STRING_DATA",
                            "it is neither JSON nor Base64 of a gzip stream (not a Base64 character at 0)")},
         {},
         {"active_raids"},
         Text(std::string("\x00\x01\xff{", 4)),
         Text(Items(""))},
        {"values nested past the limit",
         "GLOBAL_INT_DATA",
         Text(Items(Stone + "," + Int("deep", Nested(100000)))),
         {UnreadableWarning("GLOBAL_INT_DATA", "its JSON is nested deeper than 64 levels")},
         {},
         {"main_storage_stone"},
         Text(Items(Stone + "," + Int("deep", Nested(100000)))),
         Text(Items(""))},
        {"values nested one level past the limit",
         "GLOBAL_INT_DATA",
         Text(Items(Stone + "," + Int("deep", Nested(StoredDictionaryJson::MaxDepth - 2)))),
         {UnreadableWarning("GLOBAL_INT_DATA", "its JSON is nested deeper than 64 levels")},
         {},
         {"main_storage_stone"},
         Text(Items(Stone + "," + Int("deep", Nested(StoredDictionaryJson::MaxDepth - 2)))),
         Text(Items(""))},
        {"values nested to the limit",
         "GLOBAL_INT_DATA",
         Text(Items(Stone + "," + Int("deep", Nested(StoredDictionaryJson::MaxDepth - 3)))),
         {DroppedWarning("GLOBAL_INT_DATA", "item 2 'deep' whose value is not an int", 1)},
         {{"main_storage_stone", "5"}},
         {"deep"},
         Text(Items(Stone + "," + Int("deep", Nested(StoredDictionaryJson::MaxDepth - 3)))),
         Text(Items(Stone))},
    };
}

class SavedDataTableTest : public ::testing::Test
{
protected:
    SavedDataTableTest()
    {
        // The process id and the test's name keep test runs at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() / ("quorvane-saved-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder of the same name, and its old rows would
        // spoil the results.
        fs::remove_all(folder);
        fs::create_directories(folder);
        QuorvaneTests::DescribeScene(city, "MainCity", "city");
        changer.current = engine::Ref<Quorvane::Core::SceneData>(city);
    }
    ~SavedDataTableTest() override { fs::remove_all(folder); }

    // The same setup as in SaveSystemTest, but over a SQLite file. The previous engine must be
    // reset first: the assignment builds the new one before it drops the old, and both would then
    // use the file.
    void Start(const std::string& path)
    {
        engine = std::make_unique<engine::testing::TestEngine>(engine::EngineSettings{},
                                                               std::make_shared<engine::SqlitePrefsBackend>(path));
        auto& go = engine->GetEngine().Scenes().PersistentScene().CreateGameObject("SaveLoad");
        auto& component = go.AddComponent<DefaultSaveLoadSystem>();
        component.Construct(changer);
        component.Initialize();
        system = engine::Ref<DefaultSaveLoadSystem>(component);
    }

    // Gives each value as text, so that one table can hold ints, longs and strings: an int of 5
    // reads as "5". The defaults passed here are what marks a key as absent.
    std::string Read(const std::string& entry, const std::string& key)
    {
        IScopeData& scope = system->GlobalScope();
        if (entry.ends_with("_INT_DATA"))
            return std::to_string(scope.GetInt(key, -1));
        if (entry.ends_with("_LONG_DATA"))
            return std::to_string(scope.GetLong(key, -1));
        return scope.GetString(key, "<absent>");
    }
    // Must agree with the defaults in Read. A kept value of -1 or <absent> would look the same as
    // a missing key, so the table should not use them.
    static std::string Absent(const std::string& entry) { return entry.ends_with("_STRING_DATA") ? "<absent>" : "-1"; }

    fs::path folder;
    Quorvane::Core::SceneData city;
    QuorvaneTests::StubSceneChanger changer;
    std::unique_ptr<engine::testing::TestEngine> engine;
    engine::Ref<DefaultSaveLoadSystem> system;
};

TEST_F(SavedDataTableTest, EachEntryKeepsWhatReadsWarnsOfTheRestAndKeepsItsTextOnce)
{
    int number = 0;
    for (const SavedDataCase& c : Cases())
    {
        SCOPED_TRACE(c.label);
        const std::string path = (folder / ("prefs-" + std::to_string(++number) + ".sqlite")).string();
        // This temporary is gone at the end of the statement. It is there to set up the database
        // that Put writes to, and it is closed again before Put opens the file.
        engine::SqlitePrefsBackend{path};
        Put(path, c.entry, c.stored);
        // Another entry of the scope, which reads whatever becomes of the damaged one.
        Put(path, "GLOBAL_BOOL_DATA", Text(R"({"_items":[{"Key":"intro_finished","Value":true}]})"));

        Start(path);
        EXPECT_EQ(engine->Messages(LogLevel::Warning), c.warnings);
        // Damage is reported as a warning only; an error in the log fails the case and prints all
        // logs.
        EXPECT_EQ(engine->CountLogs(LogLevel::Error), 0) << engine->DumpLogs();
        EXPECT_TRUE(system->GlobalScope().GetBool("intro_finished", false));
        for (const auto& [key, value] : c.kept)
            EXPECT_EQ(Read(c.entry, key), value) << key;
        for (const std::string& key : c.lost)
            EXPECT_EQ(Read(c.entry, key), Absent(c.entry)) << key;
        engine.reset(); // the store commits at shutdown

        const std::string backup = std::string(c.entry) + "_CORRUPTED";
        // Read from the file now that no engine is running on it. The kind is compared too, so a
        // moved integer must still be an integer.
        EXPECT_EQ(Get(path, backup), c.backup);
        EXPECT_EQ(Get(path, c.entry), c.after);

        // The next start reads what was kept without a word, and keeps no second copy.
        Start(path);
        EXPECT_EQ(engine->CountLogs(LogLevel::Warning), 0) << engine->DumpLogs();
        for (const auto& [key, value] : c.kept)
            EXPECT_EQ(Read(c.entry, key), value) << key;
        engine.reset();
        // Looked up after the second shutdown, because a copy made by that run would be sure to be
        // in the file only then.
        EXPECT_FALSE(Get(path, backup + "_2"));
    }
}

} // namespace
