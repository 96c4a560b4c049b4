/*
 * Compile-time text pieces for building save keys, with no state or logic.
 */
#pragma once

#include <string_view>

namespace Quorvane::Core::SaveLoad
{

// Key parts shared by everything that saves.
struct SaveLoadConstants
{
    static constexpr std::string_view GLOBAL_SCOPE = "GLOBAL";
    static constexpr std::string_view COMPLETED_KEY = "_completed";
    // These four match the endings of LocalScopeData's store entries, which follow the scope:
    // "GLOBAL" gives "GLOBAL_INT_DATA". Stored entries are found by name, so changing a text here
    // would stop it matching data already saved.
    static constexpr std::string_view INT_DATA_KEY = "_INT_DATA";
    static constexpr std::string_view LONG_DATA_KEY = "_LONG_DATA";
    static constexpr std::string_view BOOL_DATA_KEY = "_BOOL_DATA";
    static constexpr std::string_view STRING_DATA_KEY = "_STRING_DATA";
    static constexpr std::string_view IS_OPENED_KEY = "_opened";
    static constexpr std::string_view VISUAL_VARIANT_KEY = "_variant";
    static constexpr std::string_view BUILDING_FINISHED_KEY = "_build_finished";
    static constexpr std::string_view FIRST_LAUNCH_KEY = "first_game_launch";
    static constexpr std::string_view FIRST_LEVEL_LOADED = "first_level_loaded";
};

} // namespace Quorvane::Core::SaveLoad
