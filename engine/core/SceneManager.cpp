/*
 * Keeps the registered scene factories, one active scene and one persistent scene that survives
 * loads. LoadScene switches at once; LoadSceneAsync records a request that Tick counts down and
 * then carries out. Both ways go through UnloadActive and then Activate, so the old scene is gone
 * before the new factory runs.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine
{

SceneManager::SceneManager(Engine& engine)
    : _engine(engine), _persistent(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1))
{
    _persistent->_loaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, SceneFactory factory)
{
    // Registering a name again replaces its factory but keeps its place, and so its build index.
    if (_factories.count(name) == 0)
        _order.push_back(name);
    _factories[std::move(name)] = std::move(factory);
}

bool SceneManager::HasScene(std::string_view name) const
{
    return _factories.find(name) != _factories.end();
}

std::vector<std::string> SceneManager::SceneNames() const
{
    return _order;
}

std::string SceneManager::ActiveSceneName() const
{
    return _active ? _active->Name() : std::string{};
}

void SceneManager::LoadScene(std::string_view name)
{
    // Checked before the unload, so an unknown name leaves the active scene as it was.
    if (!HasScene(name))
    {
        std::string message =
            "Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build settings";
        Log::Error(message);
        throw std::runtime_error(message);
    }
    UnloadActive();
    Activate(std::string(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name)
{
    if (!HasScene(name))
    {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // A newer request replaces one that has not activated yet; its handle never completes.
    _pending = std::make_unique<PendingLoad>(PendingLoad{std::string(name), operation, _loadFrames, _loadFrames});
    return operation;
}

void SceneManager::Tick()
{
    if (!_pending)
        return;
    PendingLoad& p = *_pending;
    if (p.framesLeft > 0)
    {
        --p.framesLeft;
        // With 3 frames the progress reads 0.3, 0.6 and 0.9; the fourth tick may activate.
        p.operation->_progress =
            0.9f * static_cast<float>(p.framesTotal - p.framesLeft) / static_cast<float>(p.framesTotal);
        return;
    }
    // The request waits here at 0.9 until activation is allowed.
    if (!p.operation->_allowSceneActivation)
        return;
    // Taken out before any callback runs, so a callback can request the next load without its
    // request being lost when this one completes.
    auto pending = std::move(_pending);
    UnloadActive();
    Activate(pending->name);
    pending->operation->_progress = 1.0f;
    pending->operation->_done = true;
    pending->operation->Completed.Raise(*pending->operation);
}

void SceneManager::UnloadActive()
{
    if (!_active)
        return;
    // From here ActiveScene() is null, also for the callbacks of the objects being destroyed.
    std::unique_ptr<Scene> old = std::move(_active);
    // Disable everything first (OnDisable), then destroy (OnDestroy); a callback may still look at others.
    std::vector<GameObject*> roots = old->_roots;
    // The roots were copied because callbacks may change the scene's own list during the loop.
    old->BeginTeardown();
    // A root moved to the persistent scene by a callback meanwhile is no longer this scene's to destroy.
    for (GameObject* root : roots)
        if (!root->IsDestroyed() && root->GetScene() == old.get())
            _engine.DestroyImmediate(*root);
    old->EndTeardown();
    old->_loaded = false;
    // Listeners still get a valid Scene, already marked as not loaded; it is destroyed right after
    // they return.
    SceneUnloaded.Raise(*old);
    old.reset();
}

void SceneManager::Activate(const std::string& name)
{
    auto it = std::find(_order.begin(), _order.end(), name);
    int index = it == _order.end() ? -1 : static_cast<int>(it - _order.begin());
    _active = std::make_unique<Scene>(_engine, name, index);
    // TimeSinceLevelLoad counts from here, so it reads zero while the factory runs.
    _engine.TimeState().levelLoadTime = _engine.TimeState().time;
    _engine.BeginBuild();
    try
    {
        _factories.find(name)->second(*_active);
    }
    catch (...)
    {
        // The build is closed on failure too, or later objects would still be treated as part of
        // it.
        _engine.EndBuild();
        throw;
    }
    _engine.EndBuild();
    _active->_loaded = true;
    SceneLoaded.Raise(*_active);
}

void SceneManager::UnloadAll()
{
    // Dropped first, so that no later Tick activates a scene after the shutdown.
    _pending.reset();
    UnloadActive();
    // The persistent scene goes last, so its objects are still there for callbacks of the active
    // scene. The Scene itself stays, and PersistentScene() remains valid.
    std::vector<GameObject*> roots = _persistent->_roots;
    _persistent->BeginTeardown();
    for (GameObject* root : roots)
        if (!root->IsDestroyed())
            _engine.DestroyImmediate(*root);
    _persistent->EndTeardown();
}

} // namespace engine
