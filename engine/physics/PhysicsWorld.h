#pragma once

#include "engine/core/EngineModule.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/QueryTriggerInteraction.h"

#include <cstdint>
#include <memory>
#include <vector>

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace engine
{

class Collider;
class Rigidbody;
class CollisionFilter;
class Engine;
class TriggerDispatcher;
class PhysicsQueries;

// The physics world over Bullet. At every fixed step (after the components' FixedUpdate) it picks up the
// colliders' moved transforms, simulates the dynamic bodies, writes their poses back and then delivers the
// trigger enter and exit events of the step.
class PhysicsWorld final : public EngineModule
{
public:
    explicit PhysicsWorld(Engine& engine, PhysicsSettings settings = {});
    ~PhysicsWorld() override;

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

    const PhysicsSettings& Settings() const { return _settings; }
    Vector3 Gravity() const { return _settings.gravity; }
    void SetGravity(const Vector3& gravity);
    bool QueriesHitTriggers(QueryTriggerInteraction interaction) const;

    // One simulation step of `step` seconds: what the engine runs at each fixed step.
    void Simulate(float step);

    PhysicsQueries& Queries() { return *_queries; }
    int ColliderCount() const { return static_cast<int>(_colliders.size()); }
    int TriggerPairCount() const;
    // Fixed steps simulated since the world was made.
    std::uint64_t StepCount() const { return _stepCount; }
    // The Bullet world itself, for measurements against the raw library.
    btDiscreteDynamicsWorld& BulletWorld() { return *_world; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;
    friend class TriggerDispatcher;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void RebuildShape(Collider& collider, const Vector3& scale);
    void Reinsert(Collider& collider); // after a trigger or layer change
    void Refilter(Collider& collider); // after a pair filter change
    void AttachBody(Rigidbody& body);
    void DetachBody(Rigidbody& body);
    void RefreshBody(Rigidbody& body);
    void ReleaseBody(Rigidbody& body, bool keepVelocity);
    void PlaceNow(Collider& collider);  // moves the collider's Bullet object to its transform at once
    void TeleportBody(Rigidbody& body); // moves a simulated body to its transform at once
    void BuildBody(Rigidbody& body, Collider* primary);

    void Wake(Collider& collider);
    void Sleep(Collider& collider);
    void NoteMoved(Collider& collider); // its transform or layer changed: synced at the next step
    void SyncColliders();
    void OptimizeAfterBulkAdd();
    void SyncBodies();
    void WriteBackBodies();
    int GroupOf(const Collider& collider) const;

    PhysicsSettings _settings;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<CollisionFilter> _filter;
    std::unique_ptr<TriggerDispatcher> _triggers;
    std::unique_ptr<PhysicsQueries> _queries;

    std::vector<Collider*> _colliders;
    std::vector<Collider*> _awake;
    std::vector<Collider*> _moved; // null where a collider left the world since it moved
    std::vector<Rigidbody*> _bodies;
    int _simulatedBodies = 0;
    std::uint32_t _nextId = 1;
    std::uint64_t _stepCount = 0;
    // Colliders added since the last step, and the step that rebuilds the broadphase trees next (0: none).
    std::size_t _addedSinceOptimize = 0;
    std::uint64_t _optimizeAtStep = 0;
    bool _shutDown = false;
};

} // namespace engine
