#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine
{

using PrefsValue = std::variant<int, float, std::string>;

struct PrefsChange
{
    std::string key;
    std::optional<PrefsValue> value; // empty: the key was deleted
};

// Where a preferences store keeps its entries between runs.
class IPrefsBackend
{
public:
    virtual ~IPrefsBackend() = default;
    // Every stored entry; a store that can't be read logs a warning and yields what it could (or nothing).
    virtual std::map<std::string, PrefsValue, std::less<>> LoadAll() = 0;
    // Writes the changes as one atomic, durable batch; false (after a warning) when it couldn't.
    virtual bool Commit(const std::vector<PrefsChange>& changes, bool deleteAllFirst) = 0;
};

// Keeps nothing beyond the process; for tests, or for a second engine over the same entries.
class MemoryPrefsBackend final : public IPrefsBackend
{
public:
    std::map<std::string, PrefsValue, std::less<>> LoadAll() override { return _entries; }
    bool Commit(const std::vector<PrefsChange>& changes, bool deleteAllFirst) override;
    int CommitCount() const { return _commits; }
    const std::map<std::string, PrefsValue, std::less<>>& Entries() const { return _entries; }

private:
    std::map<std::string, PrefsValue, std::less<>> _entries;
    int _commits = 0;
};

} // namespace engine
