/*
 * Lets game code read and write preferences through static calls: sets take effect in memory, and
 * Save writes them out.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine
{

class PrefsStore;

// The game's view of the current engine's preferences store.
class PlayerPrefs
{
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // The default also comes back when the key holds another type: after SetFloat, GetInt on that
    // key returns it.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    static PrefsStore& Store();
};

} // namespace engine
