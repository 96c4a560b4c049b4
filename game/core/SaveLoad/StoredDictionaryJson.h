#pragma once

#include "game/core/SaveLoad/StoredDictionary.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane::Core::SaveLoad
{

// The text of one store entry: {"_items":[{"Key":...,"Value":...},...]} without whitespace, items in list
// order. Written by hand so that the bytes are exactly that form; read with nlohmann-json.
class StoredDictionaryJson
{
public:
    static constexpr std::string_view EmptyText = "{\"_items\":[]}";

    // Replaces `out` with the text (its capacity is kept for the next write).
    template <class TValue>
    static void Write(const StoredDictionary<std::string, TValue>& dictionary, std::string& out);
    // The same text at the start of `buffer`, which is only ever grown (so that writing again clears nothing);
    // returns the text's length.
    template <class TValue>
    static std::size_t WriteInto(const StoredDictionary<std::string, TValue>& dictionary, std::string& buffer);
    // Where an item's value stands in the written text.
    struct ValueSpan
    {
        std::uint32_t start = 0;
        std::uint32_t length = 0;
    };
    // The same, noting where each item's value was written, in the dictionary's order.
    template <class TValue>
    static std::size_t WriteInto(const StoredDictionary<std::string, TValue>& dictionary, std::string& buffer,
                                 std::vector<ValueSpan>& spans);
    // One value as WriteInto writes it, in place of `out`'s text.
    template <class TValue> static void WriteValue(const TValue& value, std::string& out);

    // Deeper nesting than this makes a text unreadable as a whole (the form itself nests three levels).
    static constexpr int MaxDepth = 64;
    // Numbers too large for a double that one text may hold before it is unreadable as a whole (each is read
    // past by parsing the text again).
    static constexpr int MaxOverflowPatches = 64;

    // The items that read; empty when the text as a whole is not JSON of that shape.
    template <class TValue> static std::optional<StoredDictionary<std::string, TValue>> Read(std::string_view text);
    // The same. When empty, `problem` says what is wrong with the text, to follow the words "its JSON" ("does not
    // parse (at byte 12)", "is not an object", ...). Otherwise `dropped` names each item that was left out and
    // why ("item 3 'Wood' whose value is out of range for an int", "item 4 that is not an object", "item 5 'Wood'
    // whose key an earlier item has (that one is kept)"); the other items are kept in their order.
    template <class TValue>
    static std::optional<StoredDictionary<std::string, TValue>> Read(std::string_view text, std::string& problem,
                                                                     std::vector<std::string>& dropped);

    // A JSON string: quotation mark and backslash escaped, control characters as JSON escapes, everything else
    // as it is; byte sequences that are not UTF-8 become U+FFFD, so that the entry always reads back.
    static void AppendString(std::string& out, std::string_view text);

private:
    template <class TValue>
    static std::size_t WriteInto(const StoredDictionary<std::string, TValue>& dictionary, std::string& buffer,
                                 std::vector<ValueSpan>* spans);
};

extern template std::size_t StoredDictionaryJson::WriteInto<int>(const StoredDictionary<std::string, int>&,
                                                                 std::string&);
extern template std::size_t
StoredDictionaryJson::WriteInto<std::int64_t>(const StoredDictionary<std::string, std::int64_t>&, std::string&);
extern template std::size_t StoredDictionaryJson::WriteInto<bool>(const StoredDictionary<std::string, bool>&,
                                                                  std::string&);
extern template std::size_t
StoredDictionaryJson::WriteInto<std::string>(const StoredDictionary<std::string, std::string>&, std::string&);
extern template std::size_t StoredDictionaryJson::WriteInto<int>(const StoredDictionary<std::string, int>&,
                                                                 std::string&, std::vector<ValueSpan>&);
extern template std::size_t
StoredDictionaryJson::WriteInto<std::int64_t>(const StoredDictionary<std::string, std::int64_t>&, std::string&,
                                              std::vector<ValueSpan>&);
extern template std::size_t StoredDictionaryJson::WriteInto<bool>(const StoredDictionary<std::string, bool>&,
                                                                  std::string&, std::vector<ValueSpan>&);
extern template std::size_t
StoredDictionaryJson::WriteInto<std::string>(const StoredDictionary<std::string, std::string>&, std::string&,
                                             std::vector<ValueSpan>&);
extern template void StoredDictionaryJson::WriteValue<int>(const int&, std::string&);
extern template void StoredDictionaryJson::WriteValue<std::int64_t>(const std::int64_t&, std::string&);
extern template void StoredDictionaryJson::WriteValue<bool>(const bool&, std::string&);
extern template void StoredDictionaryJson::WriteValue<std::string>(const std::string&, std::string&);
extern template void StoredDictionaryJson::Write<int>(const StoredDictionary<std::string, int>&, std::string&);
extern template void StoredDictionaryJson::Write<std::int64_t>(const StoredDictionary<std::string, std::int64_t>&,
                                                               std::string&);
extern template void StoredDictionaryJson::Write<bool>(const StoredDictionary<std::string, bool>&, std::string&);
extern template void StoredDictionaryJson::Write<std::string>(const StoredDictionary<std::string, std::string>&,
                                                              std::string&);
extern template std::optional<StoredDictionary<std::string, int>> StoredDictionaryJson::Read<int>(std::string_view);
extern template std::optional<StoredDictionary<std::string, std::int64_t>>
    StoredDictionaryJson::Read<std::int64_t>(std::string_view);
extern template std::optional<StoredDictionary<std::string, bool>> StoredDictionaryJson::Read<bool>(std::string_view);
extern template std::optional<StoredDictionary<std::string, std::string>>
    StoredDictionaryJson::Read<std::string>(std::string_view);
extern template std::optional<StoredDictionary<std::string, int>>
StoredDictionaryJson::Read<int>(std::string_view, std::string&, std::vector<std::string>&);
extern template std::optional<StoredDictionary<std::string, std::int64_t>>
StoredDictionaryJson::Read<std::int64_t>(std::string_view, std::string&, std::vector<std::string>&);
extern template std::optional<StoredDictionary<std::string, bool>>
StoredDictionaryJson::Read<bool>(std::string_view, std::string&, std::vector<std::string>&);
extern template std::optional<StoredDictionary<std::string, std::string>>
StoredDictionaryJson::Read<std::string>(std::string_view, std::string&, std::vector<std::string>&);

} // namespace Quorvane::Core::SaveLoad
