#include "game/core/SaveLoad/CorruptedEntryBackup.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Quorvane::Core::SaveLoad
{

std::string CorruptedEntryBackup::FreeName(std::string_view entry)
{
    return FreeName(entry, [](const std::string& name) { return engine::PlayerPrefs::HasKey(name); });
}

std::string CorruptedEntryBackup::Keep(std::string_view entry, std::string_view text)
{
    std::string name = FreeName(entry);
    engine::PlayerPrefs::SetString(name, text);
    return name;
}

} // namespace Quorvane::Core::SaveLoad
