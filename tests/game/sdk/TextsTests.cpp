// The SDK's text table: the language a device reads in, each language's column, the placeholders and escapes of
// a text, and the UI text that shows one.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Text.h"
#include "game/sdk/Pexilo/Remote/LocalizationData.h"
#include "game/sdk/Pexilo/Texts/PexiloLocalization.h"
#include "game/sdk/Pexilo/Texts/PexiloLocalizationText.h"
#include "tests/content/ContentFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using engine::LogLevel;
using engine::SystemLanguage;
using engine::testing::TestEngine;
using PexiloSpace::LocalizationData;
using PexiloSpace::PexiloLanguages;
using PexiloSpace::PexiloLocalization;

// Replaces the whole simulated device, so whatever is not set here returns to its default. Call it
// before PexiloLocalization::Setup, which is where the device's language is read.
void SetDeviceLanguage(SystemLanguage language, std::string code)
{
    engine::DeviceInfo device;
    device.language = language;
    device.languageCode = std::move(code);
    engine::SystemInfo::SetDevice(device);
}

// A row whose every column names itself: "en:<code>", "sp:<code>", ...
LocalizationData NamedColumns(const std::string& code)
{
    // Two columns are not spelt like the locale codes of their languages: Japanese is "jp" where
    // the locale says "ja", and Spanish is "sp" where it says "es".
    LocalizationData row;
    row.code = code;
    row.ar = "ar:" + code;
    row.de = "de:" + code;
    row.en = "en:" + code;
    row.fr = "fr:" + code;
    row.hi = "hi:" + code;
    row.it = "it:" + code;
    row.jp = "jp:" + code;
    row.ko = "ko:" + code;
    row.pt = "pt:" + code;
    row.ru = "ru:" + code;
    row.sp = "sp:" + code;
    row.tr = "tr:" + code;
    row.zh = "zh:" + code;
    return row;
}

// The other columns stay unset, which makes a read from the wrong column visible.
LocalizationData EnglishOnly(const std::string& code, const std::string& en)
{
    LocalizationData row;
    row.code = code;
    row.en = en;
    return row;
}

// One device and what Setup must make of it: the language it settles on, the column it reads and
// the warning it logs.
struct LanguageCase
{
    SystemLanguage device;
    // Decides the outcome in the cases where the device language is Unknown.
    std::string localeCode;
    PexiloLanguages chosen;
    std::string column;  // the column a text is read from
    std::string warning; // empty: none
};

class SetupLanguageTest : public ::testing::TestWithParam<LanguageCase>
{
};

// Since each column names itself, the text tells which one was read: a German device must give
// "de:title", a Polish one "en:title".
TEST_P(SetupLanguageTest, ChoosesTheDevicesLanguageOrEnglish)
{
    const LanguageCase& c = GetParam();
    // The engine comes first, because a new engine starts with an empty table and would drop rows
    // set up before it.
    TestEngine t;
    SetDeviceLanguage(c.device, c.localeCode);
    PexiloLocalization::Setup({NamedColumns("title")});
    EXPECT_EQ(PexiloLocalization::currentLanguage(), c.chosen);
    EXPECT_EQ(PexiloLocalization::GetLocalizedText("title"), c.column + ":title");
    // Without an expected warning none at all may be logged; with one, the list must hold that
    // single entry and nothing else.
    if (c.warning.empty())
        EXPECT_EQ(t.CountLogs(LogLevel::Warning), 0) << t.DumpLogs();
    else
        EXPECT_EQ(t.Messages(LogLevel::Warning), std::vector<std::string>{c.warning});
}

