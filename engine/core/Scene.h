#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Engine;
class GameObject;
class Transform;

// A loaded scene: it owns its game objects.
class Scene
{
public:
    Scene(Engine& engine, std::string name, int buildIndex = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The engine the scene belongs to.
    Engine& GetEngine() const { return _engine; }
    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }

    // Creates a root object in this scene; its components wake when they are added (or, while the scene
    // is being built, when the build ends).
    GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    const std::vector<GameObject*>& RootGameObjects() const { return _roots; }
    const std::vector<std::unique_ptr<GameObject>>& AllGameObjects() const { return _objects; }
    int RootCount() const { return static_cast<int>(_roots.size()); }

    // Finds a root object by name, or null.
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class SceneManager;
    friend class Object;
    friend class Engine;
    friend class GameObject;
    friend class Transform;

    void Adopt(std::unique_ptr<GameObject> object, bool asRoot);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    // While the scene is torn down, released objects leave holes and roots stay listed, so that destroying
    // every object is linear; the end closes the holes.
    void BeginTeardown() { _tearingDown = true; }
    void EndTeardown();

    Engine& _engine;
    std::string _name;
    int _buildIndex;
    bool _loaded = false;
    bool _tearingDown = false;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
};

} // namespace engine
