/*
 * Reads the game id from the project's build settings and hands the SDK's start to the engine's
 * start-up hooks.
 */
#include "game/sdk/Pexilo/PexiloConfig.h"

#include "engine/core/Engine.h"
#include "engine/core/StartupHooks.h"
#include "engine/serialize/ProjectSettings.h"
#include "game/sdk/Pexilo/Contracts/Pexilo.h"

const std::string& PexiloConfig::gameId()
{
    return engine::Engine::Current().Project().BuildText("gameId");
}

void PexiloConfig::init()
{
    Pexilo::Init();
}

void PexiloConfig::AddStartupHook(engine::StartupHooks& hooks)
{
    // Registering only stores the call; the SDK starts when the engine reaches that phase.
    hooks.Add(engine::StartupPhase::BeforeFirstScene, std::string(HookName), [](engine::Engine&) { init(); });
}
