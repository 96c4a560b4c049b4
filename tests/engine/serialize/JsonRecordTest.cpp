/*
 * Checks that records turn into JSON text and back through one description of their members. A
 * record's Reflect hands each member's name and a reference to a FieldVisitor, and the writer and
 * both ways of reading work from that same list. ReadRecord matches names exactly and logs a
 * member it has to skip as a warning, while ReadDocument ignores case and logs it as an error.
 * Both return false for text that is not a JSON object, and a member that does not fit keeps its
 * default. The tests compare complete texts and complete lists of log messages, so member order
 * and message wording are part of what is checked.
 */
#include "engine/serialize/JsonRecordReader.h"
#include "engine/serialize/JsonRecordWriter.h"
#include "engine/testing/TestEngine.h"
#include "tests/engine/serialize/DocumentRecords.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace engine;
using engine::testing::TestEngine;
using namespace engine::testing::records;

// The numbers behind these names, 0 and 1, are repeated by hand in the EnumNames table below, so a
// change to one needs the same change in the other.
enum class Tint
{
    Red,
    Blue,
};

} // namespace

// A specialization has to be declared in a namespace that encloses the primary template, which is
// why the unnamed namespace closes before it and opens again after it. It also has to come before
// the first use that would instantiate EnumNames<Tint>.
template <> struct engine::EnumNames<Tint>
{
    static constexpr std::array values{EnumValue{"Red", 0}, EnumValue{"Blue", 1}};
};

