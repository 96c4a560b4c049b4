/*
 * Applies a batch to a map in memory; the optional clearing comes first, so that the batch's own
 * values survive it.
 */
#include "engine/prefs/PrefsBackend.h"

namespace engine
{

bool MemoryPrefsBackend::Commit(const std::vector<PrefsChange>& changes, bool deleteAllFirst)
{
    if (deleteAllFirst)
        _entries.clear();
    for (const auto& change : changes)
    {
        if (change.value)
            _entries.insert_or_assign(change.key, *change.value);
        else
            _entries.erase(change.key);
    }
    ++_commits;
    return true;
}

} // namespace engine
