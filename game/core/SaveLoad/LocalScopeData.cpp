/*
 * Keeps four typed dictionaries in memory and mirrors each to its own store entry, named by the
 * scope followed by a suffix. Setters change the dictionary, note the change in its Written record
 * and raise BecameNeedToSave; SaveAllData() later turns those records into text. A Written record
 * keeps the last JSON text and the place of each value in it, so a few replaced values can be
 * patched in without writing everything again. LoadAllData() has to come first, and a scope that
 * can't be saved stays empty and ignores writes.
 */
#include "game/core/SaveLoad/LocalScopeData.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/SaveLoad/Compression.h"
#include "game/core/SaveLoad/SaveLoadConstants.h"
#include "game/core/SaveLoad/StoredDictionaryJson.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <variant>
#include <vector>

namespace Quorvane::Core::SaveLoad
{

// The result lives in a shared buffer and holds only until the next call; a caller that needs it
// longer takes a copy, as LoadData() does.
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

void LocalScopeData::Written::Replaced(int index)
{
    changed = true;
    if (rewrite)
        return;
    // A negative index names no value in the kept text, and a full list means that patching no
    // longer pays; both fall back to writing the whole text.
    if (index < 0 || replaced.size() == MaxReplaced)
    {
        Rewrite();
        return;
    }
    replaced.push_back(index);
}

// The kept texts and spans describe the dictionaries as last written. Once a dictionary is
// replaced as a whole they no longer fit it, and patching by index would hit the wrong values.
void LocalScopeData::MarkAllChanged()
{
    _intsWritten.Rewrite();
    _longsWritten.Rewrite();
    _boolsWritten.Rewrite();
    _stringsWritten.Rewrite();
}

void LocalScopeData::LoadAllData(std::string_view scope, bool canSaveData)
{
    _scope.assign(scope);
    _canSaveData = canSaveData;
    _loaded = true;
    // Whatever the store holds for the new scope is written over from memory at the next save.
    MarkAllChanged();
    // A scope that isn't saved also drops what the previous scope left in memory, so one scene's
    // values never show up in the next.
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
    dictionary = {};
    engine::PrefsStore& store = engine::PlayerPrefs::Store();
    const std::string* stored = store.FindString(name);
    // Null means either that there is no entry or that it is not a text; the lookup below tells
    // the two apart.
    if (!stored)
    {
        // An entry of another kind (an integer, a float) holds no items; it is kept aside like unreadable text, so
        // that the next save doesn't write over it unseen.
        if (const engine::PrefsValue* other = store.Find(name))
        {
            const std::string kind = std::holds_alternative<int>(*other)
                                         ? "an integer (" + std::to_string(std::get<int>(*other)) + ")"
                                         : "a float (" + std::to_string(std::get<float>(*other)) + ")";
            const std::string backup = CorruptedEntryBackup::KeepValue(name, *other);
            engine::Log::Warning("Save entry '" + name + "' holds " + kind + " instead of a text; it was moved to '" +
                                 backup + "' and the entry starts empty");
            store.SetString(name, StoredDictionaryJson::EmptyText);
        }
        return;
    }
    // An empty text counts as an entry without items and needs no backup.
    if (stored->empty())
        return;
    // Copied out of the store, because the repair below writes to the store while it still needs
    // the text.
    const std::string text = *stored;

    std::string problem;
    std::vector<std::string> dropped;
    std::optional<StoredDictionary<std::string, T>> read;
    try
    {
        // Plain JSON is known by its opening characters; anything else is tried as the older
        // compressed form. Each failure leaves `problem` as the end of a sentence for the warning.
        if (text.starts_with(JSON_START_STRING))
        {
            read = StoredDictionaryJson::Read<T>(text, problem, dropped);
            if (!read)
                problem = "its JSON " + problem;
        }
        else if (std::optional<std::string> json = Compression::DecompressBase64String(text, problem))
        {
            read = StoredDictionaryJson::Read<T>(*json, problem, dropped);
            if (!read)
                problem = "its decompressed JSON " + problem;
        }
    }
    catch (const std::exception& error)
    {
        // Whatever fails while reading saved data is bad data, never a reason not to start.
        read.reset();
        problem = std::string("reading it failed: ") + error.what();
    }

    // Only a read that lost nothing is taken over without a backup; one dropped item is enough to
    // keep the whole old text.
    if (read && dropped.empty())
    {
        dictionary = std::move(*read);
        return;
    }

    // Keep the whole text for whoever wants to recover it, and go on with what could be read, so that the game
    // boots; the entry is written over at once, so that the next start reads it cleanly.
    const std::string backup = CorruptedEntryBackup::Keep(name, text);
    if (!read)
    {
        engine::Log::Warning("Save entry '" + name + "' could not be read (" + problem + "); its text was moved to '" +
                             backup + "' and the entry starts empty");
        store.SetString(name, StoredDictionaryJson::EmptyText);
        return;
    }
    std::string left;
    // Names only the first few items to keep the warning short. If the limit were 2, five dropped
    // items would give "a; b; and 3 more".
    for (std::size_t i = 0; i < dropped.size() && i < MaxDroppedNamed; ++i)
        left += (i == 0 ? "" : "; ") + dropped[i];
    if (dropped.size() > MaxDroppedNamed)
        left += "; and " + std::to_string(dropped.size() - MaxDroppedNamed) + " more";
    dictionary = std::move(*read);
    engine::Log::Warning("Save entry '" + name + "' has items that could not be read, each left out (" + left +
                         "); its text was copied to '" + backup + "' and the entry keeps its " +
                         std::to_string(dictionary.Count()) + " other items");
    // Uses the scratch text and leaves the Written record alone; that record is still marked for a
    // full rewrite by LoadAllData().
    StoredDictionaryJson::Write(dictionary, _valueText);
    store.SetString(name, _valueText);
}

void LocalScopeData::SaveAllData()
{
    // Without this check, a scope that was never loaded would write under an empty scope name.
    if (!_canSaveData || !_loaded)
        return;
    SaveData(_ints, SaveLoadConstants::INT_DATA_KEY, _intsWritten);
    SaveData(_longs, SaveLoadConstants::LONG_DATA_KEY, _longsWritten);
    SaveData(_bools, SaveLoadConstants::BOOL_DATA_KEY, _boolsWritten);
    SaveData(_strings, SaveLoadConstants::STRING_DATA_KEY, _stringsWritten);
}

template <class T>
void LocalScopeData::SaveData(const StoredDictionary<std::string, T>& dictionary, std::string_view suffix,
                              Written& written)
{
    // Only a dictionary that changed is written again, into the text kept from the last time.
    if (written.changed)
        WriteText(dictionary, written);
    // The reference stays valid to the end because nothing below builds another entry name.
    const std::string& name = EntryName(suffix);
    engine::PrefsStore& store = engine::PlayerPrefs::Store();
    // An empty dictionary is written only over an existing entry, so that removed items don't come back.
    if (dictionary.Count() == 0 && !store.HasKey(name))
        return;
    // The store may hold that text already, or (after someone else changed the entry) not any more.
    if (const std::string* stored = store.FindString(name); stored && *stored == written.Text())
        return;
    store.SetString(name, written.Text());
}

template <class T> void LocalScopeData::WriteText(const StoredDictionary<std::string, T>& dictionary, Written& written)
{
    const auto& items = dictionary.Items();
    // Patching needs one span for each item, in the same order. When the counts differ, the spans
    // belong to an older set of items and the text is built anew.
    if (written.rewrite || written.spans.size() != items.size())
    {
        written.length = StoredDictionaryJson::WriteInto(dictionary, written.buffer, written.spans);
    }
    else
    {
        // Each replaced value goes where the old one stood; the text after it moves by the difference.
        for (const int index : written.replaced)
        {
            StoredDictionaryJson::WriteValue(items[static_cast<std::size_t>(index)].Value, _valueText);
            StoredDictionaryJson::ValueSpan& span = written.spans[static_cast<std::size_t>(index)];
            // Example: a value at 10 with length 2 is replaced by one of length 4. The old end is
            // 12 and the new end 14, so the text from 12 on moves up by 2 and the total length
            // grows by 2.
            const std::size_t oldEnd = span.start + span.length;
            const std::size_t newEnd = span.start + _valueText.size();
            const std::size_t newLength = written.length - span.length + _valueText.size();
            // The buffer only grows here; `length` says how much of it is in use, so a shorter
            // value leaves unused bytes at the end.
            if (written.buffer.size() < newLength)
                written.buffer.resize(newLength);
            if (newEnd != oldEnd)
            {
                // The tail moves before the new value is copied in, or a longer value would
                // overwrite its start. Source and target can overlap, hence memmove.
                std::memmove(written.buffer.data() + newEnd, written.buffer.data() + oldEnd, written.length - oldEnd);
                const auto shift = static_cast<std::int64_t>(newEnd) - static_cast<std::int64_t>(oldEnd);
                // Spans follow the order of the text, so only those after this one shift. Updating
                // them now lets the remaining indices be patched in any order.
                for (std::size_t i = static_cast<std::size_t>(index) + 1; i < written.spans.size(); ++i)
                    written.spans[i].start = static_cast<std::uint32_t>(written.spans[i].start + shift);
            }
            std::memcpy(written.buffer.data() + span.start, _valueText.data(), _valueText.size());
            span.length = static_cast<std::uint32_t>(_valueText.size());
            written.length = newLength;
        }
    }
    // Text and dictionary agree again, so later replacements are recorded against this text.
    written.changed = false;
    written.rewrite = false;
    written.replaced.clear();
}

template <class T, class V>
void LocalScopeData::SaveValue(StoredDictionary<std::string, T>& dictionary, Written& written, std::string_view key,
                               V&& value)
{
    // A scope that can't be saved ignores the write silently; a savable one that isn't loaded yet
    // logs an error.
    if (!_canSaveData || !CheckLoaded())
        return;
    // Set() returns the index that tells Replaced() whether the value can be patched in or the
    // whole text has to be rewritten.
    written.Replaced(dictionary.Set(key, std::forward<V>(value)));
    BecameNeedToSave.Raise(*this);
}

template <class T>
void LocalScopeData::RemoveValue(StoredDictionary<std::string, T>& dictionary, Written& written, std::string_view key)
{
    if (!CheckLoaded())
        return;
    // A removal must reach the store like a write, or the value returns after a restart.
    if (dictionary.Remove(key))
    {
        // Removing an item takes its key out of the text as well, which patching single values
        // can't do.
        written.Rewrite();
        BecameNeedToSave.Raise(*this);
    }
}

void LocalScopeData::SaveInt(std::string_view key, int value)
{
    SaveValue(_ints, _intsWritten, key, value);
}
void LocalScopeData::SaveLong(std::string_view key, std::int64_t value)
{
    SaveValue(_longs, _longsWritten, key, value);
}
void LocalScopeData::SaveBool(std::string_view key, bool value)
{
    SaveValue(_bools, _boolsWritten, key, value);
}
void LocalScopeData::SaveString(std::string_view key, std::string_view value)
{
    SaveValue(_strings, _stringsWritten, key, value);
}

void LocalScopeData::EditString(std::string_view key, const std::function<bool(std::string&)>& edit)
{
    if (!_canSaveData || !CheckLoaded())
        return;
    const int index = _strings.IndexOf(key);
    if (index >= 0)
    {
        // The text is edited in place, so `edit` has to report each change: one it returns false
        // for stays in memory but isn't marked for saving. It also must not add or remove string
        // keys, as the index is used again below.
        if (!edit(_strings.ValueAt(index)))
            return;
        _stringsWritten.Replaced(index);
    }
    else
    {
        // The buffer was moved from by the last added key, so it is cleared to a known empty state
        // before `edit` sees it.
        _newText.clear();
        if (!edit(_newText))
            return;
        _stringsWritten.Replaced(_strings.Set(key, std::move(_newText)));
    }
    BecameNeedToSave.Raise(*this);
}

// The getters never log: before loading, or for an absent key, they just give the default.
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
    RemoveValue(_ints, _intsWritten, key);
}
void LocalScopeData::RemoveLong(std::string_view key)
{
    RemoveValue(_longs, _longsWritten, key);
}
void LocalScopeData::RemoveBool(std::string_view key)
{
    RemoveValue(_bools, _boolsWritten, key);
}
void LocalScopeData::RemoveString(std::string_view key)
{
    RemoveValue(_strings, _stringsWritten, key);
}

void LocalScopeData::ClearAllData()
{
    if (!CheckLoaded())
        return;
    _ints = {};
    _longs = {};
    _bools = {};
    _strings = {};
    MarkAllChanged();
    // Written to the store at once if the scope can be saved. Existing entries are overwritten
    // with an empty dictionary, and entries that don't exist are not created.
    SaveAllData();
}

} // namespace Quorvane::Core::SaveLoad
