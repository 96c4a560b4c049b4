/*
 * Pins down the exact text the save system puts in the prefs store and what it accepts when
 * reading. A scope keeps one dictionary per value type, and each dictionary becomes one entry
 * named after the scope and the type. Tests write through the scopes, force or await a save,
 * compare the committed text, and often restart to read it back. Others place text in the backend
 * first, to cover the older compressed form, empty entries and damaged ones. The last tests use
 * the JSON writer and the ordered dictionary directly, without an engine.
 */
#include "game/core/SaveLoad/Compression.h"
#include "game/core/SaveLoad/CorruptedEntryBackup.h"
#include "game/core/SaveLoad/LocalScopeData.h"
#include "game/core/SaveLoad/StoredDictionaryJson.h"
#include "tests/game/core/SaveLoad/SaveSystemFixture.h"

#include <fstream>
#include <limits>
#include <sstream>

using namespace Quorvane::Core::SaveLoad;
using engine::LogLevel;
using QuorvaneTests::SaveSystemTest;

namespace
{

// Binary mode keeps line ends as they are, since the text is compared byte for byte. A file that
// can't be opened yields an empty string and no error, so a wrong path shows up as a failed
// comparison.
std::string ReadFixture(const std::string& name)
{
    std::ifstream file(std::string(QUORVANE_FIXTURES_DIR) + "/game/core/SaveLoad/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(SaveSystemTest, TwoIntKeysAreOneEntryInInsertionOrder)
{
    Start();
    Scene().SaveInt("a", 3);
    Scene().SaveInt("b", -1);
    RunSaveTimer();
    EXPECT_EQ(Committed("city_INT_DATA"), R"({"_items":[{"Key":"a","Value":3},{"Key":"b","Value":-1}]})");
    // A type that was never written gets no entry at all, and writing to the scene scope leaves
    // the global one alone.
    for (const char* name : {"city_LONG_DATA", "city_BOOL_DATA", "city_STRING_DATA", "GLOBAL_INT_DATA"})
        EXPECT_FALSE(Committed(name)) << name;

    // Replacing a value keeps the key's place, so "a" stays ahead of "b". ForceSave writes at once
    // instead of waiting for the timer.
    Scene().SaveInt("a", 7);
    system->ForceSave();
    EXPECT_EQ(Committed("city_INT_DATA"), R"({"_items":[{"Key":"a","Value":7},{"Key":"b","Value":-1}]})");
}

// One group of writes and the exact entry text they must produce.
struct EncodingCase
{
    const char* label;
    std::function<void(IScopeData&)> write;
    const char* entry;
    const char* text;
};

TEST_F(SaveSystemTest, ValuesAreWrittenInTheirExactForms)
{
    // All groups go into the same scope before a single save. "min" and "max" appear as both int
    // and long without a clash, because each type has its own dictionary.
    const EncodingCase cases[] = {
        {"int range",
         [](IScopeData& s)
         {
             s.SaveInt("min", std::numeric_limits<int>::min());
             s.SaveInt("max", std::numeric_limits<int>::max());
             s.SaveInt("zero", 0);
         },
         "GLOBAL_INT_DATA",
         R"({"_items":[{"Key":"min","Value":-2147483648},{"Key":"max","Value":2147483647},{"Key":"zero","Value":0}]})"},
        {"long range",
         [](IScopeData& s)
         {
             s.SaveLong("min", std::numeric_limits<std::int64_t>::min());
             s.SaveLong("max", std::numeric_limits<std::int64_t>::max());
         },
         "GLOBAL_LONG_DATA",
         R"({"_items":[{"Key":"min","Value":-9223372036854775808},{"Key":"max","Value":9223372036854775807}]})"},
        {"bools",
         [](IScopeData& s)
         {
             s.SaveBool("intro_finished", true);
             s.SaveBool("sound_on", false);
         },
         "GLOBAL_BOOL_DATA", R"({"_items":[{"Key":"intro_finished","Value":true},{"Key":"sound_on","Value":false}]})"},
        {"string escapes",
         [](IScopeData& s)
         {
             s.SaveString("quote\"key", "say \"hi\" \\ done");
             s.SaveString("controls", std::string("\b\f\n\r\t\x01\x1f\x7f", 8));
             s.SaveString("utf8", "Sk\xc3\xb6ll \xe2\x9a\x94 /");
             // The literal is split because a hex escape would otherwise take the following b as
             // another digit. The lone 0xff and the unfinished 0xc3 each become the replacement
             // character, bytes ef bf bd.
             s.SaveString("broken", "a\xff"
                                    "b\xc3");
         },
         "GLOBAL_STRING_DATA",
         "{\"_items\":[{\"Key\":\"quote\\\"key\",\"Value\":\"say \\\"hi\\\" \\\\ done\"},"
         "{\"Key\":\"controls\",\"Value\":\"\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\"},"
         "{\"Key\":\"utf8\",\"Value\":\"Sk\xc3\xb6ll \xe2\x9a\x94 /\"},"
         "{\"Key\":\"broken\",\"Value\":\"a\xef\xbf\xbd"
         "b\xef\xbf\xbd\"}]}"},
    };
    Start();
    for (const auto& c : cases)
        c.write(Global());
    system->ForceSave();
    for (const auto& c : cases)
        EXPECT_EQ(Committed(c.entry), c.text) << c.label;

    // And every one of them reads back.
    Restart();
    // The defaults passed here differ from the stored values, so a lost key can't pass for one
    // that was read.
    EXPECT_EQ(Global().GetInt("min", 1), std::numeric_limits<int>::min());
    EXPECT_EQ(Global().GetLong("max", 1), std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(Global().GetBool("sound_on", true));
    EXPECT_EQ(Global().GetString("quote\"key", ""), "say \"hi\" \\ done");
    EXPECT_EQ(Global().GetString("controls", ""), std::string("\b\f\n\r\t\x01\x1f\x7f", 8));
    EXPECT_EQ(Global().GetString("utf8", ""), "Sk\xc3\xb6ll \xe2\x9a\x94 /");
    // The replacement happened on writing, so the reloaded string holds the replacement characters
    // and not the bytes first saved.
    EXPECT_EQ(Global().GetString("broken", ""), "a\xef\xbf\xbd"
                                                "b\xef\xbf\xbd");
    EXPECT_EQ(engine->CountLogs(LogLevel::Warning), 0) << engine->DumpLogs();
}

TEST_F(SaveSystemTest, AStringHoldingJsonSurvivesUnchanged)
{
    // Already holds quotes and escaped backslashes. They are escaped once more inside the entry,
    // and exactly that one layer must come off on reading.
    const std::string raids = R"([{"raidKey":"fjord","phase":2,"soldiers":[1,2],"note":"a \"b\" \\ c"}])";
    Start();
    Global().SaveString("active_raids", raids);
    // No save is forced here: the string has to reach the store through the restart itself.
    Restart();
    EXPECT_EQ(Global().GetString("active_raids", ""), raids);
}

TEST_F(SaveSystemTest, AnEmptyDictionaryIsWrittenOnlyOverAnExistingEntry)
{
    Start();
    Scene().SaveInt("a", 1);
    Scene().SaveBool("flag", true);
    system->ForceSave();
    ASSERT_TRUE(Committed("city_BOOL_DATA"));

    // Removing the last key of an existing entry overwrites it with the empty form, and a removal alone is
    // enough to make the save system write.
    Scene().RemoveBool("flag");
    // Checked before the timer runs, to show that the removal marked the scope as changed without
    // a new value being written.
    EXPECT_TRUE(system->NeedSave());
    RunSaveTimer();
    EXPECT_EQ(Committed("city_BOOL_DATA"), R"({"_items":[]})");
    EXPECT_EQ(Committed("city_INT_DATA"), R"({"_items":[{"Key":"a","Value":1}]})");
    EXPECT_FALSE(Committed("city_LONG_DATA")) << "no entry for a dictionary that never had one";

    Restart();
    EXPECT_TRUE(Scene().GetBool("flag", true)) << "the removed key does not come back";
    EXPECT_EQ(Scene().GetInt("a", 0), 1);
}

TEST_F(SaveSystemTest, RemovingAKeyThatIsAbsentChangesNothing)
{
    Start();
    Scene().RemoveInt("never");
    // Removing an absent key leaves nothing to save, so it must not cause a write. The removal of
    // "a" further down takes out a stored key and does.
    EXPECT_FALSE(system->NeedSave());
    Scene().SaveInt("a", 1);
    Scene().SaveInt("b", 2);
    system->ForceSave();
    Scene().RemoveInt("a");
    EXPECT_TRUE(system->NeedSave());
    Restart();
    // The odd default comes back for the removed key, while its neighbour keeps its value.
    EXPECT_EQ(Scene().GetInt("a", -5), -5);
    EXPECT_EQ(Scene().GetInt("b", 0), 2);
}

TEST_F(SaveSystemTest, ClearAllDataLeavesEmptyEntries)
{
    Start();
    Global().SaveInt("coins", 5);
    Global().SaveString("name", "x");
    system->ForceSave();
    Global().ClearAllData();
    EXPECT_EQ(Global().GetInt("coins", -1), -1);
    // Commits the prefs store directly, without going through the save system. The empty entries
    // must therefore have been put there by ClearAllData itself.
    engine->GetEngine().Module<engine::PrefsStore>().Save();
    EXPECT_EQ(Committed("GLOBAL_INT_DATA"), R"({"_items":[]})");
    EXPECT_EQ(Committed("GLOBAL_STRING_DATA"), R"({"_items":[]})");
    // Clearing follows the same rule as saving: a dictionary that never had an entry doesn't gain
    // an empty one.
    EXPECT_FALSE(Committed("GLOBAL_BOOL_DATA"));
    Restart();
    EXPECT_EQ(Global().GetInt("coins", -1), -1);
    EXPECT_EQ(Global().GetString("name", "none"), "none");
}

TEST_F(SaveSystemTest, AMissingOrEmptyEntryReadsAsEmpty)
{
    // An entry that exists but holds an empty string. It counts as no data, not as damage, so no
    // warning is logged.
    backend->Commit({{"GLOBAL_INT_DATA", std::string()}}, false);
    Start();
    EXPECT_EQ(Global().GetInt("any", 4), 4);
    // Asked with both defaults, so the answer is shown to be the caller's default and not a fixed
    // value.
    EXPECT_TRUE(Global().GetBool("any", true));
    EXPECT_FALSE(Global().GetBool("any", false));
    EXPECT_EQ(engine->CountLogs(LogLevel::Warning), 0);
}

TEST_F(SaveSystemTest, OlderFormMadeElsewhereReadsLikePlainJsonAndIsWrittenBackPlain)
{
    // Both entries are in the older compressed form and are put in place before the system starts
    // and loads them.
    backend->Commit({{"GLOBAL_INT_DATA", ReadFixture("legacy_ints.txt")},
                     {"GLOBAL_STRING_DATA", ReadFixture("legacy_strings.txt")}},
                    false);
    Start();
    EXPECT_EQ(Global().GetInt("coins", 0), 120);
    EXPECT_EQ(Global().GetInt("level", 0), -3);
    // The largest int, which shows that the older form keeps the full range.
    EXPECT_EQ(Global().GetInt("wood", 0), 2147483647);
    EXPECT_EQ(Global().GetString("active_raids", ""), R"([{"id":1,"name":"Fjord )"
                                                      "\xc3\xa9"
                                                      R"("}])");
    EXPECT_EQ(Global().GetString("hero", ""), "Sk\xc3\xb6ll \xe2\x9a\x94");

    // The next save of the scope writes the current form; the same text as the plain JSON made elsewhere.
    Global().SaveInt("coins", 120);
    system->ForceSave();
    // The value saved was the one already there, yet the entry is rewritten as plain JSON.
    EXPECT_EQ(Committed("GLOBAL_INT_DATA"), ReadFixture("legacy_ints.json"));
    ASSERT_TRUE(Committed("GLOBAL_STRING_DATA"));
    // The string entry changes form as well, although only an int was saved, and it keeps both of
    // its items.
    EXPECT_TRUE(Committed("GLOBAL_STRING_DATA")->starts_with(LocalScopeData::JSON_START_STRING));
    EXPECT_EQ(StoredDictionaryJson::Read<std::string>(*Committed("GLOBAL_STRING_DATA"))->Items().size(), 2u);
}

