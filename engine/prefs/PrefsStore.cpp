/*
 * Keeps the entries in memory, loaded once from the backend, and writes back only what changed.
 * The setters and DeleteKey update _values and note the key in _changed; DeleteAll sets a flag
 * instead. Save turns these notes into one batch for the backend, and a failed commit leaves them
 * for the next try. A key marked present in _changed must have an entry in _values, because Save
 * looks it up without a check.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/core/Engine.h"

#include <vector>

namespace engine
{

PrefsStore::PrefsStore(Engine& engine, std::shared_ptr<IPrefsBackend> backend) : PrefsStore(std::move(backend))
{
    // Quitting saves; so does the engine's shutdown (OnShutdown).
    _engine = &engine;
    _quitting = _engine->Quitting.Subscribe([this] { Save(); });
}

PrefsStore::PrefsStore(std::shared_ptr<IPrefsBackend> backend) : _backend(std::move(backend))
{
    _values = _backend->LoadAll();
}

PrefsStore::~PrefsStore()
{
    // The handler captures this, so it must be gone before the store is.
    if (_engine)
        _engine->Quitting.Unsubscribe(_quitting);
    // Objects destroyed after the shutdown save (their scene unloading) may still have set something.
    if (HasUnsavedChanges())
        Save();
}

void PrefsStore::OnShutdown()
{
    Save();
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto it = _values.find(key);
    if (it != _values.end())
        if (const auto* s = std::get_if<std::string>(&it->second))
            return *s;
    return std::string(defaultValue);
}

// Nothing is converted: a stored float 2 is not an int, so the default comes back.
int PrefsStore::GetInt(std::string_view key, int defaultValue) const
{
    auto it = _values.find(key);
    if (it != _values.end())
        if (const auto* i = std::get_if<int>(&it->second))
            return *i;
    return defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const
{
    auto it = _values.find(key);
    if (it != _values.end())
        if (const auto* f = std::get_if<float>(&it->second))
            return *f;
    return defaultValue;
}

const PrefsValue* PrefsStore::Find(std::string_view key) const
{
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

const std::string* PrefsStore::FindString(std::string_view key) const
{
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : std::get_if<std::string>(&it->second);
}

// Keeps just the last state of a key: a set followed by a delete leaves one entry with false.
// Looking it up first spares building a string for a key already noted.
void PrefsStore::MarkChanged(std::string_view key, bool present)
{
    auto it = _changed.find(key);
    if (it != _changed.end())
        it->second = present;
    else
        _changed.emplace(std::string(key), present);
}

void PrefsStore::Set(std::string_view key, PrefsValue value)
{
    auto it = _values.find(key);
    if (it != _values.end())
        it->second = std::move(value);
    else
        _values.emplace(std::string(key), std::move(value));
    MarkChanged(key, true);
}

void PrefsStore::SetString(std::string_view key, std::string_view value)
{
    // Large entries (a save scope's text) are rewritten in the string they already have.
    auto it = _values.find(key);
    if (it != _values.end())
        if (auto* text = std::get_if<std::string>(&it->second))
        {
            text->assign(value);
            MarkChanged(key, true);
            return;
        }
    Set(key, std::string(value));
}
void PrefsStore::SetInt(std::string_view key, int value)
{
    Set(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void PrefsStore::SetValue(std::string_view key, PrefsValue value)
{
    Set(key, std::move(value));
}

bool PrefsStore::HasKey(std::string_view key) const
{
    return _values.find(key) != _values.end();
}

void PrefsStore::DeleteKey(std::string_view key)
{
    auto it = _values.find(key);
    // Deleting an absent key notes nothing, so it causes no write by itself.
    if (it == _values.end())
        return;
    _values.erase(it);
    MarkChanged(key, false);
}

void PrefsStore::DeleteAll()
{
    _values.clear();
    // The flag covers the earlier changes. Keys set from now on are noted again and go out in the
    // same batch as the clearing: DeleteAll, then SetInt("a", 1), leaves just "a".
    _changed.clear();
    _deleteAll = true;
}

bool PrefsStore::Save()
{
    if (!HasUnsavedChanges())
        return true;
    // The values are moved into the batch for the commit and back afterwards, so that large entries are not
    // copied; the batch's keys keep their capacity from one save to the next.
    _batch.resize(_changed.size());
    std::size_t count = 0;
    for (const auto& [key, present] : _changed)
    {
        PrefsChange& change = _batch[count++];
        change.key.assign(key);
        if (present)
            change.value.emplace(std::move(_values.find(key)->second));
        else
            change.value.reset();
    }
    // During the commit _values holds moved-from values, so the backend must not read this store.
    const bool committed = _backend->Commit(_batch, _deleteAll);
    // Done before the result is checked, so that a failed commit loses no value.
    for (PrefsChange& change : _batch)
        if (change.value)
        {
            _values.find(change.key)->second = std::move(*change.value);
            change.value.reset();
        }
    if (!committed)
        return false; // kept for the next Save
    _changed.clear();
    _deleteAll = false;
    return true;
}

} // namespace engine
