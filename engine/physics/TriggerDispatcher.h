#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/TriggerPairTable.h"

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionDispatcher;
class btOverlappingPairCache;
struct btBroadphasePair;
struct btDispatcherInfo;

namespace engine
{

class Collider;
class Engine;
class GameObject;

// Keeps the set of overlapping trigger pairs and turns its changes into OnTriggerEnter / OnTriggerExit on
// the components of both objects. Bullet's broadphase offers the candidate pairs; a trigger pair gets no contact
// manifold, only one overlap test of the two shapes in each step in which one of the two moved, and only the
// pairs whose answer changed (or that the broadphase dropped) are looked at again: pairs that stay as they were
// cost nothing.
//
// Events of a step: first the exits, then the enters, each in the order of the pairs' keys (the two colliders'
// registration ids, lower first).
class TriggerDispatcher
{
public:
    // `engine` is the physics world's: whose scenes may hear events. Takes over the dispatcher's near callback
    // and the pair cache's pair callback for as long as it lives.
    TriggerDispatcher(Engine& engine, btCollisionDispatcher& dispatcher, btOverlappingPairCache& pairs);
    ~TriggerDispatcher();
    TriggerDispatcher(const TriggerDispatcher&) = delete;
    TriggerDispatcher& operator=(const TriggerDispatcher&) = delete;

    // Applies the changes the step just simulated found and delivers exits, then enters.
    void Update();
    // A collider leaves the world: every pair it was in ends at once with an exit.
    void RemoveCollider(Collider& collider);
    // After shutdown nothing is delivered any more.
    void Silence() { _silent = true; }
    int PairCount() const { return _pairs.Count(); }

private:
    struct PairWatcher;
    enum class Seen : std::uint8_t
    {
        Lost,        // the broadphase dropped the pair: it ends unless found again in the same step
        Overlapping, // the shapes overlap
        Apart,       // the shapes no longer overlap
    };
    struct Change
    {
        std::uint64_t key;
        std::uint32_t order; // within the step, so that the last word on a pair wins
        Seen seen;
        Collider* first; // null for Lost
        Collider* second;
    };
    struct Exit
    {
        std::uint64_t key;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    // The dispatcher's near callback: trigger pairs are tested here, every other pair goes to Bullet.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    void Look(btBroadphasePair& pair, Collider& a, Collider& b, btCollisionDispatcher& dispatcher,
              const btDispatcherInfo& info);
    void NoteLost(Collider& a, Collider& b);
    void NoteLostAll(Collider& collider);
    void Note(std::uint64_t key, Seen seen, Collider* first, Collider* second);

    void DeliverEnter(std::uint64_t key, Collider& first, Collider& second);
    void DeliverExit(const Exit& exit);
    void Notify(GameObject& object, Collider& other, bool enter) const;

    Engine& _engine;
    btCollisionDispatcher& _dispatcher;
    btOverlappingPairCache& _pairCache;
    std::unique_ptr<PairWatcher> _watcher;
    TriggerPairTable _pairs;
    std::vector<Change> _changes; // noted since the last Update
    std::vector<Change> _applying;
    std::uint32_t _order = 0;
    std::vector<std::uint64_t> _enters;
    std::vector<Exit> _exits;
    std::vector<Exit> _removed; // exits of removed colliders, used as a stack by nested removals
    bool _silent = false;
};

} // namespace engine
