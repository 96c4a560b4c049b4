/*
 * Drives the run: each Frame advances time, steps scenes, components, modules and routines in a
 * fixed order, and destroys queued objects before the last module phases. Enabled components sit
 * on four phase lists and, until started, on a pending list; they keep their own slot numbers, so
 * a removal empties a slot and the lists close up later. Builds hold activation back until the
 * outermost EndBuild. A pointer shared by the whole process names the current engine, and code
 * that changes it for a while must put the old one back.
 */
#include "engine/core/Engine.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <unordered_set>

namespace engine
{

namespace
{
Engine* currentEngine = nullptr;
constexpr int kPhaseCount = 4;
constexpr const char* kPhaseNames[kPhaseCount] = {"Update", "LateUpdate", "FixedUpdate", "AfterAnimationUpdate"};

// Makes `current` the current engine until the scope ends, however it ends.
class CurrentEngineScope
{
public:
    // Saving the outer engine lets one engine's frame run inside another's, and the destructor
    // restores it even when a ConfigurationError leaves the frame.
    explicit CurrentEngineScope(Engine* current) : _outer(currentEngine) { currentEngine = current; }
    ~CurrentEngineScope() { currentEngine = _outer; }
    CurrentEngineScope(const CurrentEngineScope&) = delete;
    CurrentEngineScope& operator=(const CurrentEngineScope&) = delete;

private:
    Engine* _outer;
};

// "Root/Child/Leaf": the names from the root down.
std::string PathOf(const GameObject& object)
{
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        path = t->GetGameObject().Name() + "/" + path;
    return path;
}

// The component's class name without its namespaces.
std::string TypeNameOf(const Component& component)
{
    const char* mangled = typeid(component).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is released with free; null is allowed
    // when demangling failed.
    std::free(demangled);
    const std::size_t template_ = name.find('<');
    // The search for "::" starts at the first '<', so namespaces inside template arguments are
    // left alone: "game::Pool<engine::Item>" becomes "Pool<engine::Item>".
    const std::size_t colons = name.rfind("::", template_);
    return colons == std::string::npos ? name : name.substr(colons + 2);
}
} // namespace

Engine::Engine(EngineSettings settings) : _settings(std::move(settings)), _previous(currentEngine)
{
    // Set before the scene manager is made, so that code run by its constructor already finds this
    // engine as the current one.
    currentEngine = this;
    _time.fixedDeltaTime = _settings.fixedDeltaTime;
    _random.seed(_settings.randomSeed);
    _scenes = std::make_unique<SceneManager>(*this);
}

Engine::~Engine()
{
    Engine* outer = currentEngine;
    // Shutdown callbacks and destructors may ask for the current engine, so this one has to be
    // current until its last part is gone.
    currentEngine = this;
    _shuttingDown = true;
    // Modules hear of the shutdown while the scenes are still loaded; only then are the objects
    // unloaded and the routines stopped.
    for (EngineModule* m : _moduleOrder)
        m->OnShutdown();
    _scenes->UnloadAll();
    _routines.StopEverything();
    _scenes.reset();
    // Modules go in reverse order of creation.
    _moduleOrder.clear();
    // Popped one by one because clearing a vector promises no order of destruction.
    while (!_modules.empty())
        _modules.pop_back();
    // Parts last, newest first (a part made inside another's constructor is used by it to the end), while this
    // engine is still the current one for their destructors.
    while (!_parts.empty())
        _parts.pop_back();
    // If B was made while A was current, destroying B makes A current again. An engine destroyed
    // while another is current leaves that other one in place.
    currentEngine = outer == this ? _previous : outer;
}

Engine& Engine::Current()
{
    if (!currentEngine)
        throw std::logic_error("no engine is running");
    return *currentEngine;
}

Engine* Engine::CurrentOrNull()
{
    return currentEngine;
}

void Engine::AddModuleInstance(std::type_index type, std::unique_ptr<EngineModule> module)
{
    if (FindModuleByType(type))
    {
        std::string message = std::string("Engine module registered twice: ") + type.name();
        Log::Error(message);
        throw std::logic_error(message);
    }
    _moduleOrder.push_back(module.get());
    // The stable sort keeps modules of equal Order in the order they were registered.
    std::stable_sort(_moduleOrder.begin(), _moduleOrder.end(),
                     [](EngineModule* a, EngineModule* b) { return a->Order() < b->Order(); });
    _modules.emplace_back(type, std::move(module));
}

EngineModule* Engine::FindModuleByType(std::type_index type) const
{
    for (const auto& [t, m] : _modules)
        if (t == type)
            return m.get();
    return nullptr;
}

void Engine::ThrowMissingModule(const char* type)
{
    std::string message = std::string("Engine module not present: ") + type;
    Log::Error(message);
    throw std::logic_error(message);
}

void Engine::RunModules(FramePhase phase)
{
    // Indexed, since a module registered during a phase call may reallocate the vector.
    for (std::size_t i = 0; i < _moduleOrder.size(); ++i)
        _moduleOrder[i]->OnPhase(phase);
}

void Engine::Frame(float unscaledDeltaTime)
{
    const CurrentEngineScope scope(this);

    if (unscaledDeltaTime < 0.0f)
        unscaledDeltaTime = 0.0f;
    // Only scaled time is clamped. With a maximum of 0.1 and a time scale of 0.5, a 2 second hitch
    // gives a deltaTime of 0.05, while unscaled time moves on by the full 2 seconds.
    const float clamped = std::min(unscaledDeltaTime, _time.maximumDeltaTime);
    _time.frameCount += 1;
    _time.unscaledDeltaTime = unscaledDeltaTime;
    _time.deltaTime = clamped * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += unscaledDeltaTime;

    RunModules(FramePhase::FrameBegin);
    _scenes->Tick();

    // Fixed steps catch up with scaled time.
    while (_time.fixedTime + _time.fixedDeltaTime <= _time.time + 1e-9)
    {
        // With a step of 0.02, a first frame of 0.05 runs two steps and leaves 0.01 for the next
        // frame; the small tolerance above admits a step due exactly now despite rounding. The
        // step must be greater than zero, or the loop would not end.
        _time.fixedTime += _time.fixedDeltaTime;
        _time.inFixedStep = true;
        RunPendingStarts();
        RunPhase(2);
        RunModules(FramePhase::FixedStep);
        _time.inFixedStep = false;
    }

    // Needed again here: a frame may have no fixed step, and the steps themselves may have enabled
    // new components.
    RunPendingStarts();
    RunPhase(0);
    RunModules(FramePhase::Update);
    _routines.Tick(false);
    RunPhase(1);
    RunModules(FramePhase::LateUpdate);
    RunModules(FramePhase::Animation);
    RunPhase(3);
    RunModules(FramePhase::AfterAnimation);
    _routines.Tick(true);
    // Objects queued so far in the frame are gone before the EndOfFrame and Render modules run;
    // anything queued by those waits for the next flush.
    FlushDestroyed();
    // Runs after the flush to count the holes it made, and outside any phase walk, because closing
    // up moves entries to other slots.
    CompactPhases();
    RunModules(FramePhase::EndOfFrame);
    RunModules(FramePhase::Render);
}

void Engine::RunPhase(int phase)
{
    auto& list = _phases[phase];
    // Entries added meanwhile wait for the next frame; entries removed meanwhile read as null.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i)
    {
        // A copy, because the call below may enable components and reallocate the list.
        const PhaseEntry entry = list[i];
        // A component whose Start has not run yet is passed over, so one enabled during Update
        // gets no LateUpdate until its Start. Emptied entries have to stop here as well, since the
        // pointer is used next without a check.
        if (!entry.started)
            continue;
        Component* c = entry.component;
        GuardComponentCall(*c, kPhaseNames[phase],
                           [c, phase]
                           {
                               switch (phase)
                               {
                               case 0: c->Update(); break;
                               case 1: c->LateUpdate(); break;
                               case 2: c->FixedUpdate(); break;
                               case 3: c->AfterAnimationUpdate(); break;
                               }
                           });
    }
}

void Engine::LogComponentException(Component& component, const char* phase, const char* what)
{
    // Gives, for example, "Exception in Update of Door on 'Room/Door': text"; a null `what` leaves
    // out the last part.
    std::string message = std::string("Exception in ") + phase + " of " + TypeNameOf(component) + " on '" +
                          PathOf(component.GetGameObject()) + "'";
    if (what)
        message += std::string(": ") + what;
    Log::Exception(message, ExceptionTrace(component, phase), &component);
}

std::string Engine::ExceptionTrace(const Component& component, std::string_view phase)
{
    std::string trace = TypeNameOf(component);
    trace += '.';
    trace += phase;
    trace += " on '";
    trace += PathOf(component.GetGameObject());
    trace += '\'';
    return trace;
}

void Engine::CompactPhase(int phase)
{
    auto& list = _phases[phase];
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Component* c = list[i].component)
        {
            // Entries only move towards the front, so nothing unread is overwritten. In [A, hole,
            // C], C moves from slot 2 to 1 and its stored index must follow, or a later removal
            // would empty the wrong slot.
            c->_phaseIndex[phase] = static_cast<int>(out);
            list[out++] = list[i];
        }
    list.resize(out);
    _phaseHoles[phase] = 0;
}

