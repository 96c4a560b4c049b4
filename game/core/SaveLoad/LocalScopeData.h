#pragma once

#include "engine/core/Event.h"
#include "game/core/SaveLoad/Contracts/IScopeData.h"
#include "game/core/SaveLoad/CorruptedEntryBackup.h"
#include "game/core/SaveLoad/StoredDictionary.h"
#include "game/core/SaveLoad/StoredDictionaryJson.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Quorvane::Core::SaveLoad
{

// One save scope in memory and its four entries in the preferences store (scope + "_INT_DATA", "_LONG_DATA",
// "_BOOL_DATA", "_STRING_DATA").
class LocalScopeData final : public IScopeData
{
public:
    static constexpr std::string_view JSON_START_STRING = "{\"_items\"";
    static constexpr bool COMPRESSION_ENABLED = false;
    // An entry that can't be read is moved aside under its name plus this (numbered after the first time, see
    // CorruptedEntryBackup), and never read back as data.
    static constexpr std::string_view CORRUPTED_ENTRY_SUFFIX = CorruptedEntryBackup::Suffix;
    // Items left out of an entry that its warning names one by one; the rest are counted.
    static constexpr std::size_t MaxDroppedNamed = 10;

    LocalScopeData() = default;
    LocalScopeData(const LocalScopeData&) = delete;
    LocalScopeData& operator=(const LocalScopeData&) = delete;

    void LoadAllData(std::string_view scope, bool canSaveData);
    void SaveAllData();

    const std::string& Scope() const { return _scope; }
    bool CanSaveData() const { return _canSaveData; }

    void SaveInt(std::string_view key, int value) override;
    int GetInt(std::string_view key, int defaultValue) const override;
    void RemoveInt(std::string_view key) override;
    void SaveLong(std::string_view key, std::int64_t value) override;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const override;
    void RemoveLong(std::string_view key) override;
    void SaveBool(std::string_view key, bool value) override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    void RemoveBool(std::string_view key) override;
    void SaveString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void RemoveString(std::string_view key) override;
    void EditString(std::string_view key, const std::function<bool(std::string&)>& edit) override;
    void ClearAllData() override;

    // Raised after every accepted write and every removal that removed something.
    engine::Event<LocalScopeData&> BecameNeedToSave;

private:
    // What was last written for one dictionary: its text, kept so that an unchanged dictionary is not
    // serialised again, where each value stands in it, and what changed since: values replaced in place are
    // written into the text where they stand; anything else (an item added or removed, a load, many changes)
    // writes the whole text again.
    struct Written
    {
        static constexpr std::size_t MaxReplaced = 16;

        Written() { replaced.reserve(MaxReplaced); }
        std::string buffer; // the text, then spare room for the next
        std::size_t length = 0;
        std::vector<StoredDictionaryJson::ValueSpan> spans;
        std::vector<int> replaced; // places of values replaced since the text was written
        bool changed = true;
        bool rewrite = true;
        std::string_view Text() const { return std::string_view(buffer).substr(0, length); }
        void Replaced(int index);
        void Rewrite()
        {
            changed = true;
            rewrite = true;
            replaced.clear();
        }
    };

    template <class T> void LoadData(StoredDictionary<std::string, T>& dictionary, std::string_view suffix);
    template <class T>
    void SaveData(const StoredDictionary<std::string, T>& dictionary, std::string_view suffix, Written& written);
    template <class T> void WriteText(const StoredDictionary<std::string, T>& dictionary, Written& written);
    template <class T, class V>
    void SaveValue(StoredDictionary<std::string, T>& dictionary, Written& written, std::string_view key, V&& value);
    template <class T>
    void RemoveValue(StoredDictionary<std::string, T>& dictionary, Written& written, std::string_view key);
    bool CheckLoaded() const;
    void MarkAllChanged();
    const std::string& EntryName(std::string_view suffix);

    std::string _scope;
    StoredDictionary<std::string, int> _ints;
    StoredDictionary<std::string, std::int64_t> _longs;
    StoredDictionary<std::string, bool> _bools;
    StoredDictionary<std::string, std::string> _strings;
    bool _canSaveData = true;
    bool _loaded = false;
    Written _intsWritten, _longsWritten, _boolsWritten, _stringsWritten;
    std::string _entryName; // reused
    std::string _valueText; // reused
    std::string _newText;   // an edit's text for an absent key
};

} // namespace Quorvane::Core::SaveLoad
