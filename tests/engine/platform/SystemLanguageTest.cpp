/*
 * Checks how a POSIX-style locale name is turned into a SystemLanguage value and a language code,
 * and that the enum's numbers and names stay as they are. One table drives both conversions, with
 * the value and the code side by side because they don't always carry the same detail.
 */
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace
{
struct LocaleCase
{
    const char* locale;
    SystemLanguage language;
    const char* code;
};

class SystemLanguageTest : public ::testing::TestWithParam<LocaleCase>
{
};
} // namespace

TEST_P(SystemLanguageTest, ALocaleNamesItsLanguage)
{
    EXPECT_EQ(LanguageOfLocale(GetParam().locale), GetParam().language) << GetParam().locale;
    EXPECT_EQ(LanguageCodeOfLocale(GetParam().locale), GetParam().code) << GetParam().locale;
}

// An encoding after the dot or a modifier after the @ doesn't get in the way of the language. For
// Chinese the region decides: CN gives the simplified value, TW the traditional one and a bare zh
// the general one, while the code is zh in all three cases. A language without a value of its own,
// such as hi, is Unknown but keeps its code. C and POSIX count as English.
INSTANTIATE_TEST_SUITE_P(Locales, SystemLanguageTest,
                         ::testing::Values(LocaleCase{"de_DE.UTF-8", SystemLanguage::German, "de"},
                                           LocaleCase{"en_US.utf8", SystemLanguage::English, "en"},
                                           LocaleCase{"pt_BR", SystemLanguage::Portuguese, "pt"},
                                           LocaleCase{"fr", SystemLanguage::French, "fr"},
                                           LocaleCase{"sr_RS@latin", SystemLanguage::SerboCroatian, "sr"},
                                           LocaleCase{"nb_NO.UTF-8", SystemLanguage::Norwegian, "nb"},
                                           LocaleCase{"hu_HU", SystemLanguage::Hungarian, "hu"},
                                           LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "zh"},
                                           LocaleCase{"zh_TW", SystemLanguage::ChineseTraditional, "zh"},
                                           LocaleCase{"zh", SystemLanguage::Chinese, "zh"},
                                           LocaleCase{"hi_IN", SystemLanguage::Unknown, "hi"},
                                           LocaleCase{"C", SystemLanguage::English, ""},
                                           LocaleCase{"C.UTF-8", SystemLanguage::English, ""},
                                           LocaleCase{"POSIX", SystemLanguage::English, ""},
                                           LocaleCase{"", SystemLanguage::English, ""}));

TEST(SystemLanguageNamesTest, NamesFollowTheNumbering)
{
    // Pins the numeric values, so a change to the enum that shifts English from 10 or Unknown from
    // 42 fails here.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(ToString(SystemLanguage::English), "English");
    EXPECT_EQ(ToString(SystemLanguage::Hungarian), "Hungarian");
    EXPECT_EQ(ToString(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(ToString(SystemLanguage::Unknown), "Unknown");
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
}
