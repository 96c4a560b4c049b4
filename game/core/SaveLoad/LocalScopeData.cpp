#include "game/core/SaveLoad/LocalScopeData.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/SaveLoad/Compression.h"
#include "game/core/SaveLoad/SaveLoadConstants.h"
#include "game/core/SaveLoad/StoredDictionaryJson.h"

#include <optional>

namespace Quorvane::Core::SaveLoad
{

const std::string& LocalScopeData::EntryName(std::string_view suffix)
{
    _entryName.assign(_scope);
    _entryName.append(suffix);
    return _entryName;
}

bool LocalScopeData::CheckLoaded() const
{
    if (!_loaded)
        engine::Log::Error("A save scope was used before its data was loaded");
    return _loaded;
}

void LocalScopeData::LoadAllData(std::string_view scope, bool canSaveData)
{
    _scope.assign(scope);
    _canSaveData = canSaveData;
    _loaded = true;
    if (!canSaveData)
    {
        _ints = {};
        _longs = {};
        _bools = {};
        _strings = {};
        return;
    }
    LoadData(_ints, SaveLoadConstants::INT_DATA_KEY);
    LoadData(_longs, SaveLoadConstants::LONG_DATA_KEY);
    LoadData(_bools, SaveLoadConstants::BOOL_DATA_KEY);
    LoadData(_strings, SaveLoadConstants::STRING_DATA_KEY);
}

template <class T> void LocalScopeData::LoadData(StoredDictionary<std::string, T>& dictionary, std::string_view suffix)
{
    const std::string name = EntryName(suffix);
    const std::string text = engine::PlayerPrefs::GetString(name, "");
    if (text.empty())
    {
        dictionary = {};
        return;
    }

    const char* problem = nullptr;
    std::optional<StoredDictionary<std::string, T>> read;
    if (text.starts_with(JSON_START_STRING))
    {
        read = StoredDictionaryJson::Read<T>(text);
        if (!read)
            problem = "its JSON does not parse";
    }
    else if (std::optional<std::string> json = Compression::DecompressBase64String(text))
    {
        read = StoredDictionaryJson::Read<T>(*json);
        if (!read)
            problem = "its decompressed JSON does not parse";
    }
    else
        problem = "it is neither JSON nor Base64 of a gzip stream";

    if (read)
    {
        dictionary = std::move(*read);
        return;
    }

    // Keep the text for whoever wants to recover it, and start this entry over, so that the game boots.
    const std::string backup = name + std::string(CORRUPTED_ENTRY_SUFFIX);
    engine::Log::Warning("Save entry '" + name + "' could not be read (" + problem + "); its text was moved to '" +
                         backup + "' and the entry starts empty");
    engine::PlayerPrefs::SetString(backup, text);
    engine::PlayerPrefs::SetString(name, StoredDictionaryJson::EmptyText);
    dictionary = {};
}

void LocalScopeData::SaveAllData()
{
    if (!_canSaveData || !_loaded)
        return;
    SaveData(_ints, SaveLoadConstants::INT_DATA_KEY);
    SaveData(_longs, SaveLoadConstants::LONG_DATA_KEY);
    SaveData(_bools, SaveLoadConstants::BOOL_DATA_KEY);
    SaveData(_strings, SaveLoadConstants::STRING_DATA_KEY);
}

template <class T>
void LocalScopeData::SaveData(const StoredDictionary<std::string, T>& dictionary, std::string_view suffix)
{
    const std::string& name = EntryName(suffix);
    // An empty dictionary is written only over an existing entry, so that removed items don't come back.
    if (dictionary.Count() == 0)
    {
        if (engine::PlayerPrefs::HasKey(name))
            engine::PlayerPrefs::SetString(name, StoredDictionaryJson::EmptyText);
        return;
    }
    StoredDictionaryJson::Write(dictionary, _writeBuffer);
    engine::PlayerPrefs::SetString(name, _writeBuffer);
}

template <class T, class V>
void LocalScopeData::SaveValue(StoredDictionary<std::string, T>& dictionary, std::string_view key, V&& value)
{
    if (!_canSaveData || !CheckLoaded())
        return;
    dictionary.Set(key, std::forward<V>(value));
    BecameNeedToSave.Raise(*this);
}

template <class T> void LocalScopeData::RemoveValue(StoredDictionary<std::string, T>& dictionary, std::string_view key)
{
    if (!CheckLoaded())
        return;
    // A removal must reach the store like a write, or the value returns after a restart.
    if (dictionary.Remove(key))
        BecameNeedToSave.Raise(*this);
}

void LocalScopeData::SaveInt(std::string_view key, int value)
{
    SaveValue(_ints, key, value);
}
void LocalScopeData::SaveLong(std::string_view key, std::int64_t value)
{
    SaveValue(_longs, key, value);
}
void LocalScopeData::SaveBool(std::string_view key, bool value)
{
    SaveValue(_bools, key, value);
}
void LocalScopeData::SaveString(std::string_view key, std::string_view value)
{
    SaveValue(_strings, key, value);
}

int LocalScopeData::GetInt(std::string_view key, int defaultValue) const
{
    const int* value = _ints.Find(key);
    return value ? *value : defaultValue;
}
std::int64_t LocalScopeData::GetLong(std::string_view key, std::int64_t defaultValue) const
{
    const std::int64_t* value = _longs.Find(key);
    return value ? *value : defaultValue;
}
bool LocalScopeData::GetBool(std::string_view key, bool defaultValue) const
{
    const bool* value = _bools.Find(key);
    return value ? *value : defaultValue;
}
std::string LocalScopeData::GetString(std::string_view key, std::string_view defaultValue) const
{
    const std::string* value = _strings.Find(key);
    return value ? *value : std::string(defaultValue);
}

void LocalScopeData::RemoveInt(std::string_view key)
{
    RemoveValue(_ints, key);
}
void LocalScopeData::RemoveLong(std::string_view key)
{
    RemoveValue(_longs, key);
}
void LocalScopeData::RemoveBool(std::string_view key)
{
    RemoveValue(_bools, key);
}
void LocalScopeData::RemoveString(std::string_view key)
{
    RemoveValue(_strings, key);
}

void LocalScopeData::ClearAllData()
{
    if (!CheckLoaded())
        return;
    _ints = {};
    _longs = {};
    _bools = {};
    _strings = {};
    SaveAllData();
}

} // namespace Quorvane::Core::SaveLoad