TEST_F(SaveSystemTest, OlderFormFromOurOwnWriterReadsBack)
{
    // A value far beyond the range of a 32-bit int, so a narrowing anywhere on the way would
    // change it.
    const std::string json = R"({"_items":[{"Key":"egg_last_saving_time","Value":638712864000000000}]})";
    backend->Commit({{"city_LONG_DATA", Compression::CompressToBase64String(json)}}, false);
    Start();
    EXPECT_EQ(Scene().GetLong("egg_last_saving_time", 0), 638712864000000000);
    // Checks the compression pair by itself, apart from the loading code.
    EXPECT_EQ(Compression::DecompressBase64String(Compression::CompressToBase64String(json)), json);
}

// Text placed in the store as an entry, with the reason its warning must give.
struct CorruptCase
{
    const char* label;
    std::string text;
    const char* reason; // what the warning says failed
};

// One store across all the cases: each unreadable entry is backed up beside the earlier backups, never over them.
TEST_F(SaveSystemTest, AnUnreadableEntryIsMovedAsideAndTheGameGoesOn)
{
    // Base64 and gzip are both intact here and the JSON inside stops after 18 characters, so
    // parsing fails at byte 19.
    const std::string gzipOfBadJson = Compression::CompressToBase64String(R"({"_items":[{"Key":)");
    const std::string validGzip = Compression::CompressToBase64String(R"({"_items":[]})");
    // Eight Base64 characters are two whole groups of four, so the length check still passes. The
    // lost bytes belong to the eight-byte trailer of the gzip stream, which is why it ends early.
    const std::string truncatedGzip = validGzip.substr(0, validGzip.size() - 8);
    // Expands to one byte more than is allowed. A run of equal characters compresses to very
    // little, so the stored text stays small and the limit has to be applied while expanding.
    const std::string oversizedGzip =
        Compression::CompressToBase64String(std::string(Compression::MaxDecompressedSize + 1, ' '));
    // Each case fails at a particular stage: Base64, gzip, size, JSON syntax, then JSON shape.
    // Byte positions count from 1: {"_items":[]} has 13 characters, so the garbage after it is
    // reported at byte 14.
    const CorruptCase cases[] = {
        {"bad Base64", "not base64 at all!",
         "it is neither JSON nor Base64 of a gzip stream (Base64 text of 18 characters, not a multiple of four)"},
        {"Base64 of no gzip",
         "aGVsbG8gd29ybGQ=", "its Base64 holds no complete gzip stream (damaged gzip stream: incorrect header check)"},
        {"truncated gzip", truncatedGzip, "its Base64 holds no complete gzip stream (the gzip stream ends early)"},
        {"oversized gzip", oversizedGzip,
         "its gzip stream is too large (gzip stream expands past the limit of 67108864 bytes)"},
        {"gzip of unparsable JSON", gzipOfBadJson, "its decompressed JSON does not parse (at byte 19)"},
        {"gzip of no object", Compression::CompressToBase64String("[1]"), "its decompressed JSON is not an object"},
        {"unparsable plain JSON", R"({"_items":[{"Key":"a","Value":1},)", "its JSON does not parse (at byte 34)"},
        {"trailing garbage", R"({"_items":[]}xyz)", "its JSON does not parse (at byte 14)"},
        {"items not a list", R"({"_items":{}})", R"(its JSON has "_items" that is not a list)"},
        {"invalid UTF-8", "{\"_items\":[{\"Key\":\"a\xff\",\"Value\":1}]}", "its JSON does not parse (at byte 21)"},
    };
    std::vector<std::string> backups;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The first backup has no number. With one backup already kept the suffix is 1 + 1, giving
        // _2, so _1 never occurs.
        const std::string backup =
            "GLOBAL_INT_DATA_CORRUPTED" + (backups.empty() ? "" : "_" + std::to_string(backups.size() + 1));
        // A healthy entry is stored beside the damaged one, to show that the damage stays within
        // its own entry.
        backend->Commit({{"GLOBAL_INT_DATA", c.text},
                         {"GLOBAL_BOOL_DATA", std::string(R"({"_items":[{"Key":"ok","Value":true}]})")}},
                        false);
        Start();
        EXPECT_EQ(Global().GetInt("a", -1), -1);
        EXPECT_TRUE(Global().GetBool("ok", false)) << "the other entries of the scope still read";
        EXPECT_EQ(engine->CountLogs(LogLevel::Warning), 1) << engine->DumpLogs();
        const std::string warning = "Save entry 'GLOBAL_INT_DATA' could not be read (" + std::string(c.reason) +
                                    "); its text was moved to '" + backup + "' and the entry starts empty";
        EXPECT_TRUE(engine->HasLogContaining(LogLevel::Warning, warning)) << engine->DumpLogs();
        engine.reset(); // the store commits at shutdown
        backups.push_back(c.text);
        // The backup holds the damaged text byte for byte, while the entry itself has been
        // replaced with the empty form.
        EXPECT_EQ(Committed(backup), c.text);
        EXPECT_EQ(Committed("GLOBAL_INT_DATA"), R"({"_items":[]})");

        // The next start reads cleanly and never reads the backup as data.
        Start();
        EXPECT_EQ(engine->CountLogs(LogLevel::Warning), 0) << engine->DumpLogs();
        // The engine must be gone before the next case commits its text, or its shutdown could
        // write over it.
        engine.reset();
    }
    // Every backup is still there, each under its own name.
    EXPECT_EQ(Committed("GLOBAL_INT_DATA_CORRUPTED"), backups[0]);
    // backups[1] is found under _2, backups[2] under _3 and so on, so the number is the index plus
    // one.
    for (std::size_t i = 1; i < backups.size(); ++i)
        EXPECT_EQ(Committed("GLOBAL_INT_DATA_CORRUPTED_" + std::to_string(i + 1)), backups[i]) << i;
    EXPECT_FALSE(Committed("GLOBAL_INT_DATA_CORRUPTED_1"));
    // Ten cases end at _10, so _11 must not exist: the clean second starts made no further
    // backups.
    EXPECT_FALSE(Committed("GLOBAL_INT_DATA_CORRUPTED_" + std::to_string(backups.size() + 1)));
}

