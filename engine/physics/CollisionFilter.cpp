/*
 * Rejects broadphase pairs that need neither a trigger report nor a collision response, reading
 * the colliders through the user pointers of their Bullet objects.
 */
#include "engine/physics/CollisionFilter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine
{

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const
{
    const auto* object0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    const auto* a = static_cast<const Collider*>(object0->getUserPointer());
    const auto* b = static_cast<const Collider*>(object1->getUserPointer());
    if (!a || !b || a == b)
        return false;
    // Cheapest first: a crowd's bounds meet by the million, and most pairs end at one of these.
    if (!(a->_isTrigger || b->_isTrigger || a->_body || b->_body))
        return false;
    // Both directions must pass: group 2 with all mask bits against group 1 with mask 1 fails,
    // since 2 & 1 is 0.
    if ((a->_pairGroup & b->_pairMask) == 0 || (b->_pairGroup & a->_pairMask) == 0)
        return false;
    if (!_settings.LayersCollide(a->_layer, b->_layer))
        return false;
    // Compared by address, so several colliders on one object never pair with each other.
    return &a->GetGameObject() != &b->GetGameObject();
}

} // namespace engine
