#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

namespace Quorvane::Helpers
{

// Builds one save key per item (a fixed start, the item's own key, a fixed end) once, and reuses it for every
// later save.
template <class T, class Hash = std::hash<T>> class CompositeKeyDictionary
{
public:
    CompositeKeyDictionary(std::string keyStart, std::function<std::string(const T&)> getOriginalKey,
                           std::string keyEnd)
        : _keyStart(std::move(keyStart)), _getOriginalKey(std::move(getOriginalKey)), _keyEnd(std::move(keyEnd))
    {
    }

    const std::string& GetFullKey(const T& item)
    {
        auto it = _keys.find(item);
        if (it == _keys.end())
            it = _keys.emplace(item, _keyStart + _getOriginalKey(item) + _keyEnd).first;
        return it->second;
    }

private:
    std::unordered_map<T, std::string, Hash> _keys;
    std::string _keyStart;
    std::function<std::string(const T&)> _getOriginalKey;
    std::string _keyEnd;
};

} // namespace Quorvane::Helpers
