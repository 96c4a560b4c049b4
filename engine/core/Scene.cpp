/*
 * Owns a scene's game objects in creation order and keeps a separate list of the roots. Each
 * object remembers its slot in the owning list, so Release finds it without a search; Adopt and
 * Release keep slots and list in step. During a teardown both lists are left unshrunk, and
 * EndTeardown rebuilds them.
 */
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

// Defined here because destroying the owned objects needs the complete GameObject type, which the
// header only declares.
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
        // While the mark is set, SetParent does not refresh the active state either, so the
        // factory can arrange the tree first.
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
    object->_sceneSlot = _objects.size();
    if (asRoot)
        _roots.push_back(object.get());
    _objects.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object)
{
    const std::size_t slot = object._sceneSlot;
    // The slot is checked against the object itself, so an object of another scene gives null and
    // changes nothing.
    if (object._scene != this || slot >= _objects.size() || _objects[slot].get() != &object)
        return nullptr;
    auto owned = std::move(_objects[slot]);
    owned->_scene = nullptr;
    // The emptied slot stays, which keeps the other objects' slots right without renumbering.
    if (_tearingDown)
        return owned;
    _objects.erase(_objects.begin() + static_cast<std::ptrdiff_t>(slot));
    // Later objects move down by one: releasing slot 2 of 5 turns slots 3 and 4 into 2 and 3.
    for (std::size_t i = slot; i < _objects.size(); ++i)
        _objects[i]->_sceneSlot = i;
    return owned;
}

void Scene::EndTeardown()
{
    _tearingDown = false;
    std::erase(_objects, nullptr);
    // The root list still names destroyed objects: what is left (objects made or kept by callbacks) is
    // listed again, in creation order.
    _roots.clear();
    for (std::size_t i = 0; i < _objects.size(); ++i)
    {
        GameObject& object = *_objects[i];
        object._sceneSlot = i;
        if (!object.GetTransform().Parent())
            _roots.push_back(&object);
    }
}

void Scene::AddRoot(GameObject& object)
{
    if (std::find(_roots.begin(), _roots.end(), &object) == _roots.end())
        _roots.push_back(&object);
}

void Scene::RemoveRoot(GameObject& object)
{
    if (!_tearingDown)
        std::erase(_roots, &object);
}

} // namespace engine