// The helper that names backups for every load that repairs an entry.
TEST_F(SaveSystemTest, BackupsOfAnEntryAreNumberedAfterTheFirst)
{
    Start();
    // Asking for a free name doesn't reserve it, so the Keep that follows gets the same one.
    EXPECT_EQ(CorruptedEntryBackup::FreeName("city_STRING_DATA"), "city_STRING_DATA_CORRUPTED");
    EXPECT_EQ(CorruptedEntryBackup::Keep("city_STRING_DATA", "one"), "city_STRING_DATA_CORRUPTED");
    EXPECT_EQ(CorruptedEntryBackup::Keep("city_STRING_DATA", "two"), "city_STRING_DATA_CORRUPTED_2");
    // "city" is the beginning of the other entry's name, yet its backups are numbered separately,
    // and the other count goes on at 3 afterwards.
    EXPECT_EQ(CorruptedEntryBackup::Keep("city", "other entry"), "city_CORRUPTED");
    EXPECT_EQ(CorruptedEntryBackup::Keep("city_STRING_DATA", "three"), "city_STRING_DATA_CORRUPTED_3");
    EXPECT_EQ(engine::PlayerPrefs::GetString("city_STRING_DATA_CORRUPTED"), "one");
    EXPECT_EQ(engine::PlayerPrefs::GetString("city_STRING_DATA_CORRUPTED_2"), "two");
    EXPECT_EQ(engine::PlayerPrefs::GetString("city_STRING_DATA_CORRUPTED_3"), "three");
    EXPECT_EQ(engine::PlayerPrefs::GetString("city_CORRUPTED"), "other entry");
}

