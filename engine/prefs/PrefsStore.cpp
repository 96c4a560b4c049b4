#include "engine/prefs/PrefsStore.h"

#include "engine/core/Engine.h"

#include <vector>

namespace engine
{

PrefsStore::PrefsStore(std::shared_ptr<IPrefsBackend> backend) : _backend(std::move(backend))
{
    _values = _backend->LoadAll();
    // Quitting saves; so does the engine's shutdown (OnShutdown).
    _engine = Engine::CurrentOrNull();
    if (_engine)
        _quitting = _engine->Quitting.Subscribe([this] { Save(); });
}

PrefsStore::~PrefsStore()
{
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

void PrefsStore::Set(std::string_view key, PrefsValue value)
{
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed.insert_or_assign(std::string(key), true);
}

void PrefsStore::SetString(std::string_view key, std::string_view value)
{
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

bool PrefsStore::HasKey(std::string_view key) const
{
    return _values.find(key) != _values.end();
}

void PrefsStore::DeleteKey(std::string_view key)
{
    auto it = _values.find(key);
    if (it == _values.end())
        return;
    _values.erase(it);
    _changed.insert_or_assign(std::string(key), false);
}

void PrefsStore::DeleteAll()
{
    _values.clear();
    _changed.clear();
    _deleteAll = true;
}

bool PrefsStore::Save()
{
    if (!HasUnsavedChanges())
        return true;
    std::vector<PrefsChange> changes;
    changes.reserve(_changed.size());
    for (const auto& [key, present] : _changed)
    {
        if (present)
            changes.push_back(PrefsChange{key, _values.find(key)->second});
        else
            changes.push_back(PrefsChange{key, std::nullopt});
    }
    if (!_backend->Commit(changes, _deleteAll))
        return false; // kept for the next Save
    _changed.clear();
    _deleteAll = false;
    return true;
}

} // namespace engine