void Engine::RemovePhase(Component& component, int phase)
{
    int& index = component._phaseIndex[phase];
    // Not on the list, so a repeated removal does nothing and the holes are not counted twice;
    // destruction relies on this.
    if (index < 0)
        return;
    // The hole is closed at a flush: compacting on every removal made tearing down a scene quadratic.
    _phases[phase][static_cast<std::size_t>(index)] = PhaseEntry{};
    index = -1;
    ++_phaseHoles[phase];
}

void Engine::CompactPhases()
{
    // Closed up once holes make a quarter of the list: a component that leaves and comes back every frame would
    // otherwise have every later entry of the list rewritten every frame.
    for (int phase = 0; phase < kPhaseCount; ++phase)
        if (_phaseHoles[phase] * 4 > _phases[phase].size())
            CompactPhase(phase);
}

void Engine::OnComponentEnabled(Component& component)
{
    // The override bits all start set, so a new component joins all four lists and leaves those
    // whose base version it turns out to run.
    for (int phase = 0; phase < kPhaseCount; ++phase)
        if ((component._phaseOverrides & (1u << phase)) && component._phaseIndex[phase] < 0)
        {
            component._phaseIndex[phase] = static_cast<int>(_phases[phase].size());
            // Carrying `_started` over lets a component that is enabled again be stepped without a
            // second Start.
            _phases[phase].push_back(PhaseEntry{&component, component._started});
        }
    if (!component._started && !component._startQueued)
    {
        component._startQueued = true;
        component._startIndex = static_cast<int>(_pendingStart.size());
        _pendingStart.push_back(&component);
    }
}

