/*
 * Ties a collider's life and field changes to the physics world. Enabling registers it, disabling
 * or destroying it unregisters it, and the setters in between store the value first and then tell
 * the world. Without a world they only store.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialize/FieldType.h"

#include <btBulletDynamicsCommon.h>

namespace engine
{

Collider::Collider() = default;

Collider::~Collider()
{
    if (_world)
        _world->Unregister(*this);
    // The transform would otherwise go on notifying a destroyed watcher.
    if (Transform* watched = WatchedTransform())
        watched->RemoveWatcher(*this);
}

void Collider::SetIsTrigger(bool isTrigger)
{
    if (_isTrigger == isTrigger)
        return;
    // Stored before Reinsert because CollisionFilter reads the flag when pairs are tested.
    _isTrigger = isTrigger;
    if (_world)
        _world->Reinsert(*this);
}

void Collider::SetPairFilter(std::uint32_t group, std::uint32_t mask)
{
    if (group == _pairGroup && mask == _pairMask)
        return;
    _pairGroup = group;
    _pairMask = mask;
    if (_world)
        _world->Refilter(*this);
}

void Collider::SetCenter(const Vector3& center)
{
    _center = center;
    if (_world)
        _world->PlaceNow(*this);
}

Rigidbody* Collider::AttachedRigidbody() const
{
    Rigidbody* body = GetComponentInParent<Rigidbody>();
    // A disabled body found by the lookup gives null; no search goes on further up for an enabled
    // one.
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

void Collider::OnTransformChanged()
{
    if (_world)
        _world->NoteMoved(*this);
}

void Collider::ShapeChanged()
{
    // Rebuilds at the last synced scale, not one read afresh from the transform.
    if (_world)
        _world->RebuildShape(*this, _syncedScale);
}

void Collider::Reflect(FieldVisitor& visitor)
{
    Component::Reflect(visitor);
    visitor("_isTrigger", _isTrigger);
    visitor("_center", _center);
}

void Collider::OnEnable()
{
    PhysicsWorld* world = GetEngine().FindModule<PhysicsWorld>();
    if (!world)
    {
        Log::Warning("Collider on '" + GetGameObject().Name() +
                         "' has no physics world to join: the engine has no PhysicsWorld module",
                     this);
        return;
    }
    world->Register(*this);
}

void Collider::OnDisable()
{
    if (_world)
        _world->Unregister(*this);
}

} // namespace engine