// Four groups: supported languages map to themselves, and the three Chinese ones stay distinct
// while sharing the "zh" column. An Unknown device falls back on its locale code, so "hi" gives
// Hindi, while "sw" and an empty code give English silently. A known language without support
// gives English with a warning, compared letter by letter.
INSTANTIATE_TEST_SUITE_P(
    Languages, SetupLanguageTest,
    ::testing::Values(
        LanguageCase{SystemLanguage::Arabic, "ar", PexiloLanguages::Arabic, "ar", ""},
        LanguageCase{SystemLanguage::German, "de", PexiloLanguages::German, "de", ""},
        LanguageCase{SystemLanguage::English, "en", PexiloLanguages::English, "en", ""},
        LanguageCase{SystemLanguage::French, "fr", PexiloLanguages::French, "fr", ""},
        LanguageCase{SystemLanguage::Italian, "it", PexiloLanguages::Italian, "it", ""},
        LanguageCase{SystemLanguage::Japanese, "ja", PexiloLanguages::Japanese, "jp", ""},
        LanguageCase{SystemLanguage::Korean, "ko", PexiloLanguages::Korean, "ko", ""},
        LanguageCase{SystemLanguage::Portuguese, "pt", PexiloLanguages::Portuguese, "pt", ""},
        LanguageCase{SystemLanguage::Russian, "ru", PexiloLanguages::Russian, "ru", ""},
        LanguageCase{SystemLanguage::Spanish, "es", PexiloLanguages::Spanish, "sp", ""},
        LanguageCase{SystemLanguage::Turkish, "tr", PexiloLanguages::Turkish, "tr", ""},
        LanguageCase{SystemLanguage::Chinese, "zh", PexiloLanguages::Chinese, "zh", ""},
        LanguageCase{SystemLanguage::ChineseSimplified, "zh", PexiloLanguages::ChineseSimplified, "zh", ""},
        LanguageCase{SystemLanguage::ChineseTraditional, "zh", PexiloLanguages::ChineseTraditional, "zh", ""},
        // No device language, but the locale says Hindi.
        LanguageCase{SystemLanguage::Unknown, "hi", PexiloLanguages::Hindi, "hi", ""},
        LanguageCase{SystemLanguage::Unknown, "sw", PexiloLanguages::English, "en", ""},
        LanguageCase{SystemLanguage::Unknown, "", PexiloLanguages::English, "en", ""},
        LanguageCase{SystemLanguage::Polish, "pl", PexiloLanguages::English, "en",
                     "Lanugage: Polish is not supported! Changing to English!"},
        LanguageCase{SystemLanguage::Hungarian, "hu", PexiloLanguages::English, "en",
                     "Lanugage: Hugarian is not supported! Changing to English!"},
        LanguageCase{SystemLanguage::Afrikaans, "af", PexiloLanguages::English, "en",
                     "Lanugage: Afrikaans is not supported! Changing to English!"}));

// A row, the device that reads it and the values handed over. There may be at most five values, as
// the test copies them into five slots.
struct TextCase
{
    const char* name;
    SystemLanguage device;
    LocalizationData row;
    std::vector<std::string> values; // val1, val2, ... as given; fewer means the rest are not given
    std::string expected;
};

class GetLocalizedTextTest : public ::testing::TestWithParam<TextCase>
{
};

// The row is looked up by its own code, so each case exercises the text handling and not a missing
// key.
TEST_P(GetLocalizedTextTest, FillsAndUnescapesTheText)
{
    const TextCase& c = GetParam();
    TestEngine t;
    SetDeviceLanguage(c.device, "");
    PexiloLocalization::Setup({c.row});
    // Slots left unset mean "no value given", which keeps the placeholder in the text. The views
    // point into the case's own strings, which outlive the call.
    std::optional<std::string_view> v[5];
    for (std::size_t i = 0; i < c.values.size(); ++i)
        v[i] = c.values[i];
    EXPECT_EQ(PexiloLocalization::GetLocalizedText(c.row.code, v[0], v[1], v[2], v[3], v[4]), c.expected);
    // The key counts as found even where the text comes out empty, as in MissingColumnIsEmpty.
    EXPECT_FALSE(PexiloLocalization::keyNotFound());
}

// The English column is filled too, so that falling back to it would show as "english" in the
// result.
LocalizationData Spanish(const std::string& sp)
{
    LocalizationData row = EnglishOnly("reward", "english");
    row.sp = sp;
    return row;
}

