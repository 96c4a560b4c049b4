// The text of a store entry, both ways. Sections:
//   the writer's pieces   PutString and the bounds that size its buffer (anonymous namespace, top)
//   the reader's pieces   ReadValue, then ItemsReader, which reads items from the parser's events
//   Write, WriteInto      one pass into a buffer sized beforehand
//   Read                  ItemsReader over the text, past numbers too large for a double
//   instantiations        for int, long, bool and string

#include "game/core/SaveLoad/StoredDictionaryJson.h"

#include "engine/core/Utf8.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <unordered_set>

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

// The writer works on a buffer sized for the longest text the items could make, through a raw pointer, so that
// the text is made in one pass without a capacity check per piece.
char* Put(char* out, std::string_view text)
{
    // An empty view may have no storage at all, and memcpy takes no null source even for no bytes.
    if (text.empty())
        return out;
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
            if (const std::size_t length = engine::Utf8::SequenceLength(text, i))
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
// Enough of a key to recognise it in a warning.
std::string Quoted(std::string_view key)
{
    constexpr std::size_t Shown = 80;
    std::string out = "'";
    out.append(key.substr(0, Shown));
    if (key.size() > Shown)
        out.append("...");
    out.push_back('\'');
    return out;
}

// Reads the entry's items straight from the parser's events, so that nothing deeper than one item is ever built:
// an item that can't be read is left out (noted in `dropped`), the others are kept; `problem` is set when the
// text as a whole is not such an entry. `overflowEnd` is set (past the token) when the parser stopped at a
// number too large for a double.
template <class TValue> class ItemsReader final : public nlohmann::json_sax<nlohmann::json>
{
public:
    using Pair = typename StoredDictionary<std::string, TValue>::KeyValuePair;

    std::vector<Pair> items;
    std::vector<std::string> dropped;
    std::string problem;
    std::size_t overflowEnd = 0;
    std::size_t overflowLength = 0;

    bool null() override { return Value(nlohmann::json(nullptr)); }
    bool boolean(bool value) override { return Value(nlohmann::json(value)); }
    bool number_integer(number_integer_t value) override { return Value(nlohmann::json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Value(nlohmann::json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Value(nlohmann::json(value)); }
    bool string(string_t& value) override { return Value(nlohmann::json(std::move(value))); }
    bool binary(binary_t&) override { return Value(nlohmann::json()); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override
    {
        if (_skipFrom == 0)
            _member = name;
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override
    {
        if (error.id == 406 && position >= token.size() && token.size() >= 5) // number overflow
        {
            overflowEnd = position;
            overflowLength = token.size();
        }
        else
        {
            // A syntax error outweighs whatever the text seemed to hold before it.
            problem = "does not parse (at byte " + std::to_string(position) + ")";
            items.clear();
            dropped.clear();
        }
        return false;
    }

private:
    // Levels: 1 the record, 2 its "_items" list, 3 an item; anything deeper is inside an item's member.
    static constexpr int ItemLevel = 3;

    void Whole(std::string why)
    {
        if (problem.empty())
            problem = std::move(why);
        items.clear();
        dropped.clear();
    }
    std::string Item() const { return "item " + std::to_string(_number); }

    // A value where the level above expects one; containers count as values of that level too.
    bool Place(const nlohmann::json* value, bool isObject)
    {
        if (_skipFrom != 0)
            return true;
        if (_depth == 0)
        {
            if (!isObject || value)
                Whole("is not an object");
            return true;
        }
        if (_depth == 1)
        {
            if (_member != "_items")
                return true;
            items.clear();
            dropped.clear();
            _seen.clear();
            _number = 0;
            _inItems = !value && !isObject;
            if (!_inItems)
                Whole("has \"_items\" that is not a list");
            return true;
        }
        if (_depth == 2 && _inItems)
        {
            ++_number;
            _inItem = !value && isObject;
            if (_inItem)
            {
                _key.reset();
                _hasValue = false;
                _why.clear();
            }
            else
                dropped.push_back(Item() + " that is not an object");
            return true;
        }
        if (_depth == ItemLevel && _inItem)
        {
            if (_member == "Key")
                _key = value && value->is_string() ? std::optional(value->get<std::string>()) : std::nullopt;
            else if (_member == "Value")
            {
                _hasValue = true;
                _why.clear();
                if (!value)
                    _why = std::string("is not ") + TypeName<TValue>();
                else if (!ReadValue(*value, _value, _why) && _why.empty())
                    _why = std::string("is not ") + TypeName<TValue>();
            }
        }
        return true;
    }
    bool Value(const nlohmann::json& value) { return Place(&value, false); }
    bool Open(bool isObject)
    {
        Place(nullptr, isObject);
        ++_depth;
        if (_depth > StoredDictionaryJson::MaxDepth)
        {
            Whole("is nested deeper than " + std::to_string(StoredDictionaryJson::MaxDepth) + " levels");
            return false;
        }
        // What the record's levels don't look at is only counted through.
        const bool looked = problem.empty() &&
                            (_depth == 1 || (_depth == 2 && _inItems) || (_depth == ItemLevel && _inItem && isObject));
        if (_skipFrom == 0 && !looked)
            _skipFrom = _depth;
        return true;
    }
    bool Close()
    {
        if (_skipFrom == _depth)
            _skipFrom = 0;
        --_depth;
        if (_skipFrom == 0 && _depth == 2 && _inItem)
        {
            _inItem = false;
            FinishItem();
        }
        else if (_skipFrom == 0 && _depth == 1)
            _inItems = false;
        return true;
    }
    void FinishItem()
    {
        if (!_key)
            dropped.push_back(Item() + " without a string \"Key\"");
        else if (!_hasValue)
            dropped.push_back(Item() + " " + Quoted(*_key) + " without a \"Value\"");
        else if (!_why.empty())
            dropped.push_back(Item() + " " + Quoted(*_key) + " whose value " + _why);
        else if (!_seen.insert(*_key).second)
            dropped.push_back(Item() + " " + Quoted(*_key) + " whose key an earlier item has (that one is kept)");
        else
            items.emplace_back(std::move(*_key), std::move(_value));
    }

    int _depth = 0;
    int _skipFrom = 0; // the level from which events are only counted, 0 when none
    std::string _member;
    bool _inItems = false;
    bool _inItem = false;
    std::size_t _number = 0;
    std::optional<std::string> _key;
    TValue _value{};
    bool _hasValue = false;
    std::string _why;
    std::unordered_set<std::string> _seen;
};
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
    std::vector<std::string> dropped;
    return Read<TValue>(text, problem, dropped);
}

template <class TValue>
std::optional<StoredDictionary<std::string, TValue>>
StoredDictionaryJson::Read(std::string_view text, std::string& problem, std::vector<std::string>& dropped)
{
    // A number too large for a double stops the parser, which can't go on past it; the number is written over
    // with one that is merely out of range for every saved type, so that only its own item is left out.
    std::string patched;
    for (int patches = 0;; ++patches)
    {
        ItemsReader<TValue> reader;
        (void)nlohmann::json::sax_parse(patched.empty() ? text : std::string_view(patched), &reader);
        if (reader.overflowEnd == 0)
        {
            problem = std::move(reader.problem);
            dropped = std::move(reader.dropped);
            if (!problem.empty())
                return std::nullopt;
            return StoredDictionary<std::string, TValue>(std::move(reader.items));
        }
        if (patches == MaxOverflowPatches)
        {
            problem = "holds more than " + std::to_string(MaxOverflowPatches) + " numbers too large to read";
            dropped.clear();
            return std::nullopt;
        }
        if (patched.empty())
            patched.assign(text);
        // The token is at least five characters long ("2e308"), so the stand-in fits in its place.
        const std::size_t start = reader.overflowEnd - reader.overflowLength;
        std::memset(patched.data() + start, ' ', reader.overflowLength);
        const std::string_view standIn = patched[start] == '-' ? "-1e99" : "1e99";
        std::memcpy(patched.data() + start, standIn.data(), standIn.size());
    }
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
template std::optional<StoredDictionary<std::string, int>>
StoredDictionaryJson::Read<int>(std::string_view, std::string&, std::vector<std::string>&);
template std::optional<StoredDictionary<std::string, std::int64_t>>
StoredDictionaryJson::Read<std::int64_t>(std::string_view, std::string&, std::vector<std::string>&);
template std::optional<StoredDictionary<std::string, bool>>
StoredDictionaryJson::Read<bool>(std::string_view, std::string&, std::vector<std::string>&);
template std::optional<StoredDictionary<std::string, std::string>>
StoredDictionaryJson::Read<std::string>(std::string_view, std::string&, std::vector<std::string>&);

} // namespace Quorvane::Core::SaveLoad
