/*
 * Forwards each call to the PrefsStore module of the current engine and keeps no state of its own.
 * The store is looked up on every call, so a change of the current engine takes effect at the next
 * one.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"

namespace engine
{

PrefsStore& PlayerPrefs::Store()
{
    return Engine::Current().Module<PrefsStore>();
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view d)
{
    return Store().GetString(key, d);
}
int PlayerPrefs::GetInt(std::string_view key, int d)
{
    return Store().GetInt(key, d);
}
float PlayerPrefs::GetFloat(std::string_view key, float d)
{
    return Store().GetFloat(key, d);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view v)
{
    Store().SetString(key, v);
}
void PlayerPrefs::SetInt(std::string_view key, int v)
{
    Store().SetInt(key, v);
}
void PlayerPrefs::SetFloat(std::string_view key, float v)
{
    Store().SetFloat(key, v);
}
bool PlayerPrefs::HasKey(std::string_view key)
{
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key)
{
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll()
{
    Store().DeleteAll();
}
// False means the backend did not take the batch; the changes stay pending for a later Save.
bool PlayerPrefs::Save()
{
    return Store().Save();
}

} // namespace engine