void Engine::OnComponentDisabled(Component& component)
{
    for (int phase = 0; phase < kPhaseCount; ++phase)
        RemovePhase(component, phase);
    if (component._startQueued)
    {
        component._startQueued = false;
        // Emptied rather than erased: other waiting components hold their slot numbers, and
        // RunPendingStarts may be walking this list.
        _pendingStart[static_cast<std::size_t>(component._startIndex)] = nullptr;
        component._startIndex = -1;
    }
}

void Engine::RunPendingStarts()
{
    // Components enabled by a Start join the end of the list and start in this same call; a Start that
    // disables a later component empties its entry.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i)
    {
        Component* c = _pendingStart[i];
        if (!c)
            continue;
        // Taken off the queue before the call, so an exception that leaves Start cannot make it
        // run a second time.
        _pendingStart[i] = nullptr;
        c->_startQueued = false;
        c->_startIndex = -1;
        if (c->_started || !c->_notifiedEnabled)
            continue;
        // Also set before the call: a Start that disables and enables its own component must not
        // queue it again.
        c->_started = true;
        for (int phase = 0; phase < kPhaseCount; ++phase)
            if (c->_phaseIndex[phase] >= 0)
                _phases[phase][static_cast<std::size_t>(c->_phaseIndex[phase])].started = true;
        GuardComponentCall(*c, "Start", [c] { c->Start(); });
    }
    _pendingStart.clear();
}

