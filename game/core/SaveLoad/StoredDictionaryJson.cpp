#include "game/core/SaveLoad/StoredDictionaryJson.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace Quorvane::Core::SaveLoad
{

namespace
{
constexpr std::string_view ItemsStart = "{\"_items\":[";
constexpr std::string_view ItemsEnd = "]}";
constexpr std::string_view KeyStart = "{\"Key\":";
constexpr std::string_view ValueStart = ",\"Value\":";
constexpr std::string_view Replacement = "\xEF\xBF\xBD"; // U+FFFD

// ASCII characters written as they are inside a JSON string.
constexpr std::array<bool, 256> MakePlainCharacters()
{
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}
constexpr std::array<bool, 256> PlainCharacter = MakePlainCharacters();

// Length of the well-formed UTF-8 sequence at `i` (RFC 3629: no overlongs, no surrogates, at most U+10FFFF), or
// 0 when the bytes there are not one.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    const std::size_t left = s.size() - i;
    const auto continuation = [&](std::size_t k) { return (byte(k) & 0xC0) == 0x80; };
    if (b0 < 0x80)
        return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return left >= 2 && continuation(i + 1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF)
    {
        if (left < 3 || !continuation(i + 1) || !continuation(i + 2))
            return 0;
        const unsigned char b1 = byte(i + 1);
        if ((b0 == 0xE0 && b1 < 0xA0) || (b0 == 0xED && b1 > 0x9F))
            return 0;
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4)
    {
        if (left < 4 || !continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3))
            return 0;
        const unsigned char b1 = byte(i + 1);
        if ((b0 == 0xF0 && b1 < 0x90) || (b0 == 0xF4 && b1 > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

// The writer works on a buffer sized for the longest text the items could make, through a raw pointer, so that
// the text is made in one pass without a capacity check per piece.
char* Put(char* out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// The most bytes a string's JSON form can take: each byte may become a six-byte escape.
std::size_t StringBound(std::string_view text)
{
    return 2 + 6 * text.size();
}

// True when one of eight bytes needs more than a copy: a control character, '"', '\\' or a byte from 0x80 up
// (exact for the eight as a whole: a borrow can only follow a byte that matched).
bool NeedsCare(const char* bytes)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    std::uint64_t w;
    std::memcpy(&w, bytes, sizeof w);
    const auto hasZero = [](std::uint64_t x) { return (x - ones) & ~x & highs; };
    const std::uint64_t control = (w - ones * 0x20) & ~w & highs;
    return ((w & highs) | control | hasZero(w ^ (ones * '"')) | hasZero(w ^ (ones * '\\'))) != 0;
}

char* PutString(char* out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    *out++ = '"';
    // Characters that need no escape are copied in runs.
    std::size_t runStart = 0;
    std::size_t i = 0;
    const auto flush = [&] { out = Put(out, text.substr(runStart, i - runStart)); };
    while (i < text.size())
    {
        while (i + 8 <= text.size() && !NeedsCare(text.data() + i))
            i += 8;
        while (i < text.size() && PlainCharacter[static_cast<unsigned char>(text[i])])
            ++i;
        if (i == text.size())
            break;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80)
        {
            if (const std::size_t length = Utf8SequenceLength(text, i))
            {
                i += length;
                continue;
            }
            flush();
            out = Put(out, Replacement);
        }
        else
        {
            flush();
            switch (c)
            {
            case '"': out = Put(out, "\\\""); break;
            case '\\': out = Put(out, "\\\\"); break;
            case '\b': out = Put(out, "\\b"); break;
            case '\f': out = Put(out, "\\f"); break;
            case '\n': out = Put(out, "\\n"); break;
            case '\r': out = Put(out, "\\r"); break;
            case '\t': out = Put(out, "\\t"); break;
            default:
                out = Put(out, "\\u00");
                *out++ = Hex[c >> 4];
                *out++ = Hex[c & 0xF];
            }
        }
        ++i;
        runStart = i;
    }
    flush();
    *out++ = '"';
    return out;
}

template <class TValue> std::size_t ValueBound(const TValue& value)
{
    if constexpr (std::is_same_v<TValue, bool>)
        return 5;
    else if constexpr (std::is_same_v<TValue, std::string>)
        return StringBound(value);
    else
        return std::numeric_limits<TValue>::digits10 + 3; // sign and the last, partial digit
}

template <class TValue> char* PutValue(char* out, const TValue& value)
{
    if constexpr (std::is_same_v<TValue, bool>)
        return Put(out, value ? "true" : "false");
    else if constexpr (std::is_same_v<TValue, std::string>)
        return PutString(out, value);
    else
        return std::to_chars(out, out + ValueBound(value), value).ptr;
}

template <class TValue> constexpr const char* TypeName()
{
    if constexpr (std::is_same_v<TValue, bool>)
        return "a bool";
    else if constexpr (std::is_same_v<TValue, std::string>)
        return "a string";
    else if constexpr (std::is_same_v<TValue, int>)
        return "an int";
    else
        return "a long";
}

// Reads one value; when it doesn't fit, says why (after "whose value").
template <class TValue> bool ReadValue(const nlohmann::json& json, TValue& value, std::string& problem)
{
    if constexpr (std::is_same_v<TValue, bool>)
    {
        if (!json.is_boolean())
        {
            problem = std::string("is not ") + TypeName<TValue>();
            return false;
        }
        value = json.get<bool>();
        return true;
    }
    else if constexpr (std::is_same_v<TValue, std::string>)
    {
        if (!json.is_string())
        {
            problem = std::string("is not ") + TypeName<TValue>();
            return false;
        }
        value = json.get_ref<const std::string&>();
        return true;
    }
    else
    {
        constexpr auto min = std::numeric_limits<TValue>::min();
        constexpr auto max = std::numeric_limits<TValue>::max();
        const std::string outOfRange = std::string("is out of range for ") + TypeName<TValue>();
        if (json.is_number_unsigned())
        {
            const auto v = json.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(max))
            {
                problem = outOfRange;
                return false;
            }
            value = static_cast<TValue>(v);
            return true;
        }
        if (json.is_number_integer())
        {
            const auto v = json.get<std::int64_t>();
            if (v < static_cast<std::int64_t>(min) || v > static_cast<std::int64_t>(max))
            {
                problem = outOfRange;
                return false;
            }
            value = static_cast<TValue>(v);
            return true;
        }
        if (json.is_number_float())
        {
            // Integers past the 64-bit range parse as floating point.
            const double v = json.get<double>();
            if (v != std::trunc(v))
                problem = "is not a whole number";
            else if (v < static_cast<double>(min) || v >= -static_cast<double>(min))
                problem = outOfRange;
            else
                problem = "is written with a fraction or an exponent";
            return false;
        }
        problem = std::string("is not ") + TypeName<TValue>();
        return false;
    }
}
} // namespace

void StoredDictionaryJson::AppendString(std::string& out, std::string_view text)
{
    const std::size_t start = out.size();
    out.resize(start + StringBound(text));
    out.resize(static_cast<std::size_t>(PutString(out.data() + start, text) - out.data()));
}

template <class TValue>
void StoredDictionaryJson::Write(const StoredDictionary<std::string, TValue>& dictionary, std::string& out)
{
    out.resize(WriteInto(dictionary, out));
}

template <class TValue>
std::size_t StoredDictionaryJson::WriteInto(const StoredDictionary<std::string, TValue>& dictionary,
                                            std::string& buffer)
{
    return WriteInto(dictionary, buffer, nullptr);
}

template <class TValue>
std::size_t StoredDictionaryJson::WriteInto(const StoredDictionary<std::string, TValue>& dictionary,
                                            std::string& buffer, std::vector<ValueSpan>& spans)
{
    spans.clear();
    return WriteInto(dictionary, buffer, &spans);
}

template <class TValue> void StoredDictionaryJson::WriteValue(const TValue& value, std::string& out)
{
    out.resize(ValueBound(value));
    out.resize(static_cast<std::size_t>(PutValue(out.data(), value) - out.data()));
}

template <class TValue>
std::size_t StoredDictionaryJson::WriteInto(const StoredDictionary<std::string, TValue>& dictionary,
                                            std::string& buffer, std::vector<ValueSpan>* spans)
{
    std::size_t bound = ItemsStart.size() + ItemsEnd.size();
    for (const auto& item : dictionary)
        bound += 1 + KeyStart.size() + StringBound(item.Key) + ValueStart.size() + ValueBound(item.Value) + 1;
    if (buffer.size() < bound)
        buffer.resize(bound);
    char* const begin = buffer.data();
    char* p = Put(begin, ItemsStart);
    bool first = true;
    for (const auto& item : dictionary)
    {
        if (!first)
            *p++ = ',';
        first = false;
        p = Put(p, KeyStart);
        p = PutString(p, item.Key);
        p = Put(p, ValueStart);
        char* const value = p;
        p = PutValue(p, item.Value);
        if (spans)
            spans->push_back(
                ValueSpan{static_cast<std::uint32_t>(value - begin), static_cast<std::uint32_t>(p - value)});
        *p++ = '}';
    }
    p = Put(p, ItemsEnd);
    return static_cast<std::size_t>(p - begin);
}

template <class TValue>
std::optional<StoredDictionary<std::string, TValue>> StoredDictionaryJson::Read(std::string_view text)
{
    std::string problem;
    return Read<TValue>(text, problem);
}

template <class TValue>
std::optional<StoredDictionary<std::string, TValue>> StoredDictionaryJson::Read(std::string_view text,
                                                                                std::string& problem)
{
    nlohmann::json root;
    try
    {
        root = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& error)
    {
        problem = "does not parse (at byte " + std::to_string(error.byte) + ")";
        return std::nullopt;
    }
    if (!root.is_object())
    {
        problem = "is not an object";
        return std::nullopt;
    }
    using Dictionary = StoredDictionary<std::string, TValue>;
    std::vector<typename Dictionary::KeyValuePair> items;
    const auto list = root.find("_items");
    if (list == root.end())
        return Dictionary{}; // a record without the list holds no items
    if (!list->is_array())
    {
        problem = "has \"_items\" that is not a list";
        return std::nullopt;
    }
    items.reserve(list->size());
    std::size_t number = 0;
    for (const nlohmann::json& item : *list)
    {
        ++number;
        const auto which = [&] { return "has item " + std::to_string(number); };
        if (!item.is_object())
        {
            problem = which() + " that is not an object";
            return std::nullopt;
        }
        const auto key = item.find("Key");
        const auto value = item.find("Value");
        if (key == item.end() || !key->is_string())
        {
            problem = which() + " without a string \"Key\"";
            return std::nullopt;
        }
        if (value == item.end())
        {
            problem = which() + " without a \"Value\"";
            return std::nullopt;
        }
        TValue parsed{};
        std::string why;
        if (!ReadValue(*value, parsed, why))
        {
            problem = which() + " whose value " + why;
            return std::nullopt;
        }
        items.emplace_back(key->get<std::string>(), std::move(parsed));
    }
    return Dictionary(std::move(items));
}

template std::size_t StoredDictionaryJson::WriteInto<int>(const StoredDictionary<std::string, int>&, std::string&);
template std::size_t StoredDictionaryJson::WriteInto<int>(const StoredDictionary<std::string, int>&, std::string&,
                                                          std::vector<ValueSpan>&);
template std::size_t StoredDictionaryJson::WriteInto<std::int64_t>(const StoredDictionary<std::string, std::int64_t>&,
                                                                   std::string&, std::vector<ValueSpan>&);
template std::size_t StoredDictionaryJson::WriteInto<bool>(const StoredDictionary<std::string, bool>&, std::string&,
                                                           std::vector<ValueSpan>&);
template std::size_t StoredDictionaryJson::WriteInto<std::string>(const StoredDictionary<std::string, std::string>&,
                                                                  std::string&, std::vector<ValueSpan>&);
template void StoredDictionaryJson::WriteValue<int>(const int&, std::string&);
template void StoredDictionaryJson::WriteValue<std::int64_t>(const std::int64_t&, std::string&);
template void StoredDictionaryJson::WriteValue<bool>(const bool&, std::string&);
template void StoredDictionaryJson::WriteValue<std::string>(const std::string&, std::string&);
template std::size_t StoredDictionaryJson::WriteInto<std::int64_t>(const StoredDictionary<std::string, std::int64_t>&,
                                                                   std::string&);
template std::size_t StoredDictionaryJson::WriteInto<bool>(const StoredDictionary<std::string, bool>&, std::string&);
template std::size_t StoredDictionaryJson::WriteInto<std::string>(const StoredDictionary<std::string, std::string>&,
                                                                  std::string&);
template void StoredDictionaryJson::Write<int>(const StoredDictionary<std::string, int>&, std::string&);
template void StoredDictionaryJson::Write<std::int64_t>(const StoredDictionary<std::string, std::int64_t>&,
                                                        std::string&);
template void StoredDictionaryJson::Write<bool>(const StoredDictionary<std::string, bool>&, std::string&);
template void StoredDictionaryJson::Write<std::string>(const StoredDictionary<std::string, std::string>&, std::string&);
template std::optional<StoredDictionary<std::string, int>> StoredDictionaryJson::Read<int>(std::string_view);
template std::optional<StoredDictionary<std::string, std::int64_t>>
    StoredDictionaryJson::Read<std::int64_t>(std::string_view);
template std::optional<StoredDictionary<std::string, bool>> StoredDictionaryJson::Read<bool>(std::string_view);
template std::optional<StoredDictionary<std::string, std::string>>
    StoredDictionaryJson::Read<std::string>(std::string_view);
template std::optional<StoredDictionary<std::string, int>> StoredDictionaryJson::Read<int>(std::string_view,
                                                                                           std::string&);
template std::optional<StoredDictionary<std::string, std::int64_t>>
StoredDictionaryJson::Read<std::int64_t>(std::string_view, std::string&);
template std::optional<StoredDictionary<std::string, bool>> StoredDictionaryJson::Read<bool>(std::string_view,
                                                                                             std::string&);
template std::optional<StoredDictionary<std::string, std::string>>
StoredDictionaryJson::Read<std::string>(std::string_view, std::string&);

} // namespace Quorvane::Core::SaveLoad
