#include "game/core/SaveLoad/CorruptedEntryBackup.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Quorvane::Core::SaveLoad
{

std::string CorruptedEntryBackup::FreeName(std::string_view entry)
{
    std::string first(entry);
    first.append(Suffix);
    if (!engine::PlayerPrefs::HasKey(first))
        return first;
    for (int n = 2;; ++n)
    {
        std::string numbered = first + "_" + std::to_string(n);
        if (!engine::PlayerPrefs::HasKey(numbered))
            return numbered;
    }
}

std::string CorruptedEntryBackup::Keep(std::string_view entry, std::string_view text)
{
    std::string name = FreeName(entry);
    engine::PlayerPrefs::SetString(name, text);
    return name;
}

} // namespace Quorvane::Core::SaveLoad