TEST_F(SaveSystemTest, ARecordWithoutTheListHoldsNoItems)
{
    // An object without "_items" counts as valid and empty. That differs from an "_items" of the
    // wrong type, or a top level that is no object, both of which are treated as damage.
    backend->Commit({{"GLOBAL_INT_DATA", Compression::CompressToBase64String("{}")}}, false);
    Start();
    EXPECT_EQ(Global().GetInt("a", 2), 2);
    EXPECT_EQ(engine->CountLogs(LogLevel::Warning), 0);
}

// Plain characters are copied eight at a time; a character that needs care is found wherever it stands.
// A value replaced in place is written where the old one stood; the entry must read exactly as a whole new
// text of the same items would, whatever the edits between two saves: lengths growing and shrinking, the first
// and the last item, one place twice, an item added or removed, many changes at once, and a load in between.
TEST_F(SaveSystemTest, ValuesReplacedInPlaceWriteTheSameTextAsAWholeWrite)
{
    using Quorvane::Core::SaveLoad::StoredDictionary;
    using Quorvane::Core::SaveLoad::StoredDictionaryJson;
    Start();
    // These two mirror what the scope should hold. They are written out whole for every
    // comparison, so they give the expected text without any in-place editing.
    StoredDictionary<std::string, int> ints;
    StoredDictionary<std::string, std::string> strings;
    // Changes the scope and its mirror together; an edit made to just one of them would make every
    // later comparison fail.
    const auto setInt = [&](const std::string& key, int value)
    {
        Scene().SaveInt(key, value);
        ints.Set(key, value);
    };
    const auto setString = [&](const std::string& key, const std::string& value)
    {
        Scene().SaveString(key, value);
        strings.Set(key, value);
    };
    for (int i = 0; i < 40; ++i)
        setInt("k" + std::to_string(i), i);
    setString("a", "plain");
    setString("b", "quote \" and \\ and \n");
    struct Step
    {
        const char* name;
        std::function<void()> edit;
    };
    // The steps build on each other and must run in this order, since each save edits the text
    // left by the save before it.
    const Step steps[] = {
        {"the first item's value grows", [&] { setInt("k0", 123456); }},
        {"a middle value shrinks and goes negative", [&] { setInt("k20", -7); }},
        {"the last value grows to the widest", [&] { setInt("k39", -2147483647 - 1); }},
        {"one place twice", [&] { setInt("k5", 55), setInt("k5", 5555555); }},
        {"several places", [&] { setInt("k1", 0), setInt("k38", 999), setInt("k2", -22); }},
        {"an item added", [&] { setInt("new", 1); }},
        {"after the add, in place again", [&] { setInt("new", 100), setInt("k0", 1); }},
        {"an item removed", [&] { Scene().RemoveInt("k10"), ints.Remove(std::string("k10")); }},
        {"more changes than are kept apart",
         [&]
         {
             // Touches k11 to k40 with the values 0 to 87. The first 29 keys exist and are
             // replaced, while k40 is new, so this step also adds an item at the end.
             for (int i = 0; i < 30; ++i)
                 setInt("k" + std::to_string(i + 11), i * 3);
         }},
        {"strings that need escaping, longer and shorter",
         [&] { setString("b", "x"), setString("a", "\"\"\\\t long"); }},
        {"nothing changed", [] {}},
    };
    for (const Step& step : steps)
    {
        step.edit();
        system->ForceSave();
        std::string expected;
        // Write replaces what the string held, so the same variable serves for both dictionaries
        // without being cleared.
        StoredDictionaryJson::Write(ints, expected);
        EXPECT_EQ(Committed("city_INT_DATA"), expected) << step.name;
        StoredDictionaryJson::Write(strings, expected);
        EXPECT_EQ(Committed("city_STRING_DATA"), expected) << step.name;
    }
    // A restart reads the spliced text back as it was written.
    Restart();
    // k0 went from 123456 back to 1 in the step after the add, and later steps left it alone.
    EXPECT_EQ(Scene().GetInt("k0", 0), 1);
    EXPECT_EQ(Scene().GetString("a", ""), "\"\"\\\t long");
    // After a load, the places of the values have to be known from the text that was read, not
    // from an earlier write. Growing from one digit to two also shifts everything behind k0.
    Scene().SaveInt("k0", 77);
    ints.Set(std::string("k0"), 77);
    system->ForceSave();
    std::string expected;
    StoredDictionaryJson::Write(ints, expected);
    EXPECT_EQ(Committed("city_INT_DATA"), expected) << "the first save after a load";
}

