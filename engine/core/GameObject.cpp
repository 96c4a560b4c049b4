/*
 * Keeps a game object's components and a parallel list of their type ids, and carries active-state
 * changes down the transform tree. Lookups scan the ids, so each id must sit at its component's
 * index. SetActive leads to RefreshActive, which settles this object's state, syncs its components
 * and then recurses into the children, which read the parent's fresh result.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine
{

GameObject::GameObject(std::string name) : Object(std::move(name))
{
    auto transform = std::make_unique<Transform>();
    // The raw pointer is taken before the move below empties the unique_ptr.
    _transform = transform.get();
    transform->_gameObject = this;
    transform->SetName(Name());
    _components.push_back(std::move(transform));
    _componentTypes.push_back(TypeIdOf<Transform>());
}

GameObject::~GameObject() = default;

Engine& GameObject::GetEngine() const
{
    // Needs _scene to be set; it starts out null.
    return _scene->GetEngine();
}

void GameObject::MarkComponentDestroyed(std::size_t index)
{
    // The slot stays, so other indices hold: destroying index 1 of 3 leaves the third component at
    // 2, and lookups skip kNoType.
    _componentTypes[index] = kNoType;
    _lastLookupType = kNoType;
    _lastLookupHit = nullptr;
}

void GameObject::MarkComponentDestroyed(const Component& component)
{
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (_components[i].get() == &component)
            MarkComponentDestroyed(i);
}

void GameObject::RemoveComponentEntry(const Component& component)
{
    _lastLookupType = kNoType;
    _lastLookupHit = nullptr;
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (_components[i].get() == &component)
        {
            _components.erase(_components.begin() + static_cast<std::ptrdiff_t>(i));
            _componentTypes.erase(_componentTypes.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

Component& GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component& ref = *component;
    component->_gameObject = this;
    if (component->Name().empty())
        component->SetName(Name());
    // typeid on the reference yields the concrete type, not Component. The cached lookup survives,
    // since an appended component cannot precede an earlier hit.
    _componentTypes.push_back(TypeIdOf(typeid(ref)));
    _components.push_back(std::move(component));
    if (!_constructing)
        ref.SyncState();
    return ref;
}

void GameObject::SetLayer(int layer)
{
    if (_layer == layer)
        return;
    _layer = layer;
    _transform->MarkLayerChanged();
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    if (!_constructing)
        RefreshActive();
}

void GameObject::RefreshActive()
{
    const Transform* parent = _transform->Parent();
    // A child with _activeSelf true under an inactive parent still gets false.
    const bool now = _activeSelf && !_destroyed && (!parent || parent->GetGameObject()._activeInHierarchy);
    if (now != _activeInHierarchy)
    {
        _activeInHierarchy = now;
        if (!now)
            for (std::size_t i = 0; i < _components.size(); ++i)
                GetEngine().Routines().StopAll(*_components[i]);
    }
    // Runs even when the flag did not change, so components are synced on every refresh.
    SyncComponents();
    // Children are re-read by index: a callback may have re-parented or destroyed some.
    for (std::size_t i = 0; i < _transform->_children.size(); ++i)
        _transform->_children[i]->GetGameObject().RefreshActive();
}

void GameObject::SyncComponents()
{
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->SyncState();
}

bool GameObject::SendMessage(std::string_view name, const MessageArgs& args)
{
    bool handled = false;
    // A receiver may destroy this object at once; then nothing more is sent.
    const Ref<GameObject> self(this);
    for (std::size_t i = 0; i < _components.size(); ++i)
    {
        Component& c = *_components[i];
        if (c._destroyed || !c._notifiedEnabled)
            continue;
        // OnMessage stands left of the ||, so later components still get the message after one has
        // handled it.
        handled = c.OnMessage(name, args) || handled;
        if (!self)
            break;
    }
    return handled;
}

} // namespace engine