void Engine::QueueDestroy(Object& object)
{
    // The handle is kept, not the address, so an object destroyed by another route, or queued
    // twice, is recognised at the flush by its null pointer.
    _destroyQueue.push_back(object.Handle());
}

void Engine::FlushDestroyed()
{
    while (!_destroyQueue.empty())
    {
        std::vector<std::shared_ptr<ObjectHandle>> batch;
        // OnDestroy may queue more objects. They go to the emptied queue, not the batch being
        // walked, and the outer loop goes on until none are left.
        batch.swap(_destroyQueue);
        for (const auto& handle : batch)
        {
            Object* object = handle->object;
            if (!object)
                continue; // destroyed already
            if (auto* go = dynamic_cast<GameObject*>(object))
                DestroyImmediate(*go);
            else if (auto* c = dynamic_cast<Component*>(object))
                DestroyComponentImmediate(*c);
        }
    }
}

void Engine::DestroyImmediate(GameObject& object)
{
    if (object._destroyed)
        return;
    // Set before the refresh and before any callback, so that a nested call to destroy this object
    // returns at once.
    object._destroyed = true;
    object.RefreshActive(); // OnDisable through the whole tree, routines stopped

    std::vector<GameObject*> tree;
    object.GetTransform().CollectTree(tree);
    for (GameObject* go : tree)
    {
        go->_destroyed = true;
        for (std::size_t i = 0; i < go->_components.size(); ++i)
        {
            Component& c = *go->_components[i];
            if (c._destroyed)
                continue;
            c._destroyed = true;
            go->MarkComponentDestroyed(i);
            // The refresh above has already dealt with the components that were enabled; this
            // clears list slots still held, without a second OnDisable.
            OnComponentDisabled(c);
            _routines.StopAll(c);
            // OnDestroy is paired with Awake: a component whose object was never active gets
            // neither.
            if (c._awoken)
                c.OnDestroy();
        }
    }
    // A second pass, so that handles stay in place until every OnDestroy in the tree has run.
    for (GameObject* go : tree)
    {
        for (auto& c : go->_components)
            c->ReleaseHandle();
        go->ReleaseHandle();
    }
    // A tree destroyed while a build runs (a content load that failed half-way) leaves the build's list.
    if (!_built.empty())
        std::erase_if(_built, [&](GameObject* go) { return go->_destroyed; });
    // Done while the root is still alive, so that its parent is not left pointing at a deleted
    // child.
    object.GetTransform().DetachFromParent();
    Scene* scene = object.GetScene();
    // Children first, so that nothing outlives its parent.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it)
        if (scene)
            scene->Release(**it).reset();
}

void Engine::DestroyComponentImmediate(Component& component)
{
    if (component._destroyed)
        return;
    GameObject& go = component.GetGameObject();
    // The object's position in the hierarchy depends on its Transform, so it can go only together
    // with the object.
    if (&component == &go.GetTransform())
    {
        Log::Error("Can't destroy Transform component of '" + go.Name() +
                       "'. If you want to destroy the game object, please call 'Destroy' on the game object instead.",
                   &go);
        return;
    }
    if (component._notifiedEnabled)
    {
        // Cleared before the callback, so that an OnDisable which also calls SetEnabled(false)
        // does not trigger itself again.
        component._notifiedEnabled = false;
        OnComponentDisabled(component);
        component.OnDisable();
    }
    component._destroyed = true;
    go.MarkComponentDestroyed(component);
    // Repeated because OnDisable may have put the component back on the lists; with nothing to
    // remove it has no effect.
    OnComponentDisabled(component);
    _routines.StopAll(component);
    if (component._awoken)
        component.OnDestroy();
    component.ReleaseHandle();
    go.RemoveComponentEntry(component);
}

