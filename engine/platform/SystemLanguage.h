#pragma once

#include <string>
#include <string_view>

namespace engine
{

// The device's language, numbered as the maker's SDK numbers its text columns (values 0 to 42).
enum class SystemLanguage
{
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The language's name as the enumeration spells it ("English", "ChineseSimplified", ...).
std::string_view ToString(SystemLanguage language);

// The language of a locale name as POSIX writes it ("de_DE.UTF-8", "pt_BR", "zh_TW", "C"): Chinese by its
// region or script where one is given, English for "C" and "POSIX", Unknown for a language outside the list.
// An empty locale is "C", as POSIX has it.
SystemLanguage LanguageOfLocale(std::string_view locale);
// The locale's language code in lower case ("pt" of "pt_BR.UTF-8"); empty for "C", "POSIX" or none.
std::string LanguageCodeOfLocale(std::string_view locale);

} // namespace engine
