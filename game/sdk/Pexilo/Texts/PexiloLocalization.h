#pragma once

#include "game/sdk/Pexilo/Texts/PexiloLanguages.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PexiloSpace
{

struct LocalizationData;

// The SDK's own text table: the remote configuration's "localization" rows, one text per supported language,
// read in the device's language (English where the device's is not supported). The table is the current
// engine's; a new engine starts with an empty one, in English. Main thread only.
class PexiloLocalization
{
public:
    // Rebuilds the table from `localizationDatas` (a later row of a code replaces an earlier one) and chooses the
    // language again: the device's, Hindi where the device names none but its locale is "hi", English where the
    // language has no column (with the warning "Lanugage: <name> is not supported! Changing to English!").
    static void Setup(const std::vector<LocalizationData>& localizationDatas);

    // The key's text in the current language, or "NOT FOUND[<key>]" (and keyNotFound() true) when the table has
    // no row for it. Each given value replaces its placeholder "{1}" .. "{5}", in that order and literally, so a
    // value holding a later placeholder is replaced again; then the two characters \n become a line break and \t
    // a tab.
    static std::string GetLocalizedText(std::string_view key, std::optional<std::string_view> val1 = std::nullopt,
                                        std::optional<std::string_view> val2 = std::nullopt,
                                        std::optional<std::string_view> val3 = std::nullopt,
                                        std::optional<std::string_view> val4 = std::nullopt,
                                        std::optional<std::string_view> val5 = std::nullopt);
    // True when the table has no row for the key.
    static bool NoLocalizationKey(std::string_view key);
    // Reads in `language` from now on, unchecked, until the next Setup chooses again.
    static void OverrideLanguage(PexiloLanguages language);
    // The device locale's language code ("hi", "en", ...); empty when the device gives none.
    static std::string GetNativeSystemLanguage();

    static PexiloLanguages currentLanguage();
    // Whether the last GetLocalizedText missed its key.
    static bool keyNotFound();
    // The languages that have a column, in the SDK's order.
    static const std::vector<PexiloLanguages>& supportedLanguages();
};

} // namespace PexiloSpace