TEST(StoredDictionaryJsonTest, EveryCharacterThatNeedsCareIsEscapedAtEveryPlace)
{
    struct Special
    {
        std::string raw;
        std::string written;
    };
    // Pairs of raw and written forms. The zero byte is built with a count because a plain literal
    // would end there; 0x7f and the complete two-byte character are written unchanged, and the
    // lone 0xff is replaced.
    const Special specials[] = {{"\"", "\\\""},
                                {"\\", "\\\\"},
                                {"\n", "\\n"},
                                {std::string(1, '\0'), "\\u0000"},
                                {"\x1f", "\\u001f"},
                                {"\x7f", "\x7f"},
                                {"\xff", "\xef\xbf\xbd"},
                                {"\xc3\xb6", "\xc3\xb6"}};
    for (const Special& special : specials)
        for (std::size_t at = 0; at <= 17; ++at)
        {
            // Seventeen plain characters with the special one at places 0 to 17. That covers each
            // position in two blocks of eight and in the short rest after them.
            const std::string text = std::string(at, 'a') + special.raw + std::string(17 - at, 'b');
            StoredDictionary<std::string, std::string> dictionary;
            // Using the text as key and value sends it through the writer twice, so both sides are
            // shown to be escaped alike.
            dictionary.Add(text, text);
            // Starts with longer content, of which nothing may remain.
            std::string out = "old text that is longer than the new one, to be replaced entirely";
            StoredDictionaryJson::Write(dictionary, out);
            const std::string expected = std::string(at, 'a') + special.written + std::string(17 - at, 'b');
            EXPECT_EQ(out, "{\"_items\":[{\"Key\":\"" + expected + "\",\"Value\":\"" + expected + "\"}]}")
                << "at " << at;
        }
}

