#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Scene;
class GameObject;
class Engine;

using SceneFactory = std::function<void(Scene&)>;

// Loads one scene at a time, asynchronously in frames. A load tears the old scene down and reports it
// unloaded before the new scene's objects are created; then it reports the load and completes the handle.
class SceneManager
{
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Registers a scene by name; the factory fills it with objects.
    void RegisterScene(std::string name, SceneFactory factory);
    bool HasScene(std::string_view name) const;
    std::vector<std::string> SceneNames() const;

    // Loads at once (the first scene of a run). Throws when the scene is unknown.
    void LoadScene(std::string_view name);
    // Starts a load in single mode; the returned handle completes a few frames later. Null, after an error
    // log, when the scene is unknown.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    bool IsLoading() const { return static_cast<bool>(_pending); }

    Scene* ActiveScene() const { return _active.get(); }
    std::string ActiveSceneName() const;
    Scene& PersistentScene() { return *_persistent; }

    // Frames a load spends before it activates (progress goes up in steps meanwhile).
    void SetLoadFrames(int frames) { _loadFrames = frames < 1 ? 1 : frames; }

    Event<Scene&> SceneLoaded;
    Event<Scene&> SceneUnloaded;

    // Called by the engine once a frame.
    void Tick();
    // Destroys every scene, the persistent one included (engine shutdown).
    void UnloadAll();

    template <class T> T* FindObjectOfType(bool includeInactive = false) const;

private:
    void Activate(const std::string& name);
    void UnloadActive();

    struct PendingLoad
    {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        int framesLeft = 0;
        int framesTotal = 0;
    };

    Engine& _engine;
    std::map<std::string, SceneFactory, std::less<>> _factories;
    std::vector<std::string> _order;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<PendingLoad> _pending;
    int _loadFrames = 3;
};

} // namespace engine

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine
{
template <class T> T* SceneManager::FindObjectOfType(bool includeInactive) const
{
    for (const Scene* scene : {_active.get(), _persistent.get()})
    {
        if (!scene)
            continue;
        for (const auto& object : scene->AllGameObjects())
        {
            if (object->IsDestroyed() || (!includeInactive && !object->ActiveInHierarchy()))
                continue;
            if (T* found = object->GetComponent<T>())
                return found;
        }
    }
    return nullptr;
}
} // namespace engine
