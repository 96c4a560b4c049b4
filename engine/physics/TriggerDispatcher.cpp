#include "engine/physics/TriggerDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeOverlap.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace engine
{

// Hears the broadphase drop pairs: a dropped pair that overlapped ends unless the same step finds it again (a
// collider taken out and put back for a new shape or layer keeps its pairs that way).
struct TriggerDispatcher::PairWatcher final : btOverlappingPairCallback
{
    explicit PairWatcher(TriggerDispatcher& owner) : triggers(owner) {}

    btBroadphasePair* addOverlappingPair(btBroadphaseProxy*, btBroadphaseProxy*) override { return nullptr; }
    void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher*) override
    {
        Collider* a = ColliderOf(proxy0);
        Collider* b = ColliderOf(proxy1);
        if (a && b)
            triggers.NoteLost(*a, *b);
        return nullptr;
    }
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher*) override
    {
        Collider* collider = ColliderOf(proxy);
        if (collider && collider->_world)
            triggers.NoteLostAll(*collider);
    }

    static Collider* ColliderOf(btBroadphaseProxy* proxy)
    {
        return static_cast<Collider*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    }

    TriggerDispatcher& triggers;
};

TriggerDispatcher::TriggerDispatcher(Engine& engine, btCollisionDispatcher& dispatcher, btOverlappingPairCache& pairs)
    : _engine(engine), _dispatcher(dispatcher), _pairCache(pairs), _watcher(std::make_unique<PairWatcher>(*this)),
      _pairs(1024)
{
    _changes.reserve(1024);
    _applying.reserve(1024);
    _enters.reserve(256);
    _exits.reserve(256);
    _removed.reserve(64);
    _dispatcher.setNearCallback(&TriggerDispatcher::NearCallback);
    _pairCache.setInternalGhostPairCallback(_watcher.get());
}

TriggerDispatcher::~TriggerDispatcher()
{
    _pairCache.setInternalGhostPairCallback(nullptr);
    _dispatcher.setNearCallback(&btCollisionDispatcher::defaultNearCallback);
}

void TriggerDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info)
{
    auto* objectA = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* objectB = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    auto* a = static_cast<Collider*>(objectA->getUserPointer());
    auto* b = static_cast<Collider*>(objectB->getUserPointer());
    if (a && b && (a->_isTrigger || b->_isTrigger) && a->_world)
    {
        // As Bullet does for contacts: a pair of two sleepers stays as it was.
        if (objectA->isActive() || objectB->isActive())
            a->_world->_triggers->Look(pair, *a, *b, dispatcher, info);
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

void TriggerDispatcher::Look(btBroadphasePair& pair, Collider& a, Collider& b, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info)
{
    const bool overlapping =
        ShapeOverlap::Test(*static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                           *static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject), dispatcher, info);
    // The broadphase pair remembers the last answer (a new pair starts as apart), so that only answers that
    // changed are noted.
    const bool wasOverlapping = pair.m_internalInfo1 != nullptr;
    if (overlapping == wasOverlapping)
        return;
    pair.m_internalInfo1 = overlapping ? this : nullptr;
    // The trigger goes first; between two triggers, the one that joined the world first.
    Collider* first = &a;
    Collider* second = &b;
    if (!first->_isTrigger || (second->_isTrigger && second->_id < first->_id))
        std::swap(first, second);
    Note(TriggerPairTable::Key(a._id, b._id), overlapping ? Seen::Overlapping : Seen::Apart, first, second);
}

void TriggerDispatcher::NoteLost(Collider& a, Collider& b)
{
    // Only pairs of the table matter; a collider leaving the world ends its pairs itself (RemoveCollider).
    if (a._pairCount > 0 && b._pairCount > 0 && a._world && b._world)
        Note(TriggerPairTable::Key(a._id, b._id), Seen::Lost, nullptr, nullptr);
}

void TriggerDispatcher::NoteLostAll(Collider& collider)
{
    for (const TriggerPairTable::Pair* pair = _pairs.FirstOf(collider); pair; pair = _pairs.NextOf(*pair, collider))
        Note(pair->key, Seen::Lost, nullptr, nullptr);
}

void TriggerDispatcher::Note(std::uint64_t key, Seen seen, Collider* first, Collider* second)
{
    _changes.push_back(Change{key, _order++, seen, first, second});
}

void TriggerDispatcher::Update()
{
    // Handlers below may note changes for the next step.
    _applying.swap(_changes);
    _changes.clear();
    _order = 0;
    std::sort(_applying.begin(), _applying.end(),
              [](const Change& x, const Change& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });

    // In key order: the pairs that ended and the ones that began; the last word on each pair stands.
    _exits.clear();
    _enters.clear();
    for (std::size_t i = 0; i < _applying.size(); ++i)
    {
        const Change& change = _applying[i];
        if (i + 1 < _applying.size() && _applying[i + 1].key == change.key)
            continue;
        TriggerPairTable::Pair* pair = _pairs.Find(change.key);
        if (change.seen == Seen::Overlapping)
        {
            if (pair)
                continue;
            _pairs.Add(change.key, *change.first, *change.second);
            ++change.first->_pairCount;
            ++change.second->_pairCount;
            _enters.push_back(change.key);
        }
        else if (pair)
        {
            --pair->first->_pairCount;
            --pair->second->_pairCount;
            if (pair->entered)
                _exits.push_back(Exit{pair->key, Ref<Collider>(pair->first), Ref<Collider>(pair->second)});
            _pairs.Remove(change.key);
        }
    }
    _applying.clear();

    for (std::size_t k = 0; k < _exits.size(); ++k)
    {
        const Exit exit = _exits[k];
        DeliverExit(exit);
    }
    _exits.clear();
    for (std::size_t k = 0; k < _enters.size(); ++k)
    {
        // A handler may have taken one of the two out of the world meanwhile: then the pair is gone.
        TriggerPairTable::Pair* pair = _pairs.Find(_enters[k]);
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
    while (TriggerPairTable::Pair* pair = _pairs.FirstOf(collider))
    {
        Collider* other = pair->first == &collider ? pair->second : pair->first;
        --other->_pairCount;
        if (pair->entered)
            _removed.push_back(Exit{pair->key, Ref<Collider>(pair->first), Ref<Collider>(pair->second)});
        _pairs.Remove(pair->key);
    }
    collider._pairCount = 0;
    std::sort(_removed.begin() + static_cast<std::ptrdiff_t>(start), _removed.end(),
              [](const Exit& x, const Exit& y) { return x.key < y.key; });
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
    if (!_pairs.Find(key))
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