TEST(StoredDictionaryJsonTest, AnEmptyTextWithoutStorageIsWrittenAsAnEmptyString)
{
    // A default string_view has no data at all: nothing may be copied from it.
    std::string out = "[";
    // AppendString adds to the text, unlike Write, so the bracket stays. Each call adds one pair
    // of quotes, four quotes in all.
    StoredDictionaryJson::AppendString(out, std::string_view());
    StoredDictionaryJson::AppendString(out, "");
    EXPECT_EQ(out, "[\"\"\"\"");
}

TEST(StoredDictionaryTest, KeepsInsertionOrderAndReplacesInPlace)
{
    StoredDictionary<std::string, int> d;
    d.Add("b", 1);
    d.Add("a", 2);
    // Set on a present key changes the value and keeps its place; on an absent key it appends. The
    // order stays b, a and c follows.
    d.Set(std::string_view("b"), 5);
    d.Set(std::string_view("c"), 6);
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(d.Values(), (std::vector<int>{5, 2, 6}));
    EXPECT_EQ(d["a"], 2);
    EXPECT_TRUE(d.Remove(std::string_view("b")));
    // The key is already gone, so Remove reports false and leaves the others in place.
    EXPECT_FALSE(d.Remove(std::string_view("b")));
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(d.ContainsValue(6));
    // Keys are compared exactly, so a different case is a different key.
    EXPECT_FALSE(d.ContainsKey(std::string_view("B")));
    int value = 0;
    EXPECT_TRUE(d.TryGetValue(std::string_view("c"), value));
    EXPECT_EQ(value, 6);
    EXPECT_FALSE(d.IsReadOnly());
}

TEST(StoredDictionaryTest, AddingAPresentKeyAndReadingAnAbsentOneFail)
{
    StoredDictionary<std::string, int> d;
    d.Add("a", 1);
    try
    {
        d.Add("a", 2);
        // Reached only when Add accepted the duplicate; it ends the test as failed.
        FAIL();
    }
    catch (const Quorvane::Helpers::ArgumentException& e)
    {
        EXPECT_STREQ(e.what(), "Element with the same key already exists in the Dictionary.");
        EXPECT_EQ(e.ParamName(), "key");
    }
    // Reading with an absent key throws and inserts nothing, unlike std::map. The count below
    // confirms that neither failure changed the dictionary.
    EXPECT_THROW((void)d["z"], std::out_of_range);
    EXPECT_EQ(d.Count(), 1);
}

} // namespace
