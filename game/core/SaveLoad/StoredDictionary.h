#pragma once

#include "game/core/Helpers/ArgumentException.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quorvane::Core::SaveLoad
{

// A dictionary kept as a list of pairs in insertion order, so that its stored form keeps that order. Keys are
// found by a linear search from the front.
template <class TKey, class TValue> class StoredDictionary
{
public:
    struct KeyValuePair
    {
        KeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
        TKey Key;
        TValue Value;
    };
    using Pair = KeyValuePair;

    StoredDictionary() = default;
    // The list as read from a stored entry.
    explicit StoredDictionary(std::vector<KeyValuePair> items) : _items(std::move(items)) {}

    void Add(TKey key, TValue value)
    {
        if (IndexOf(key) >= 0)
            throw Helpers::ArgumentException("Element with the same key already exists in the Dictionary.", "key");
        _items.emplace_back(std::move(key), std::move(value));
    }

    // The value of a present key; std::out_of_range when absent.
    template <class K> const TValue& operator[](const K& key) const
    {
        const int index = IndexOf(key);
        if (index < 0)
            throw std::out_of_range("The given key was not present in the dictionary.");
        return _items[static_cast<std::size_t>(index)].Value;
    }

    // Replaces the value in place and returns its place, or appends the pair and returns -1.
    template <class K, class V> int Set(const K& key, V&& value)
    {
        const int index = IndexOf(key);
        if (index >= 0)
        {
            _items[static_cast<std::size_t>(index)].Value = std::forward<V>(value);
            return index;
        }
        _items.emplace_back(TKey(key), TValue(std::forward<V>(value)));
        return -1;
    }

    template <class K> bool TryGetValue(const K& key, TValue& value) const
    {
        const int index = IndexOf(key);
        if (index < 0)
            return false;
        value = _items[static_cast<std::size_t>(index)].Value;
        return true;
    }

    // Null when absent; for reading without a copy.
    template <class K> const TValue* Find(const K& key) const
    {
        const int index = IndexOf(key);
        return index < 0 ? nullptr : &_items[static_cast<std::size_t>(index)].Value;
    }

    // Later items move up one place.
    template <class K> bool Remove(const K& key)
    {
        const int index = IndexOf(key);
        if (index < 0)
            return false;
        _items.erase(_items.begin() + index);
        return true;
    }

    void Clear() { _items.clear(); }
    template <class K> bool ContainsKey(const K& key) const { return IndexOf(key) >= 0; }
    bool ContainsValue(const TValue& value) const
    {
        for (const auto& item : _items)
            if (item.Value == value)
                return true;
        return false;
    }
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsReadOnly() const { return false; }

    std::vector<TKey> Keys() const
    {
        std::vector<TKey> keys;
        keys.reserve(_items.size());
        for (const auto& item : _items)
            keys.push_back(item.Key);
        return keys;
    }
    std::vector<TValue> Values() const
    {
        std::vector<TValue> values;
        values.reserve(_items.size());
        for (const auto& item : _items)
            values.push_back(item.Value);
        return values;
    }
    // Copies the pairs into `array` from `arrayIndex` on; the array must have room.
    void CopyTo(std::vector<KeyValuePair>& array, std::size_t arrayIndex) const
    {
        if (arrayIndex > array.size() || array.size() - arrayIndex < _items.size())
            throw Helpers::ArgumentException("Destination array is not long enough to copy all the items in the "
                                             "collection. Check array index and length.",
                                             "array");
        for (std::size_t i = 0; i < _items.size(); ++i)
            array[arrayIndex + i] = _items[i];
    }

    const std::vector<KeyValuePair>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    // The place of a present key, or -1.
    template <class K> int IndexOf(const K& key) const
    {
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (_items[i].Key == key)
                return static_cast<int>(i);
        return -1;
    }
    // The value at a place IndexOf gave, to be changed where it stands.
    TValue& ValueAt(int index) { return _items[static_cast<std::size_t>(index)].Value; }

private:
    std::vector<KeyValuePair> _items;
};

} // namespace Quorvane::Core::SaveLoad
