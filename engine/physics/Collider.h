#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>

class btCollisionShape;
class btCollisionObject;

namespace engine
{

class PhysicsWorld;
class Rigidbody;

// Base of every collider: a shape placed at `_center` in its object's space. Enabling it (with its object)
// adds it to the physics world, disabling or destroying it takes it out; a trigger reports the colliders
// overlapping it through OnTriggerEnter / OnTriggerExit on the components of both objects, and takes part in
// no collision response.
class Collider : public Component, public TransformWatcher
{
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);

    // The dynamic or kinematic body in this object or its parents, or null.
    Rigidbody* AttachedRigidbody() const;

    // Narrows the pairs the layers allow: two colliders pair only when the group of each shares a bit with the
    // other's mask (both are all bits to begin with). A change looks at the collider's pairs again at once: a pair
    // that no longer passes ends (with an exit at the next step if it had entered), a new one is tested at the next
    // step.
    std::uint32_t PairGroup() const { return _pairGroup; }
    std::uint32_t PairMask() const { return _pairMask; }
    void SetPairFilter(std::uint32_t group, std::uint32_t mask);

    void Reflect(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Puts the collider on its world's list of colliders to sync at the next step.
    void OnTransformChanged() override;

    // Builds the shape for the object's current scale (absolute values).
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    // A shape field changed: the world rebuilds the shape.
    void ShapeChanged();
    // An upright shape (the character controller's capsule) keeps its world rotation at identity.
    virtual bool IgnoresRotation() const { return false; }
    // Mesh colliders are never simulated by a dynamic body.
    virtual bool CanBeSimulated() const { return true; }

    bool _isTrigger = false;
    Vector3 _center{0.0f};

private:
    friend class PhysicsWorld;
    friend class TriggerDispatcher;
    friend class TriggerPairTable;
    friend class PhysicsQueries;
    friend class Rigidbody;
    friend class CharacterController;
    friend class CollisionFilter;

    // World bookkeeping, owned here so that it lives exactly as long as the registration.
    PhysicsWorld* _world = nullptr; // the world outlives every collider registered with it
    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object; // the collider's own object when no dynamic body simulates it
    btCollisionObject* _inWorld = nullptr;      // the object in the world for this collider
    Rigidbody* _body = nullptr;                 // the dynamic body that simulates this collider, if any
    std::uint32_t _id = 0;
    int _layer = 0;
    int _index = -1;
    int _pairCount = 0;
    int _triggerPairs = -1; // the first of its overlapping trigger pairs in the dispatcher's table
    int _awakeSlot = -1;    // in the world's awake colliders
    int _movedSlot = -1;    // in the world's colliders to sync at the next step
    std::uint32_t _queryStamp = 0;
    std::uint32_t _pairGroup = ~0u;
    std::uint32_t _pairMask = ~0u;
    bool _awake = false;
    std::uint64_t _movedAt = 0; // the world step in which its pose last changed
    Vector3 _syncedPosition{0.0f};
    Quaternion _syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _syncedScale{1.0f};
};

} // namespace engine
