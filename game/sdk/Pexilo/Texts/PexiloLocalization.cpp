/*
 * Turns rows of per-language columns into a lookup by code and then by language, and answers text
 * requests from it. Setup fills the table and picks the language; GetLocalizedText finds the row,
 * takes its text and then fills in values and escapes. The table, the language and the missed-key
 * flag form one state object fetched from the current engine, which is how the static methods
 * share them. The flag describes the latest lookup only, so a caller reads it before asking for
 * another text.
 */
#include "game/sdk/Pexilo/Texts/PexiloLocalization.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"
#include "game/sdk/Pexilo/Remote/LocalizationData.h"

#include <algorithm>
#include <functional>
#include <map>
#include <type_traits>

namespace PexiloSpace
{

namespace
{

// A row's texts by language; a column the row lacks is kept as none.
using RowTexts = std::map<PexiloLanguages, std::optional<std::string>>;

struct LocalizationState
{
    PexiloLanguages currentLanguage = PexiloLanguages::English;
    // std::less<> lets find take a string_view key directly, without building a std::string for
    // each lookup.
    std::map<std::string, RowTexts, std::less<>> localizationTexts;
    bool keyNotFound = false;
};

LocalizationState& State()
{
    return engine::Engine::Current().Part<LocalizationState>();
}

// Setup stores one text per language listed here and falls back to English for a device language
// that is not. A language added here also needs a case in ColumnText, or its texts are all none.
const std::vector<PexiloLanguages> SupportedLanguages{
    PexiloLanguages::Arabic,
    PexiloLanguages::German,
    PexiloLanguages::English,
    PexiloLanguages::French,
    PexiloLanguages::Italian,
    PexiloLanguages::Japanese,
    PexiloLanguages::Korean,
    PexiloLanguages::Portuguese,
    PexiloLanguages::Russian,
    PexiloLanguages::Spanish,
    PexiloLanguages::Turkish,
    PexiloLanguages::Chinese,
    PexiloLanguages::ChineseTraditional,
    PexiloLanguages::ChineseSimplified,
    PexiloLanguages::Hindi,
};

bool IsSupported(PexiloLanguages language)
{
    return std::find(SupportedLanguages.begin(), SupportedLanguages.end(), language) != SupportedLanguages.end();
}

// A column's text, whether the row keeps its columns as texts or as texts that may be missing.
template <class Column> std::optional<std::string> TextOf(const Column& column)
{
    return column;
}

std::optional<std::string> ColumnText(const LocalizationData& row, PexiloLanguages language)
{
    switch (language)
    {
    case PexiloLanguages::Arabic: return TextOf(row.ar);
    case PexiloLanguages::German: return TextOf(row.de);
    case PexiloLanguages::English: return TextOf(row.en);
    case PexiloLanguages::French: return TextOf(row.fr);
    case PexiloLanguages::Italian: return TextOf(row.it);
    case PexiloLanguages::Japanese: return TextOf(row.jp);
    case PexiloLanguages::Korean: return TextOf(row.ko);
    case PexiloLanguages::Portuguese: return TextOf(row.pt);
    case PexiloLanguages::Russian: return TextOf(row.ru);
    case PexiloLanguages::Spanish: return TextOf(row.sp);
    case PexiloLanguages::Turkish: return TextOf(row.tr);
    // The three Chinese entries read the same zh column, so a row shows the same text for each of
    // them.
    case PexiloLanguages::Chinese:
    case PexiloLanguages::ChineseTraditional:
    case PexiloLanguages::ChineseSimplified: return TextOf(row.zh);
    case PexiloLanguages::Hindi: return TextOf(row.hi);
    default: return std::nullopt;
    }
}

// Every `from` in `text` becomes `to`, left to right; the inserted text is not searched again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // Resuming behind the inserted text is what ends the loop when `to` contains `from`: "{1}"
    // replaced by "a{1}" at 0 resumes at 4. `from` must not be empty, since an empty text is found
    // at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

void PexiloLocalization::Setup(const std::vector<LocalizationData>& localizationDatas)
{
    LocalizationState& state = State();
    state.localizationTexts.clear();
    // The engine numbers its languages as the SDK does.
    state.currentLanguage = static_cast<PexiloLanguages>(engine::SystemInfo::Language());
    // Comes before the IsSupported test: Unknown is not in the list, so a Hindi device would
    // otherwise end up in English, with a warning.
    if (state.currentLanguage == PexiloLanguages::Unknown)
        state.currentLanguage = GetNativeSystemLanguage() == "hi" ? PexiloLanguages::Hindi : PexiloLanguages::English;
    if (!IsSupported(state.currentLanguage))
    {
        std::string message = "Lanugage: ";
        message += ToString(state.currentLanguage);
        message += " is not supported! Changing to English!";
        engine::Log::Warning(message);
        state.currentLanguage = PexiloLanguages::English;
    }
    for (const LocalizationData& row : localizationDatas)
    {
        RowTexts texts;
        // Each listed language gets an entry even when the row has no text for it, so a lookup can
        // find the language and still hold none.
        for (PexiloLanguages language : SupportedLanguages)
            texts[language] = ColumnText(row, language);
        state.localizationTexts.insert_or_assign(row.code, std::move(texts));
    }
}

std::string PexiloLocalization::GetLocalizedText(std::string_view key, std::optional<std::string_view> val1,
                                                 std::optional<std::string_view> val2,
                                                 std::optional<std::string_view> val3,
                                                 std::optional<std::string_view> val4,
                                                 std::optional<std::string_view> val5)
{
    LocalizationState& state = State();
    // Cleared on every call, so a found key wipes out an earlier miss.
    state.keyNotFound = false;
    const auto row = state.localizationTexts.find(key);
    if (row == state.localizationTexts.end())
    {
        state.keyNotFound = true;
        std::string missing = "NOT FOUND[";
        missing += key;
        missing += ']';
        return missing;
    }
    // The English fallback serves a language without an entry, which OverrideLanguage can set. A
    // listed language whose column is none has an entry, so it gives an empty text instead.
    auto language = row->second.find(state.currentLanguage);
    if (language == row->second.end())
        language = row->second.find(PexiloLanguages::English);
    std::string text = language != row->second.end() ? language->second.value_or(std::string()) : std::string();
    const std::optional<std::string_view> values[] = {val1, val2, val3, val4, val5};
    // Placeholders count from 1 and the array from 0: values[0] replaces "{1}". A value that is
    // not given leaves its placeholder standing in the text, while an empty one removes it.
    for (int i = 0; i < 5; ++i)
        if (values[i])
            ReplaceAll(text, "{" + std::to_string(i + 1) + "}", *values[i]);
    // Runs after the values are in, so a backslash followed by n inside a value becomes a line
    // break as well.
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "\\t", "\t");
    return text;
}

bool PexiloLocalization::NoLocalizationKey(std::string_view key)
{
    const LocalizationState& state = State();
    // Leaves the keyNotFound flag alone, so asking here does not disturb the result of the last
    // GetLocalizedText.
    return state.localizationTexts.find(key) == state.localizationTexts.end();
}

void PexiloLocalization::OverrideLanguage(PexiloLanguages language)
{
    State().currentLanguage = language;
}

std::string PexiloLocalization::GetNativeSystemLanguage()
{
    return engine::SystemInfo::LanguageCode();
}

PexiloLanguages PexiloLocalization::currentLanguage()
{
    return State().currentLanguage;
}

bool PexiloLocalization::keyNotFound()
{
    return State().keyNotFound;
}

const std::vector<PexiloLanguages>& PexiloLocalization::supportedLanguages()
{
    return SupportedLanguages;
}

} // namespace PexiloSpace
