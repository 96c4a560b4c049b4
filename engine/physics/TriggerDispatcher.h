#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

class btCollisionDispatcher;

namespace engine
{

class Collider;
class Engine;
class GameObject;

// Keeps the set of overlapping trigger pairs and turns its changes into OnTriggerEnter / OnTriggerExit on
// the components of both objects. A pair overlaps when the narrow phase found a contact at zero distance or
// deeper; pairs that stay as they were cost nothing.
class TriggerDispatcher
{
public:
    // `engine` is the physics world's: whose scenes may hear events.
    TriggerDispatcher(Engine& engine, btCollisionDispatcher& dispatcher);

    // Reads the contact manifolds of the step just simulated and delivers exits, then enters.
    void Update();
    // A collider leaves the world: every pair it was in ends at once with an exit.
    void RemoveCollider(Collider& collider);
    // After shutdown nothing is delivered any more.
    void Silence() { _silent = true; }
    int PairCount() const { return static_cast<int>(_active.size()); }

private:
    struct Pair
    {
        std::uint64_t key;
        Collider* first; // the trigger (the earlier registered one when both are)
        Collider* second;
        bool entered;
    };
    struct Exit
    {
        Ref<Collider> first;
        Ref<Collider> second;
    };

    Pair* Find(std::uint64_t key);
    void DeliverEnter(std::uint64_t key, Collider& first, Collider& second);
    void DeliverExit(const Exit& exit);
    void Notify(GameObject& object, Collider& other, bool enter) const;

    Engine& _engine;
    btCollisionDispatcher& _dispatcher;
    std::vector<Pair> _active;  // sorted by key
    std::vector<Pair> _current; // this step's overlaps, then swapped in
    std::vector<std::uint64_t> _enters;
    std::vector<Exit> _exits;
    std::vector<Exit> _removed; // exits of removed colliders, used as a stack by nested removals
    bool _silent = false;
};

} // namespace engine
