#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Engine;

// When a start-up hook runs, relative to the first scene of a run.
enum class StartupPhase
{
    BeforeFirstScene,      // nothing of a scene exists yet; a hook may make kept objects in the persistent scene
    AfterFirstSceneLoaded, // the first scene's objects are awake and enabled; none has started
};

// The code a run starts with no scene asking for it (the maker's SDK, the safe area, ...). The game registers
// its list once per engine; whoever runs the engine (app/, a test that asks) calls LoadFirstScene, which runs
// each phase's hooks once, in the order they were added. A hook that throws is logged with its name and the
// others go on; a configuration error stops the run as anywhere else.
class StartupHooks
{
public:
    using Hook = std::function<void(Engine&)>;

    // The current engine's list.
    static StartupHooks& Of(Engine& engine);

    void Add(StartupPhase phase, std::string name, Hook hook);
    std::vector<std::string> Names(StartupPhase phase) const;

    // Runs the phase's hooks, the first time only; returns whether they ran now.
    bool Run(Engine& engine, StartupPhase phase);
    bool HasRun(StartupPhase phase) const { return _ran[Index(phase)]; }

    // The hooks before, the scene loaded at once, the hooks after: the start of every run.
    static void LoadFirstScene(Engine& engine, std::string_view scene);

private:
    struct Entry
    {
        StartupPhase phase;
        std::string name;
        Hook hook;
    };
    static int Index(StartupPhase phase) { return phase == StartupPhase::BeforeFirstScene ? 0 : 1; }

    std::vector<Entry> _entries;
    bool _ran[2] = {false, false};
};

} // namespace engine
