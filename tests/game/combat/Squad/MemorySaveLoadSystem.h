/*
 * Stands in for the game's save system in tests by keeping the values in memory. The component
 * hands out a global and a scene scope from a shared store, and each scope has one map per value
 * type, so the same key can exist once in each type without a clash. Tests can also read and
 * change the maps directly, past the interface.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace QuorvaneTests
{

// Save scopes in plain maps that outlive the component, so that a test restarts the roster over the same entries
// and reads them back exactly.
struct MemoryScope final : Quorvane::Core::SaveLoad::IScopeData
{
    // The transparent std::less<> lets find take a string_view without building a string first.
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, std::int64_t, std::less<>> longs;
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, std::string, std::less<>> strings;

    // Looks the key up without inserting it, so reading a missing value leaves the maps unchanged
    // for tests that check for absent entries.
    template <class M, class V> static V Get(const M& map, std::string_view key, V defaultValue)
    {
        const auto found = map.find(key);
        return found == map.end() ? defaultValue : found->second;
    }
    void SaveInt(std::string_view key, int value) override { ints[std::string(key)] = value; }
    int GetInt(std::string_view key, int defaultValue) const override { return Get(ints, key, defaultValue); }
    void RemoveInt(std::string_view key) override { ints.erase(std::string(key)); }
    void SaveLong(std::string_view key, std::int64_t value) override { longs[std::string(key)] = value; }
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const override
    {
        return Get(longs, key, defaultValue);
    }
    void RemoveLong(std::string_view key) override { longs.erase(std::string(key)); }
    void SaveBool(std::string_view key, bool value) override { bools[std::string(key)] = value; }
    bool GetBool(std::string_view key, bool defaultValue) const override { return Get(bools, key, defaultValue); }
    void RemoveBool(std::string_view key) override { bools.erase(std::string(key)); }
    void SaveString(std::string_view key, std::string_view value) override
    {
        strings[std::string(key)] = std::string(value);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override
    {
        // Returns an owned string. Get would deduce a string_view from the default value, and its
        // result would depend on the entry staying in place.
        const auto found = strings.find(key);
        return found == strings.end() ? std::string(defaultValue) : found->second;
    }
    void RemoveString(std::string_view key) override { strings.erase(std::string(key)); }
    void ClearAllData() override
    {
        ints.clear();
        longs.clear();
        bools.clear();
        strings.clear();
    }
};

struct MemoryStore
{
    MemoryScope global;
    MemoryScope scene;
};

class MemorySaveLoadSystem final : public engine::Component, public Quorvane::Core::SaveLoad::ISaveLoadSystem
{
public:
    // Shared, so whoever holds the pointer keeps the entries after this component is gone and can
    // give them to the next one.
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();

    Quorvane::Core::SaveLoad::IScopeData& SceneScope() override { return store->scene; }
    Quorvane::Core::SaveLoad::IScopeData& GlobalScope() override { return store->global; }
    // Nothing to do: each save has already reached its map.
    void ForceSave() override {}
};

} // namespace QuorvaneTests