// Placeholders are filled in rising order, one pass each. "[{1}]" with "{2}" and "two" becomes
// "[{2}]" and then "[two]". "[{2}]" with "one" and "{1}" finds no {1} at first, then becomes
// "[{1}]" and stays so. Escapes are resolved after the values are in, so a backslash and n inside
// a value also turn into a line break.
INSTANTIATE_TEST_SUITE_P(
    Texts, GetLocalizedTextTest,
    ::testing::Values(
        TextCase{
            "PlaceholderReplaced", SystemLanguage::Spanish, Spanish("Gana {1} monedas"), {"50"}, "Gana 50 monedas"},
        TextCase{"PlaceholderKeptWithoutAValue",
                 SystemLanguage::Spanish,
                 Spanish("Gana {1} monedas"),
                 {},
                 "Gana {1} monedas"},
        TextCase{"EveryOccurrence", SystemLanguage::English, EnglishOnly("k", "{1}+{1}={2}"), {"1", "2"}, "1+1=2"},
        TextCase{"AValueHoldingALaterPlaceholderIsReplacedAgain",
                 SystemLanguage::English,
                 EnglishOnly("k", "[{1}]"),
                 {"{2}", "two"},
                 "[two]"},
        TextCase{"AValueHoldingAnEarlierPlaceholderStays",
                 SystemLanguage::English,
                 EnglishOnly("k", "[{2}]"),
                 {"one", "{1}"},
                 "[{1}]"},
        TextCase{"FiveValues",
                 SystemLanguage::English,
                 EnglishOnly("k", "{5}{4}{3}{2}{1}"),
                 {"a", "b", "c", "d", "e"},
                 "edcba"},
        TextCase{"OnlyTheFirstFivePlaceholders",
                 SystemLanguage::English,
                 EnglishOnly("k", "{0}{6}"),
                 {"a", "b", "c", "d", "e"},
                 "{0}{6}"},
        TextCase{
            "LineBreakAndTab", SystemLanguage::English, EnglishOnly("k", "one\\ntwo\\tthree"), {}, "one\ntwo\tthree"},
        TextCase{"EscapesInAValueToo", SystemLanguage::English, EnglishOnly("k", "{1}"), {"a\\nb"}, "a\nb"},
        // Every supported language has its column in a row: one the row lacks reads as empty, not as English.
        TextCase{"MissingColumnIsEmpty", SystemLanguage::Spanish, EnglishOnly("k", "english"), {}, ""}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// A missing key yields a marker with its name rather than an empty text, and the value passed
// along is ignored.
TEST(PexiloLocalizationTest, AMissingKeyIsNamedAndFlagged)
{
    TestEngine t;
    PexiloLocalization::Setup({EnglishOnly("here", "Here")});
    EXPECT_EQ(PexiloLocalization::GetLocalizedText("gone", "x"), "NOT FOUND[gone]");
    EXPECT_TRUE(PexiloLocalization::keyNotFound());
    // Asks about a key directly, whereas keyNotFound reports on the latest GetLocalizedText call.
    EXPECT_TRUE(PexiloLocalization::NoLocalizationKey("gone"));
    EXPECT_EQ(PexiloLocalization::GetLocalizedText("here"), "Here");
    EXPECT_FALSE(PexiloLocalization::keyNotFound()) << "each call sets the flag anew";
    EXPECT_FALSE(PexiloLocalization::NoLocalizationKey("here"));
}

// Three rows with two codes leave two entries, and "a" reads "second". The next Setup starts from
// nothing instead of merging, so "a" and "b" are gone afterwards.
TEST(PexiloLocalizationTest, SetupRebuildsTheTableAndALaterRowReplacesAnEarlierOne)
{
    TestEngine t;
    PexiloLocalization::Setup({EnglishOnly("a", "first"), EnglishOnly("b", "bee"), EnglishOnly("a", "second")});
    EXPECT_EQ(PexiloLocalization::GetLocalizedText("a"), "second");
    EXPECT_EQ(PexiloLocalization::GetLocalizedText("b"), "bee");

    PexiloLocalization::Setup({EnglishOnly("c", "sea")});
    EXPECT_TRUE(PexiloLocalization::NoLocalizationKey("a"));
    EXPECT_TRUE(PexiloLocalization::NoLocalizationKey("b"));
    EXPECT_EQ(PexiloLocalization::GetLocalizedText("c"), "sea");
}

// The language is chosen even when there is nothing to translate, so the fallback to English and
// its warning do not depend on the rows.
TEST(PexiloLocalizationTest, NoRowsStillChooseTheLanguage)
{
    TestEngine t;
    SetDeviceLanguage(SystemLanguage::Polish, "pl");
    PexiloLocalization::Setup({});
    EXPECT_EQ(PexiloLocalization::currentLanguage(), PexiloLanguages::English);
    EXPECT_TRUE(t.HasLog(LogLevel::Warning, "Lanugage: Polish is not supported! Changing to English!"));
    EXPECT_TRUE(PexiloLocalization::NoLocalizationKey("anything"));
}

// Polish set by hand remains the current language and only its texts are read from the English
// column. With a Polish device, Setup changes the language itself to English.
TEST(PexiloLocalizationTest, AnOverriddenLanguageWithoutAColumnReadsEnglishUntilTheNextSetup)
{
    TestEngine t;
    SetDeviceLanguage(SystemLanguage::German, "de");
    PexiloLocalization::Setup({NamedColumns("k")});
    PexiloLocalization::OverrideLanguage(PexiloLanguages::Polish);
    EXPECT_EQ(PexiloLocalization::currentLanguage(), PexiloLanguages::Polish);
    EXPECT_EQ(PexiloLocalization::GetLocalizedText("k"), "en:k");
    // An override works on the table already built: the same row now gives "hi:k" without another
    // Setup.
    PexiloLocalization::OverrideLanguage(PexiloLanguages::Hindi);
    EXPECT_EQ(PexiloLocalization::GetLocalizedText("k"), "hi:k");
    // Setup takes the language from the device again, which is still German, and so drops the
    // override.
    PexiloLocalization::Setup({NamedColumns("k")});
    EXPECT_EQ(PexiloLocalization::GetLocalizedText("k"), "de:k");
}

// Table and language are reached through static calls and shared by the whole process, so a new
// engine has to reset them or one test would leak into the next.
TEST(PexiloLocalizationTest, EachEngineStartsWithAnEmptyEnglishTable)
{
    {
        // The inner scope destroys this engine before the second one is created.
        TestEngine first;
        SetDeviceLanguage(SystemLanguage::German, "de");
        PexiloLocalization::Setup({NamedColumns("k")});
    }
    TestEngine second;
    EXPECT_EQ(PexiloLocalization::currentLanguage(), PexiloLanguages::English);
    EXPECT_TRUE(PexiloLocalization::NoLocalizationKey("k"));
}

// --- the UI text

class LocalizationTextTest : public QuorvaneTests::ContentFixture
{
protected:
    // A scene of one label "Label" with `fields` on its PexiloLocalizationText (and a Text unless `withText` is
    // false), started.
    engine::GameObject& Label(const std::string& fields, bool withText = true)
    {
        // The authored text differs from every table text, so a test can tell whether the
        // component wrote to the label.
        const std::string text = withText ? R"({"type": "Text", "id": "text", "fields": {"_text": "Authored"}},)" : "";
        // `fields` is pasted in as it is and must be a complete JSON object.
        t.LoadSceneFromJson(R"({"objects": [{"name": "Label", "components": [{"type": "RectTransform"},)" + text +
                            R"({"type": "PexiloLocalizationText", "fields": )" + fields + "}]}]}");
        // The label's text is read only after this frame, which gives the component its start.
        t.Step(1);
        return *t->Scenes().ActiveScene()->FindRoot("Label");
    }
    // Needs a Text on the label, as the component is dereferenced unchecked; do not use it on a
    // label made with `withText` false.
    static std::string Shown(engine::GameObject& label) { return label.GetComponent<engine::Text>()->GetText(); }
};

// The Cyrillic word makes sure that casing covers more than ASCII: "Мир" must become "МИР" and
// "мир".
TEST_F(LocalizationTextTest, ShowsTheKeysTextCasedAsSet)
{
    LocalizationData row = EnglishOnly("greeting", "Hello, Мир");
    PexiloLocalization::Setup({row});
    EXPECT_EQ(Shown(Label(R"({"key": "greeting"})")), "Hello, Мир");
    EXPECT_EQ(Shown(Label(R"({"key": "greeting", "textTransformation": "ToUpper"})")), "HELLO, МИР");
    EXPECT_EQ(Shown(Label(R"({"key": "greeting", "textTransformation": "ToLower"})")), "hello, мир");
    ExpectQuiet("labels");
}

// The marker "NOT FOUND[gone]" must not reach the screen. The casing still applies to what is
// there, so "Authored" turns into "AUTHORED".
TEST_F(LocalizationTextTest, AMissingKeyKeepsTheAuthoredText)
{
    PexiloLocalization::Setup({});
    EXPECT_EQ(Shown(Label(R"({"key": "gone"})")), "Authored");
    EXPECT_EQ(Shown(Label(R"({"key": "gone", "textTransformation": "ToUpper"})")), "AUTHORED");
    ExpectQuiet("labels");
}

TEST_F(LocalizationTextTest, WritesTheTextItIsGivenOverItsOwn)
{
    PexiloLocalization::Setup({EnglishOnly("k", "from the table")});
    // `textComponent` refers to the Text by its id "other", on an object listed after the label.
    // The label has a Text of its own, so the test shows that the reference wins over it.
    t.LoadSceneFromJson(R"({"objects": [
        {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"_text": "own"}},
            {"type": "PexiloLocalizationText", "fields": {"key": "k", "textComponent": {"ref": "other"}}}]},
        {"name": "Other", "components": [{"type": "RectTransform"}, {"type": "Text", "id": "other"}]}]})");
    t.Step(1);
    EXPECT_EQ(Shown(*t->Scenes().ActiveScene()->FindRoot("Label")), "own");
    EXPECT_EQ(Shown(*t->Scenes().ActiveScene()->FindRoot("Other")), "from the table");
}

TEST_F(LocalizationTextTest, WithoutATextItSaysSo)
{
    PexiloLocalization::Setup({EnglishOnly("k", "text")});
    Label(R"({"key": "k"})", false);
    // Exactly one error is expected, even though the key itself exists in the table.
    EXPECT_EQ(t.Messages(LogLevel::Error), std::vector<std::string>{"No Text component attached!!"});
    // Removes the expected error, so that nothing reading the logs after this point meets it.
    t.Logs().Clear();
}

} // namespace
