/*
 * Gives every object a fresh id and a shared handle slot, which is nulled when the object goes, so
 * whoever still holds the slot finds it empty. Destroy only queues the object with the current
 * engine, and does nothing without one. DontDestroyOnLoad moves a whole tree by handing each
 * object's ownership from one scene to the other.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <atomic>

namespace engine
{

namespace
{
// Ids are never reused in a process, so a Ref can't alias an object of another engine.
std::atomic<std::int64_t> nextInstanceId{1};
} // namespace

Object::Object() : Object(std::string{}) {}

Object::Object(std::string name)
    : _name(std::move(name)), _instanceId(nextInstanceId.fetch_add(1)), _handle(std::make_shared<ObjectHandle>())
{
    _handle->object = this;
}

Object::Object(const Object& other) : Object(other._name) {}

Object& Object::operator=(const Object& other)
{
    // Id and handle stay as they are, so existing Refs keep pointing at this object.
    _name = other._name;
    return *this;
}

Object::~Object()
{
    ReleaseHandle();
}

void Object::ReleaseHandle()
{
    // An owner may call this ahead of the destructor; the second call just writes null again.
    if (_handle)
        _handle->object = nullptr;
}

void Object::Destroy(Object* object)
{
    if (!object)
        return;
    if (Engine* engine = Engine::CurrentOrNull())
        engine->QueueDestroy(*object);
}

void Object::DontDestroyOnLoad(GameObject& object)
{
    Engine& engine = Engine::Current();
    GameObject& root = object.GetTransform().Root().GetGameObject();
    Scene* from = root.GetScene();
    Scene& persistent = engine.Scenes().PersistentScene();
    if (from == &persistent || !from)
        return;
    // Move the whole tree, keeping creation order.
    std::vector<GameObject*> tree;
    // Listed in full first, since the loop below takes the objects out of their scene one by one.
    root.GetTransform().CollectTree(tree);
    from->RemoveRoot(root);
    for (GameObject* go : tree)
    {
        auto owned = from->Release(*go);
        persistent.Adopt(std::move(owned), go == &root);
    }
}

} // namespace engine
