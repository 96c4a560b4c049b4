#pragma once

#include "engine/prefs/PrefsBackend.h"

#include <string>
#include <string_view>

namespace Quorvane::Core::SaveLoad
{

// Where a load that repairs an unreadable store entry keeps the entry's text, for whoever wants to recover it:
// the first backup of an entry is "<entry>_CORRUPTED", later ones "<entry>_CORRUPTED_2", "<entry>_CORRUPTED_3",
// ..., so that no backup overwrites an earlier one. Backups are never read back as data.
class CorruptedEntryBackup
{
public:
    static constexpr std::string_view Suffix = "_CORRUPTED";

    // The first of those names that the preferences store does not hold yet.
    static std::string FreeName(std::string_view entry);
    // The first of those names for which `isTaken(name)` is false, for backups kept elsewhere (a save scope).
    template <class IsTaken> static std::string FreeName(std::string_view entry, IsTaken&& isTaken)
    {
        std::string first(entry);
        first.append(Suffix);
        if (!isTaken(first))
            return first;
        for (int n = 2;; ++n)
        {
            std::string numbered = first + "_" + std::to_string(n);
            if (!isTaken(numbered))
                return numbered;
        }
    }
    // Writes `text` under FreeName(entry) and returns that name.
    static std::string Keep(std::string_view entry, std::string_view text);
    // The same for an entry's value of any kind, kept as the kind it is.
    static std::string KeepValue(std::string_view entry, engine::PrefsValue value);
};

} // namespace Quorvane::Core::SaveLoad
