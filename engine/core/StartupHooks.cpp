/*
 * Holds named start-up hooks and runs them by phase around the first scene load. LoadFirstScene
 * fixes the order: early hooks, the load, then late hooks, with a flag per phase against a second
 * run.
 */
#include "engine/core/StartupHooks.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine
{

StartupHooks& StartupHooks::Of(Engine& engine)
{
    return engine.Part<StartupHooks>();
}

void StartupHooks::Add(StartupPhase phase, std::string name, Hook hook)
{
    _entries.push_back(Entry{phase, std::move(name), std::move(hook)});
}

std::vector<std::string> StartupHooks::Names(StartupPhase phase) const
{
    std::vector<std::string> names;
    for (const Entry& entry : _entries)
        if (entry.phase == phase)
            names.push_back(entry.name);
    return names;
}

bool StartupHooks::Run(Engine& engine, StartupPhase phase)
{
    if (_ran[Index(phase)])
        return false;
    // Set before the loop, so a hook that calls Run for its own phase gets false instead of
    // recursing.
    _ran[Index(phase)] = true;
    // By index: a hook may add hooks of a later phase.
    for (std::size_t i = 0; i < _entries.size(); ++i)
    {
        if (_entries[i].phase != phase)
            continue;
        // Name and hook are copied because a hook that adds another may reallocate the list while
        // it runs.
        const std::string name = _entries[i].name;
        const Hook hook = _entries[i].hook;
        try
        {
            hook(engine);
        }
        catch (const ConfigurationError&)
        {
            // Caught ahead of the general handlers, which would log it and go on; the remaining
            // hooks are skipped.
            throw;
        }
        catch (const std::exception& e)
        {
            Log::ErrorF("Start-up hook '{}' failed: {}", name, e.what());
        }
        catch (...)
        {
            Log::ErrorF("Start-up hook '{}' failed", name);
        }
    }
    return true;
}

void StartupHooks::LoadFirstScene(Engine& engine, std::string_view scene)
{
    StartupHooks& hooks = Of(engine);
    hooks.Run(engine, StartupPhase::BeforeFirstScene);
    engine.Scenes().LoadScene(scene);
    hooks.Run(engine, StartupPhase::AfterFirstSceneLoaded);
}

} // namespace engine
