/*
 * Puts a copy of a store entry under a name that is still free and returns that name, so the
 * caller can mention it in its warning. Nothing here commits the store.
 */
#include "game/core/SaveLoad/CorruptedEntryBackup.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"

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

// The value is taken by copy, so it stays intact while the store it may have come from is written.
std::string CorruptedEntryBackup::KeepValue(std::string_view entry, engine::PrefsValue value)
{
    std::string name = FreeName(entry);
    engine::PlayerPrefs::Store().SetValue(name, std::move(value));
    return name;
}

} // namespace Quorvane::Core::SaveLoad
