#include "engine/core/Scene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine
{

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : _engine(engine), _name(std::move(name)), _buildIndex(buildIndex)
{
}

Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string name, Transform* parent)
{
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *object;
    Adopt(std::move(object), parent == nullptr);
    if (parent)
    {
        ref._transform->_parent = parent;
        parent->_children.push_back(ref._transform);
    }
    Engine& engine = _engine;
    if (engine.IsBuilding())
    {
        ref._constructing = true;
        engine.NoteBuilt(ref);
    }
    else
        ref.RefreshActive();
    return ref;
}

GameObject* Scene::FindRoot(std::string_view name) const
{
    for (GameObject* root : _roots)
        if (root->Name() == name && !root->IsDestroyed())
            return root;
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> object, bool asRoot)
{
    object->_scene = this;
    if (asRoot)
        _roots.push_back(object.get());
    _objects.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object)
{
    auto it = std::find_if(_objects.begin(), _objects.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == _objects.end())
        return nullptr;
    auto owned = std::move(*it);
    _objects.erase(it);
    owned->_scene = nullptr;
    return owned;
}

void Scene::AddRoot(GameObject& object)
{
    if (std::find(_roots.begin(), _roots.end(), &object) == _roots.end())
        _roots.push_back(&object);
}

void Scene::RemoveRoot(GameObject& object)
{
    std::erase(_roots, &object);
}

} // namespace engine
