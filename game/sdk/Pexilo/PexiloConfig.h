#pragma once

#include <string>
#include <string_view>

namespace engine
{
class StartupHooks;
}

// The application's SDK configuration: the start-up hook that starts the SDK before the first scene, and the
// game id that names this game to the maker's backend.
class PexiloConfig
{
public:
    static constexpr std::string_view INT_PLACEMENT = "int_placement";
    static constexpr std::string_view REW_PLACEMENT = "rew_placement";
    // The name the start-up hook runs under.
    static constexpr std::string_view HookName = "PexiloConfig.init";

    // The build's "gameId": 32 lower-case hexadecimal characters. A configuration error when project.json has
    // none.
    static const std::string& gameId();

    // The start-up hook: starts the SDK (once per engine).
    static void init();
    // Adds init before the first scene.
    static void AddStartupHook(engine::StartupHooks& hooks);
};
