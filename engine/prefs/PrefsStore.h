#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"
#include "engine/prefs/PrefsBackend.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Engine;

// The per-application key-value store behind PlayerPrefs: sets change memory at once; Save writes every
// change since the last Save to the backend in one batch. Its engine's quitting and shutdown save, and so
// does destroying it.
class PrefsStore final : public EngineModule
{
public:
    // The store of `engine` (AddModule passes it).
    PrefsStore(Engine& engine, std::shared_ptr<IPrefsBackend> backend);
    // A store of no engine: only Save and destroying it write.
    explicit PrefsStore(std::shared_ptr<IPrefsBackend> backend);
    ~PrefsStore() override;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The string stored under `key`, read in place; null when absent or not a string. Valid until the next change.
    const std::string* FindString(std::string_view key) const;
    // The value stored under `key`, of whatever kind; null when absent. Valid until the next change.
    const PrefsValue* Find(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    // Stores a value of any kind, as the setter of its kind does.
    void SetValue(std::string_view key, PrefsValue value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // True when the backend took the batch (or there was nothing to write).
    bool Save();
    bool HasUnsavedChanges() const { return !_changed.empty() || _deleteAll; }

    IPrefsBackend& Backend() { return *_backend; }
    void OnShutdown() override;

private:
    void Set(std::string_view key, PrefsValue value);
    void MarkChanged(std::string_view key, bool present);

    Engine* _engine = nullptr; // the engine whose quitting saves this store
    EventToken _quitting;
    std::shared_ptr<IPrefsBackend> _backend;
    std::map<std::string, PrefsValue, std::less<>> _values;
    std::map<std::string, bool, std::less<>> _changed; // key -> still present
    bool _deleteAll = false;
    std::vector<PrefsChange> _batch; // reused by Save; its values are borrowed from `_values` for the commit
};

} // namespace engine
