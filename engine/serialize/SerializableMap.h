#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine
{

// A designer-set map: key-value pairs kept in the order they were set, looked up by a linear search.
// Keys are unique; content that names a key twice fails to load.
template <class K, class V> class SerializableMap
{
public:
    struct Entry
    {
        K key{};
        V value{};
    };

    SerializableMap() = default;
    SerializableMap(std::initializer_list<Entry> entries)
    {
        for (const Entry& e : entries)
            Add(e.key, e.value);
    }

    std::size_t Count() const { return _items.size(); }
    bool IsEmpty() const { return _items.empty(); }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }

    V* Find(const K& key)
    {
        for (Entry& e : _items)
            if (e.key == key)
                return &e.value;
        return nullptr;
    }
    const V* Find(const K& key) const { return const_cast<SerializableMap*>(this)->Find(key); }

    bool TryGetValue(const K& key, V& out) const
    {
        if (const V* v = Find(key))
        {
            out = *v;
            return true;
        }
        return false;
    }

    // The value of a present key; throws std::out_of_range otherwise.
    const V& At(const K& key) const
    {
        if (const V* v = Find(key))
            return *v;
        throw std::out_of_range("SerializableMap: key not present");
    }

    // Replaces the value of a present key in place, or appends the pair.
    void Set(const K& key, V value)
    {
        if (V* v = Find(key))
            *v = std::move(value);
        else
            _items.push_back(Entry{key, std::move(value)});
    }

    // Appends a new pair; throws std::invalid_argument when the key is present.
    void Add(const K& key, V value)
    {
        if (Find(key))
            throw std::invalid_argument("SerializableMap: key already present");
        _items.push_back(Entry{key, std::move(value)});
    }

    bool Remove(const K& key)
    {
        auto it = std::find_if(_items.begin(), _items.end(), [&](const Entry& e) { return e.key == key; });
        if (it == _items.end())
            return false;
        _items.erase(it);
        return true;
    }

    void Clear() { _items.clear(); }

    const std::vector<Entry>& Items() const { return _items; }
    std::vector<Entry>& Items() { return _items; }
    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<Entry> _items;
};

} // namespace engine