void Engine::BeginBuild()
{
    ++_buildDepth;
}

void Engine::NoteBuilt(GameObject& object)
{
    _built.push_back(&object);
}

void Engine::EndBuild()
{
    // Builds nest, and only the outermost end activates anything, so no Awake runs on a half-built
    // tree.
    if (--_buildDepth > 0)
        return;
    std::vector<GameObject*> built;
    // Swapped out first, so that a build begun from an Awake below collects its objects in a fresh
    // list.
    built.swap(_built);
    std::unordered_set<GameObject*> inBuild(built.begin(), built.end());
    // Cleared for the whole build before any activation, since an Awake may call SetEnabled on
    // another new object, which is ignored while that object is constructing.
    for (GameObject* go : built)
        go->_constructing = false;
    for (GameObject* go : built)
    {
        if (go->_destroyed)
            continue;
        Transform* parent = go->GetTransform().Parent();
        // Only the tops of the new trees are refreshed, and the refresh passes down from there. If
        // Root and its Child are built under an existing parent, only Root is refreshed here.
        if (!parent || !inBuild.count(&parent->GetGameObject()))
            go->RefreshActive();
    }
}

void Engine::NotifyAllComponents(const std::function<void(Component&)>& action)
{
    // Collected as references before any call, because a callback may create or destroy objects
    // and change the lists being read; targets gone by their turn are skipped.
    std::vector<Ref<Component>> targets;
    for (Scene* scene : {_scenes->ActiveScene(), &_scenes->PersistentScene()})
    {
        if (!scene)
            continue;
        for (const auto& go : scene->AllGameObjects())
            for (const auto& c : go->Components())
                if (c->IsActiveAndEnabled())
                    targets.emplace_back(c.get());
    }
    for (auto& t : targets)
        if (Component* c = t.Get())
            action(*c);
}

void Engine::NotifyQuit()
{
    if (_quitting)
        return;
    const CurrentEngineScope scope(this);
    // Set before the callbacks, so that asking again from OnApplicationQuit returns at once and
    // components hear it only once.
    _quitting = true;
    _quitRequested = true;
    NotifyAllComponents([](Component& c) { c.OnApplicationQuit(); });
    Quitting.Raise();
}

void Engine::NotifyPause(bool paused)
{
    NotifyAllComponents([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::NotifyFocus(bool focused)
{
    NotifyAllComponents([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::AddLogSink(ILogSink& sink)
{
    // Only the address is kept: a sink must be removed before it is destroyed, and must not add or
    // remove sinks while it is being written to.
    _logSinks.push_back(&sink);
}

void Engine::RemoveLogSink(ILogSink& sink)
{
    std::erase(_logSinks, &sink);
}

void Engine::WriteLog(LogLevel level, std::string_view message, const Object* context)
{
    // The console is a fallback, made on first need; once a sink is registered, nothing more goes
    // to it from here.
    if (_logSinks.empty())
    {
        if (!_consoleSink)
            _consoleSink = std::make_unique<ConsoleLogSink>();
        _consoleSink->Write(level, message, context);
        return;
    }
    for (ILogSink* sink : _logSinks)
        sink->Write(level, message, context);
}

void Engine::WriteException(std::string_view message, std::string_view trace, const Object* context)
{
    if (_logSinks.empty())
    {
        // The fallback drops the trace and writes the message as an ordinary error.
        WriteLog(LogLevel::Error, message, context);
        return;
    }
    for (ILogSink* sink : _logSinks)
        sink->WriteException(message, trace, context);
}

} // namespace engine