namespace
{

// A settings file's shape: texts, a float, ints and booleans in a fixed order.
struct Settings
{
    // The tests fill this struct by position, as in {"id", "s", 1.5f, 4, 1, true}, so moving a
    // member changes what those rows mean.
    std::string deviceId;
    std::string source;
    float offlineTime = 0;
    int level = 0;
    int stage = 0;
    bool shown = false;
    // The order of these calls is the order of the members in the written text. The references are
    // not const because the reader stores through them.
    void Reflect(FieldVisitor& v)
    {
        v("deviceId", deviceId);
        v("source", source);
        v("offlineTime", offlineTime);
        v("level", level);
        v("stage", stage);
        v("shown", shown);
    }
};

// An event record's shape: numbers around texts, a double and a flag last.
struct EventRecord
{
    int level = 0;
    int stage = 0;
    std::string context;
    std::string placement;
    double revenue = 0;
    // Starting at true lets the writer test set false and see that the stored value is written,
    // not the default.
    bool batch_mode = true;
    void Reflect(FieldVisitor& v)
    {
        v("level", level);
        v("stage", stage);
        v("context", context);
        v("placement", placement);
        v("revenue", revenue);
        v("batch_mode", batch_mode);
    }
};

// Puts the harder shapes in one record: a nested block, an enum written by name, and a list whose
// elements may be absent.
struct Document
{
    AdsBlock ad_config;
    std::string version;
    Tint tint = Tint::Red;
    // Null is a proper element here and reads as std::nullopt, while in a list of plain ints it is
    // an error.
    std::vector<std::optional<int>> slots;
    void Reflect(FieldVisitor& v)
    {
        v("ad_config", ad_config);
        v("version", version);
        v("tint", tint);
        v("slots", slots);
    }
};

// Wraps a single value as the member "value", so that any one type can be passed through the
// writer and reader, which work on records.
template <class T> struct One
{
    // The braces matter for numbers: without them a fresh One<float> would hold an indeterminate
    // value.
    T value{};
    void Reflect(FieldVisitor& v) { v("value", value); }
};

// ---- the writer ----

TEST(JsonRecordWriter, ARecordIsWrittenCompactInDeclaredOrder)
{
    TestEngine engine;
    // Empty texts, zeros and false are written out too; a member at its default is not dropped
    // from the text.
    Settings defaults;
    EXPECT_EQ(JsonRecordWriter::Write(defaults),
              R"({"deviceId":"","source":"","offlineTime":0,"level":0,"stage":0,"shown":false})");

    Settings set{"3f2a", "organic", 12.5f, 5, 2, true};
    EXPECT_EQ(JsonRecordWriter::Write(set),
              R"({"deviceId":"3f2a","source":"organic","offlineTime":12.5,"level":5,"stage":2,"shown":true})");

    EventRecord ad{3, 0, "", "rew_placement", 0.0125, false};
    EXPECT_EQ(JsonRecordWriter::Write(ad),
              R"({"level":3,"stage":0,"context":"","placement":"rew_placement","revenue":0.0125,"batch_mode":false})");
}

struct NumberCase
{
    const char* name;
    // A plain function pointer lets one table mix float, double and integer rows. The lambdas
    // capture nothing, so they convert to it, and each picks its own T inside.
    std::string (*write)();
    const char* text;
};

// T comes from the argument, and the text depends on it: a third is "0.33333334" as a float but
// "0.3333333333333333" as a double. Dropping the f from a literal therefore tests another type.
template <class T> std::string WriteOne(T value)
{
    One<T> record{value};
    return JsonRecordWriter::Write(record);
}

TEST(JsonRecordWriter, NumbersTakeTheirShortestFormThatReadsBack)
{
    TestEngine engine;
    // The edge rows fix the rules. Negative zero loses its sign, and NaN and infinity become null
    // because JSON has no number for them. The largest int64 comes out digit for digit, although a
    // double could not hold it exactly.
    const NumberCase cases[] = {
        {"float zero", [] { return WriteOne(0.0f); }, "0"},
        {"float whole", [] { return WriteOne(120.0f); }, "120"},
        {"float tenth", [] { return WriteOne(0.1f); }, "0.1"},
        {"float third", [] { return WriteOne(1.0f / 3.0f); }, "0.33333334"},
        {"float large", [] { return WriteOne(1e30f); }, "1e+30"},
        {"float negative", [] { return WriteOne(-2.5f); }, "-2.5"},
        {"float negative zero", [] { return WriteOne(-0.0f); }, "0"},
        {"double tenth", [] { return WriteOne(0.1); }, "0.1"},
        {"double third", [] { return WriteOne(1.0 / 3.0); }, "0.3333333333333333"},
        {"double revenue", [] { return WriteOne(0.0125); }, "0.0125"},
        {"double tiny", [] { return WriteOne(5e-324); }, "5e-324"},
        {"int negative", [] { return WriteOne(-7); }, "-7"},
        {"int64 largest", [] { return WriteOne(std::numeric_limits<std::int64_t>::max()); }, "9223372036854775807"},
        {"float not a number", [] { return WriteOne(std::numeric_limits<float>::quiet_NaN()); }, "null"},
        {"double infinite", [] { return WriteOne(std::numeric_limits<double>::infinity()); }, "null"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(c.write(), std::string(R"({"value":)") + c.text + "}") << c.name;
}

TEST(JsonRecordWriter, EveryFiniteNumberReadsBackToTheSameValue)
{
    TestEngine engine;
    // The values sit at the edges of float: 1e-38f lies below the smallest normal value,
    // 3.4028235e38f is the largest finite one, and 16777217.0f (2^24 + 1) has no float of its own
    // and is already 16777216 before it is written.
    const float floats[] = {0.1f, 1.0f / 3.0f, 1e-38f, 3.4028235e38f, 16777217.0f, -0.0125f, 1234.5678f};
    for (float f : floats)
    {
        // A fresh record starts at 0 and no input is 0, so a value that was silently skipped would
        // show in the comparison.
        One<float> back;
        ASSERT_TRUE(JsonRecordReader::ReadRecord(WriteOne(f), back, "test"));
        // Exact equality is meant here: the shortest text must still lead back to the very same
        // float, not to a neighbour.
        EXPECT_EQ(back.value, f) << WriteOne(f);
    }
    // These include the smallest positive double, 5e-324, and the largest finite one,
    // 1.7976931348623157e308.
    const double doubles[] = {0.1, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, 0.0125, 2.0 / 3.0 * 1e-200};
    for (double d : doubles)
    {
        One<double> back;
        ASSERT_TRUE(JsonRecordReader::ReadRecord(WriteOne(d), back, "test"));
        EXPECT_EQ(back.value, d) << WriteOne(d);
    }
    // The smallest and largest values must pass the reader's range check without a warning.
    EXPECT_EQ(engine.CountLogs(LogLevel::Warning), 0) << engine.DumpLogs();
}

TEST(JsonRecordWriter, TextsAreEscapedAndBrokenUtf8IsReplaced)
{
    TestEngine engine;
    const std::pair<std::string, std::string> cases[] = {
        {"plain", R"("plain")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\path", R"("C:\\path")"},
        {"two\nlines\ttab", R"("two\nlines\ttab")"},
        {std::string("bell\x01", 5), R"("bell\u0001")"},
        {"{\"load_time\": \" 4\"}", R"("{\"load_time\": \" 4\"}")"},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
        {"bad\xFF", "\"bad\xEF\xBF\xBD\""},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(WriteOne(text), R"({"value":)" + written + "}") << text;
}

TEST(JsonRecordWriter, NestedRecordsListsMapsOptionalsAndEnums)
{
    TestEngine engine;
    Document d;
    // after_start and test_ads are left alone, so their defaults, 30 and false, appear in the
    // expected text.
    d.ad_config.between_interstitial_array = {35, 40};
    Override o;
    // tier2 is added before tier1 on purpose: the expected text keeps that order, which a map
    // sorted by key would not.
    o.Countries.Add("tier2", Tier{{"US", "CA"}, Timings{20, std::nullopt}});
    // An empty list is written as [] and an empty optional as null; neither member disappears.
    o.Countries.Add("tier1", Tier{{}, Timings{}});
    o.Campaigns.Add("promo", Timings{std::nullopt, 50});
    d.ad_config.additional_time_settings.push_back(o);
    d.version = "2.3";
    d.tint = Tint::Blue;
    d.slots = {1, std::nullopt};

    const std::string text = JsonRecordWriter::Write(d);
    EXPECT_EQ(text, R"({"ad_config":{"after_start":30,"between_interstitial_array":[35,40],)"
                    R"("additional_time_settings":[{"Countries":{"tier2":{"Countries":["US","CA"],)"
                    R"("Settings":{"after_start":20,"between_interstitial":null}},"tier1":{"Countries":[],)"
                    R"("Settings":{"after_start":null,"between_interstitial":null}}},"Campaigns":{"promo":)"
                    R"({"after_start":null,"between_interstitial":50}}}],"test_ads":false},"version":"2.3",)"
                    R"("tint":"Blue","slots":[1,null]})");

    // Comparing the second text with the first covers the whole nested record, including map
    // order, without needing an equality operator for its types.
    Document back;
    ASSERT_TRUE(JsonRecordReader::ReadRecord(text, back, "test"));
    EXPECT_EQ(JsonRecordWriter::Write(back), text) << "what is written reads back to the same record";
    EXPECT_TRUE(engine.Logs().Entries().empty()) << engine.DumpLogs();
}

TEST(JsonRecordWriter, AFieldOfContentIsAProgrammingError)
{
    TestEngine engine;
    // Vector3 stands for a field type that scenes may hold but a record may not. The write throws
    // and also logs an error that names the member.
    One<Vector3> record;
    EXPECT_THROW(JsonRecordWriter::Write(record), std::logic_error);
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Error, "'value'")) << engine.DumpLogs();
}

// ---- the record reader: exact names, tolerant of everything else ----

struct RecordCase
{
    const char* name;
    const char* text;
    // What ReadRecord returns. It is true even if members were skipped, and false when the text as
    // a whole cannot be read as an object.
    bool read;
    Settings expected;
    // The complete messages in the order they are logged; an empty list demands that there are
    // none.
    std::vector<std::string> warnings;
};

TEST(JsonRecordReader, ARecordReadsWhatItCanAndKeepsItsDefaultsForTheRest)
{
    const Settings defaults;
    // In the integer range row 4294967296 is 2^32, whose low 32 bits are all zero. Cutting it down
    // to an int would give 0, the same as the default, so there the expected warnings are what
    // tells a refusal from a silent wrap. The float rows go past the largest finite float at both
    // ends.
    const RecordCase cases[] = {
        {"every member",
         R"({"deviceId":"id","source":"s","offlineTime":1.5,"level":4,"stage":1,"shown":true})",
         true,
         {"id", "s", 1.5f, 4, 1, true},
         {}},
        {"reordered", R"({"shown":true,"level":4,"deviceId":"id"})", true, {"id", "", 0, 4, 0, true}, {}},
        {"missing members", R"({"level":4})", true, {"", "", 0, 4, 0, false}, {}},
        {"empty object", "{}", true, defaults, {}},
        {"extra members", R"({"level":4,"future":{"deep":[1,2]},"x":null})", true, {"", "", 0, 4, 0, false}, {}},
        {"names are exact", R"({"Level":4,"DEVICEID":"id"})", true, defaults, {}},
        {"null keeps the default", R"({"deviceId":null,"level":null})", true, defaults, {}},
        {"an integer into a float", R"({"offlineTime":3})", true, {"", "", 3, 0, 0, false}, {}},
        {"wrong-typed member",
         R"({"level":"5","stage":2})",
         true,
         {"", "", 0, 0, 2, false},
         {"PexiloSettings.json: 'level' skipped: expected an integer, got a string"}},
        {"fraction into an int",
         R"({"level":1.5})",
         true,
         defaults,
         {"PexiloSettings.json: 'level' skipped: expected an integer, got a number"}},
        {"int out of range",
         R"({"level":4294967296,"stage":-4294967296})",
         true,
         defaults,
         {"PexiloSettings.json: 'level' skipped: the integer is out of range (-2147483648 to 2147483647)",
          "PexiloSettings.json: 'stage' skipped: the integer is out of range (-2147483648 to 2147483647)"}},
        {"float out of range",
         R"({"offlineTime":1e39})",
         true,
         defaults,
         {"PexiloSettings.json: 'offlineTime' skipped: the number is out of range"}},
        {"float just past the largest",
         R"({"offlineTime":-3.4028236e38})",
         true,
         defaults,
         {"PexiloSettings.json: 'offlineTime' skipped: the number is out of range"}},
        {"text into a flag",
         R"({"shown":"true"})",
         true,
         defaults,
         {"PexiloSettings.json: 'shown' skipped: expected true or false, got a string"}},
        {"broken JSON", R"({"level":4)", false, defaults, {}},
        {"trailing garbage", R"({"level":4}x)", false, defaults, {}},
        {"empty text", "", false, defaults, {}},
        {"an array", "[1,2]", false, defaults, {}},
        {"a text", R"("level")", false, defaults, {}},
    };
    for (const RecordCase& c : cases)
    {
        // Each row gets its own engine, so messages logged by an earlier row cannot leak into this
        // one's list.
        TestEngine engine;
        Settings s;
        EXPECT_EQ(JsonRecordReader::ReadRecord(c.text, s, "PexiloSettings.json"), c.read) << c.name;
        // Settings has no equality operator, so the two records are compared by their written
        // texts. For an unreadable text this also shows that nothing was stored before the
        // failure.
        EXPECT_EQ(JsonRecordWriter::Write(s), JsonRecordWriter::Write(c.expected)) << c.name;
        // The unreadable rows expect an empty list as well: the return value alone reports them,
        // not a warning.
        EXPECT_EQ(engine.Messages(LogLevel::Warning), c.warnings) << c.name;
        EXPECT_EQ(engine.CountLogs(LogLevel::Error), 0) << c.name;
    }
}

TEST(JsonRecordReader, AProblemNamesTheMemberButNeverItsValue)
{
    TestEngine engine;
    One<int> record;
    // The text cannot go into an int, so the member is skipped and the read still succeeds. The
    // log has to name the member without quoting the text found there.
    EXPECT_TRUE(JsonRecordReader::ReadRecord(R"({"value":"6f1d2c04-secret"})", record, "test"));
    EXPECT_TRUE(engine.HasLogContaining(LogLevel::Warning, "'value'")) << engine.DumpLogs();
    EXPECT_FALSE(engine.HasLogContaining(LogLevel::Warning, "secret")) << engine.DumpLogs();
}

TEST(JsonRecordReader, NestingPastTheLimitMakesTheTextUnreadable)
{
    TestEngine engine;
    // The outer object counts as one level and the arrays supply the rest, so nested(3) gives
    // {"ignored":[[]]}.
    const auto nested = [](int depth)
    {
        return R"({"ignored":)" + std::string(static_cast<std::size_t>(depth - 1), '[') +
               std::string(static_cast<std::size_t>(depth - 1), ']') + "}";
    };
    Settings s;
    // Exactly MaxDepth levels still read. Settings has no member "ignored", so the next check
    // shows that the limit also holds inside content that is skipped.
    EXPECT_TRUE(JsonRecordReader::ReadRecord(nested(JsonRecordReader::MaxDepth), s, "test"));
    EXPECT_FALSE(JsonRecordReader::ReadRecord(nested(JsonRecordReader::MaxDepth + 1), s, "test"));
    // A depth far past the limit has to end in the same plain false; a reader that went one call
    // deeper per level could exhaust the stack here.
    EXPECT_FALSE(JsonRecordReader::ReadRecord(nested(100000), s, "test"));
}

// ---- the document reader: names without case, each failing member logged as an error ----

TEST(JsonRecordReader, ADocumentMatchesNamesWithoutCasePreferringTheExactOne)
{
    TestEngine engine;
    Document d;
    // Case is ignored at both levels of nesting, and for the enum's value too: "blue" finds Blue.
    ASSERT_TRUE(JsonRecordReader::ReadDocument(
        R"({"AD_CONFIG":{"After_Start":20,"TEST_ADS":true},"Version":"2.3","TINT":"blue"})", d, "document"));
    EXPECT_EQ(d.ad_config.after_start, 20);
    EXPECT_TRUE(d.ad_config.test_ads);
    EXPECT_EQ(d.version, "2.3");
    EXPECT_EQ(d.tint, Tint::Blue);

    // Two members whose names differ only in case make the matching order visible. "Value" goes to
    // upper by exact match. "VALUE" matches neither exactly and falls to lower, which Reflect
    // visits first.
    struct Twins
    {
        int lower = 0;
        int upper = 0;
        void Reflect(FieldVisitor& v)
        {
            v("value", lower);
            v("Value", upper);
        }
    } twins;
    ASSERT_TRUE(JsonRecordReader::ReadDocument(R"({"Value":2,"VALUE":3})", twins, "document"));
    EXPECT_EQ(twins.upper, 2) << "the exact name first";
    EXPECT_EQ(twins.lower, 3) << "then the first field that differs only in case";
    EXPECT_TRUE(engine.Logs().Entries().empty()) << engine.DumpLogs();
}

TEST(JsonRecordReader, ADocumentSkipsEachFailingMemberAndReadsTheRest)
{
    TestEngine engine;
    Document d;
    ASSERT_TRUE(JsonRecordReader::ReadDocument(R"({"ad_config":{"after_start":"soon","between_interstitial_array":)"
                                               R"([35,"x",40,null],"test_ads":true},"version":7,"tint":"Green",)"
                                               R"("slots":[1,null,"y"]})",
                                               d, "GameConfig"));
    // The text "soon" is refused and the default 30 stays in place.
    EXPECT_EQ(d.ad_config.after_start, 30);
    // Elements that fail are left out, not replaced by zero, so the list closes up:
    // [35,"x",40,null] becomes {35, 40}. The log still counts positions in the input, hence [1]
    // and [3] below.
    EXPECT_EQ(d.ad_config.between_interstitial_array, (std::vector<int>{35, 40}));
    EXPECT_TRUE(d.ad_config.test_ads);
    EXPECT_EQ(d.version, "");
    EXPECT_EQ(d.tint, Tint::Red);
    // The null stays as an empty slot without an error, and the text "y" is dropped with one.
    EXPECT_EQ(d.slots, (std::vector<std::optional<int>>{1, std::nullopt}));
    EXPECT_EQ(engine.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "GameConfig: 'ad_config.after_start' skipped: expected an integer, got a string",
                  "GameConfig: 'ad_config.between_interstitial_array[1]' skipped: expected an integer, got a string",
                  "GameConfig: 'ad_config.between_interstitial_array[3]' skipped: expected an integer, got null",
                  "GameConfig: 'version' skipped: expected a text, got an integer",
                  "GameConfig: 'tint' skipped: not a value of the enum",
                  "GameConfig: 'slots[2]' skipped: expected an integer, got a string",
              }));
    EXPECT_EQ(engine.CountLogs(LogLevel::Warning), 0);
}

TEST(JsonRecordReader, ADocumentsMapsKeepTheirOrderAndItsOptionalIntsTellNoneFromAValue)
{
    TestEngine engine;
    Document d;
    // The text mixes the ways a value can be missing: tier2 leaves between_interstitial out, tier1
    // gives null for one setting and a wrong type for the other, and "broken" and "alpha" are not
    // objects at all.
    ASSERT_TRUE(JsonRecordReader::ReadDocument(
        R"({"ad_config":{"additional_time_settings":[{"Countries":{"tier2":{"Countries":["US","CA"],)"
        R"("Settings":{"after_start":20}},"tier1":{"Settings":{"after_start":null,"between_interstitial":"x"}},)"
        R"("broken":5,"tier0":{}},"Campaigns":{"zeta":{"between_interstitial":0},"alpha":null}}]}})",
        d, "GameConfig"));
    ASSERT_EQ(d.ad_config.additional_time_settings.size(), 1u);
    const Override& o = d.ad_config.additional_time_settings[0];
    // Four keys are in the text and three remain. An empty object such as tier0 still makes an
    // entry with default values, while "broken" makes none.
    ASSERT_EQ(o.Countries.Count(), 3u);
    EXPECT_EQ(o.Countries.Items()[0].key, "tier2");
    EXPECT_EQ(o.Countries.Items()[0].value.Countries, (std::vector<std::string>{"US", "CA"}));
    EXPECT_EQ(o.Countries.Items()[0].value.Settings.after_start, 20);
    EXPECT_EQ(o.Countries.Items()[0].value.Settings.between_interstitial, std::nullopt);
    EXPECT_EQ(o.Countries.Items()[1].key, "tier1");
    EXPECT_EQ(o.Countries.Items()[1].value.Settings.after_start, std::nullopt);
    // The result is the same as for a null, but the wrong type is logged below and the null is
    // not.
    EXPECT_EQ(o.Countries.Items()[1].value.Settings.between_interstitial, std::nullopt);
    EXPECT_EQ(o.Countries.Items()[2].key, "tier0") << "the broken tier is left out";
    ASSERT_EQ(o.Campaigns.Count(), 1u);
    EXPECT_EQ(o.Campaigns.Items()[0].key, "zeta");
    // Zero is a value: an empty optional would not compare equal to it.
    EXPECT_EQ(o.Campaigns.Items()[0].value.between_interstitial, 0);
    // In a path a list element appears as [0] and a map entry as its quoted key, ['tier1'], so a
    // message leads to one exact place in the text.
    EXPECT_EQ(
        engine.Messages(LogLevel::Error),
        (std::vector<std::string>{
            "GameConfig: 'ad_config.additional_time_settings[0].Countries['tier1'].Settings.between_interstitial' "
            "skipped: expected an integer, got a string",
            "GameConfig: 'ad_config.additional_time_settings[0].Countries['broken']' skipped: expected an "
            "object, got an integer",
            "GameConfig: 'ad_config.additional_time_settings[0].Campaigns['alpha']' skipped: expected an "
            "object, got null",
        }));
}

TEST(JsonRecordReader, AMapKeyInALogLineIsShortAndOnOneLine)
{
    TestEngine engine;
    Document d;
    // The doubled backslash puts the JSON escape \n into the text, and the reader decodes it to a
    // real line break. The decoded key has 10 + 60 = 70 characters.
    const std::string key = "line\\nbreak" + std::string(60, 'x');
    ASSERT_TRUE(JsonRecordReader::ReadDocument(
        R"({"ad_config":{"additional_time_settings":[{"Campaigns":{")" + key + R"(":5}}]}})", d, "GameConfig"));
    // The line break is shown as '?', and the key is cut after 40 characters: the 10 of
    // "line?break" and 30 of the x's, followed by "...".
    EXPECT_EQ(engine.Messages(LogLevel::Error),
              std::vector<std::string>{"GameConfig: 'ad_config.additional_time_settings[0].Campaigns['line?break" +
                                       std::string(30, 'x') + "...']' skipped: expected an object, got an integer"});
}

TEST(JsonRecordReader, ADocumentThatIsNoObjectIsUnreadAndUnlogged)
{
    TestEngine engine;
    // Valid JSON of another kind fails just like broken JSON; the row with "{}" in quotes is a
    // text, not an object. The last row shows that a byte that is not UTF-8 makes the whole text
    // unreadable, where the writer would replace it.
    for (const char* text : {"", "null", "[]", "42", R"("{}")", R"({"version":)", "{\"version\":\"\xFF\"}"})
    {
        Document d;
        EXPECT_FALSE(JsonRecordReader::ReadDocument(text, d, "GameConfig")) << text;
        EXPECT_EQ(d.version, "") << text;
    }
    // The reader stays silent about these texts, so false is the caller's only sign of the
    // failure.
    EXPECT_TRUE(engine.Logs().Entries().empty()) << engine.DumpLogs();
}

} // namespace
