#pragma once

#include "engine/core/Clock.h"
#include "engine/core/ConfigurationError.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/ScreenInfo.h"
#include "engine/core/Time.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine
{

class Component;
class GameObject;
class SceneManager;
class ComponentRegistry;
class ProjectSettings;

struct EngineSettings
{
    bool headless = true;
    float fixedDeltaTime = 0.02f;
    std::string persistentDataPath;
    std::uint32_t randomSeed = 0x5EED;
    std::string version = "0.1.0";
};

// Owns everything a running game has. Static accessors (Time::DeltaTime(), ...) read the current engine:
// the most recently constructed one still alive. Nothing survives it.
class Engine
{
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // Runs one frame of `unscaledDeltaTime` real seconds.
    void Frame(float unscaledDeltaTime);
    // Delivers the quit notifications (components, Quitting) once; the caller then stops its loop.
    void NotifyQuit();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitting() const { return _quitting; }

    const EngineSettings& Settings() const { return _settings; }
    SceneManager& Scenes() { return *_scenes; }
    // The types content names. Defined by the serialize module, which owns the type; empty until registered.
    ComponentRegistry& Components();
    // The project's settings (layers, collision matrix, tags, input axes, ...); defaults until content is mounted.
    // Defined by the serialize module, which owns the type.
    ProjectSettings& Project();
    RoutineScheduler& Routines() { return _routines; }
    Time::State& TimeState() { return _time; }
    Clock::State& ClockState() { return _clock; }
    Random::Generator& RandomGenerator() { return _random; }
    // The screen the game draws on, as the input source last reported it.
    ScreenInfo& ScreenState() { return _screen; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Logging: sinks are the engine's; with none, entries go to the console.
    void AddLogSink(ILogSink& sink);
    void RemoveLogSink(ILogSink& sink);
    void WriteLog(LogLevel level, std::string_view message, const Object* context);
    void WriteException(std::string_view message, std::string_view trace, const Object* context);
    // Where an exception out of `component`'s `phase` was caught, as ILogSink::WriteException's trace.
    static std::string ExceptionTrace(const Component& component, std::string_view phase);

    // Modules: one per type, created by whoever sets the engine up (app/, the test engine). A module whose
    // constructor takes an Engine& first is made with this engine, which it keeps and uses.
    template <class T, class... Args> T& AddModule(Args&&... args)
    {
        std::unique_ptr<T> module;
        if constexpr (std::is_constructible_v<T, Engine&, Args&&...>)
            module = std::make_unique<T>(*this, std::forward<Args>(args)...);
        else
            module = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *module;
        AddModuleInstance(std::type_index(typeid(T)), std::move(module));
        return ref;
    }
    template <class T> T* FindModule() const
    {
        for (const auto& [type, module] : _modules)
            if (type == std::type_index(typeid(T)))
                return static_cast<T*>(module.get());
        return nullptr;
    }
    template <class T> T& Module() const
    {
        T* module = FindModule<T>();
        if (!module)
            ThrowMissingModule(typeid(T).name());
        return *module;
    }

    // A part of the engine whose type a higher module defines (the type registry, the project's settings, a
    // module's own state that outlives no engine, state that a game library would otherwise keep for the whole
    // process): made on first use, destroyed with the engine after its scenes and modules, newest first, with
    // this engine current. One per type and engine: another engine (a test's) starts without it.
    template <class T> T& Part()
    {
        const std::type_index type(typeid(T));
        for (OwnedPart& part : _parts)
            if (part.type == type)
                return *static_cast<T*>(part.object.get());
        _parts.push_back(OwnedPart{type, {new T(), [](void* p) { delete static_cast<T*>(p); }}});
        return *static_cast<T*>(_parts.back().object.get());
    }

    // Raised once when the application starts quitting, after the components heard OnApplicationQuit.
    Event<> Quitting;

    // Destruction deferred to the end of the frame.
    void QueueDestroy(Object& object);
    void FlushDestroyed();
    void DestroyImmediate(GameObject& object);
    void DestroyComponentImmediate(Component& component);

    // While building a scene or instantiating a tree, components wake only when the build ends.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return _buildDepth > 0; }
    void NoteBuilt(GameObject& object);

    // Called by components as their state changes.
    void OnComponentEnabled(Component& component);
    void OnComponentDisabled(Component& component);
    void RemovePhase(Component& component, int phase);

    // Runs Start for components enabled since the last call.
    void RunPendingStarts();

    // Runs one lifecycle call of a component (Awake, Start, Update, ...). Anything it throws, from the call
    // itself or from an event handler it raised, is logged with the object's path, the component's type and
    // `phase`, and the caller goes on with the next component. A ConfigurationError passes through: the run
    // stops with its message.
    template <class F> void GuardComponentCall(Component& component, const char* phase, F&& call)
    {
        try
        {
            call();
        }
        catch (const ConfigurationError&)
        {
            throw;
        }
        catch (const std::exception& e)
        {
            LogComponentException(component, phase, e.what());
        }
        catch (...)
        {
            LogComponentException(component, phase, nullptr);
        }
    }

private:
    struct OwnedPart
    {
        std::type_index type;
        std::unique_ptr<void, void (*)(void*)> object;
    };

    void AddModuleInstance(std::type_index type, std::unique_ptr<EngineModule> module);
    EngineModule* FindModuleByType(std::type_index type) const;
    [[noreturn]] static void ThrowMissingModule(const char* type);
    void RunModules(FramePhase phase);
    void RunPhase(int phase);
    void CompactPhase(int phase);
    void CompactPhases();
    void NotifyAllComponents(const std::function<void(Component&)>& action);
    void LogComponentException(Component& component, const char* phase, const char* what);

    EngineSettings _settings;
    Engine* _previous = nullptr;
    Time::State _time;
    Clock::State _clock;
    Random::Generator _random;
    RoutineScheduler _routines;
    ScreenInfo _screen;
    std::vector<OwnedPart> _parts;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineModule>>> _modules;
    std::vector<EngineModule*> _moduleOrder;
    std::vector<ILogSink*> _logSinks;
    std::unique_ptr<ConsoleLogSink> _consoleSink;

    // A phase list's entry. Whether the component has started is kept beside it, so that a walk reads only the
    // components it runs, not every listed one's flags.
    struct PhaseEntry
    {
        Component* component = nullptr;
        bool started = false;
    };
    std::vector<PhaseEntry> _phases[4];
    std::size_t _phaseHoles[4] = {0, 0, 0, 0}; // entries cleared since the list was last closed up
    std::vector<Component*> _pendingStart;
    std::vector<std::shared_ptr<ObjectHandle>> _destroyQueue;
    std::vector<GameObject*> _built;
    int _buildDepth = 0;
    double _fixedAccumulator = 0.0;
    int _targetFrameRate = -1;
    bool _quitRequested = false;
    bool _quitting = false;
    bool _shuttingDown = false;
};

} // namespace engine
