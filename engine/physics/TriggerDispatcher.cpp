#include "engine/physics/TriggerDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace engine
{

namespace
{
std::uint64_t PairKey(std::uint32_t idA, std::uint32_t idB)
{
    const std::uint32_t low = std::min(idA, idB);
    const std::uint32_t high = std::max(idA, idB);
    return (static_cast<std::uint64_t>(low) << 32) | high;
}

bool Overlapping(const btPersistentManifold& manifold)
{
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() <= 0.0f)
            return true;
    return false;
}
} // namespace

TriggerDispatcher::TriggerDispatcher(Engine& engine, btCollisionDispatcher& dispatcher)
    : _engine(engine), _dispatcher(dispatcher)
{
    _active.reserve(1024);
    _current.reserve(1024);
    _enters.reserve(256);
    _exits.reserve(256);
    _removed.reserve(64);
}

TriggerDispatcher::Pair* TriggerDispatcher::Find(std::uint64_t key)
{
    auto it =
        std::lower_bound(_active.begin(), _active.end(), key, [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != _active.end() && it->key == key ? &*it : nullptr;
}

void TriggerDispatcher::Update()
{
    _current.clear();
    const int manifolds = _dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i)
    {
        const btPersistentManifold* manifold = _dispatcher.getManifoldByIndexInternal(i);
        auto* a = static_cast<Collider*>(manifold->getBody0()->getUserPointer());
        auto* b = static_cast<Collider*>(manifold->getBody1()->getUserPointer());
        if (!a || !b || !(a->_isTrigger || b->_isTrigger) || !Overlapping(*manifold))
            continue;
        // The trigger goes first; between two triggers, the one that joined the world first.
        if (!a->_isTrigger || (b->_isTrigger && b->_id < a->_id))
            std::swap(a, b);
        _current.push_back(Pair{PairKey(a->_id, b->_id), a, b, false});
    }
    std::sort(_current.begin(), _current.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    _current.erase(
        std::unique(_current.begin(), _current.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
        _current.end());

    // Both lists are sorted: one merge finds the pairs that ended and the ones that began.
    _exits.clear();
    _enters.clear();
    std::size_t i = 0, j = 0;
    while (i < _active.size() || j < _current.size())
    {
        if (j == _current.size() || (i < _active.size() && _active[i].key < _current[j].key))
        {
            Pair& ended = _active[i++];
            --ended.first->_pairCount;
            --ended.second->_pairCount;
            if (ended.entered)
                _exits.push_back(Exit{Ref<Collider>(ended.first), Ref<Collider>(ended.second)});
        }
        else if (i == _active.size() || _current[j].key < _active[i].key)
        {
            Pair& began = _current[j++];
            ++began.first->_pairCount;
            ++began.second->_pairCount;
            _enters.push_back(began.key);
        }
        else
        {
            _current[j].entered = _active[i].entered;
            ++i;
            ++j;
        }
    }
    _active.swap(_current);

    for (std::size_t k = 0; k < _exits.size(); ++k)
    {
        const Exit exit = _exits[k];
        DeliverExit(exit);
    }
    _exits.clear();
    for (std::size_t k = 0; k < _enters.size(); ++k)
    {
        // A handler may have taken one of the two out of the world meanwhile: then the pair is gone.
        Pair* pair = Find(_enters[k]);
        if (!pair)
            continue;
        pair->entered = true;
        DeliverEnter(pair->key, *pair->first, *pair->second);
    }
    _enters.clear();
}

void TriggerDispatcher::RemoveCollider(Collider& collider)
{
    if (collider._pairCount == 0)
        return;
    const std::size_t start = _removed.size();
    for (const Pair& p : _active)
        if (p.first == &collider || p.second == &collider)
        {
            Collider* other = p.first == &collider ? p.second : p.first;
            --other->_pairCount;
            if (p.entered)
                _removed.push_back(Exit{Ref<Collider>(p.first), Ref<Collider>(p.second)});
        }
    collider._pairCount = 0;
    std::erase_if(_active, [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
    // Nested removals (a handler switching another collider off) push above `start` and pop their own.
    for (std::size_t k = start; k < _removed.size(); ++k)
    {
        const Exit exit = _removed[k];
        DeliverExit(exit);
    }
    _removed.resize(start);
}

void TriggerDispatcher::DeliverEnter(std::uint64_t key, Collider& first, Collider& second)
{
    Notify(first.GetGameObject(), second, true);
    if (!Find(key))
        return; // the first side's handlers ended the pair, and its exit went out already
    Notify(second.GetGameObject(), first, true);
}

void TriggerDispatcher::DeliverExit(const Exit& exit)
{
    if (!exit.first || !exit.second)
        return;
    Notify(exit.first->GetGameObject(), *exit.second, false);
    if (!exit.first || !exit.second)
        return;
    Notify(exit.second->GetGameObject(), *exit.first, false);
}

void TriggerDispatcher::Notify(GameObject& object, Collider& other, bool enter) const
{
    if (_silent || !object.ActiveInHierarchy() || object.IsDestroyed())
        return;
    // Objects of a scene being torn down hear nothing (the scene manager no longer names it active).
    SceneManager& scenes = _engine.Scenes();
    const Scene* scene = object.GetScene();
    if (scene != scenes.ActiveScene() && scene != &scenes.PersistentScene())
        return;
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i)
    {
        Component* component = components[i].get();
        if (!component->IsActiveAndEnabled())
            continue;
        if (enter)
            component->OnTriggerEnter(other);
        else
            component->OnTriggerExit(other);
        if (!object.ActiveInHierarchy())
            return;
    }
}

} // namespace engine
