/*
 * Static front door to the current engine's physics world. Each query finds the world, turns the
 * layer mask and trigger choice into a filter and hands the work to the world's PhysicsQueries,
 * returning its result unchanged. Nothing is cached here, so a call follows whichever engine is
 * current at that moment.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine
{

namespace
{
// Has no fallback, unlike the settings lookup in LayerMask: callers need a current engine with a
// PhysicsWorld module.
PhysicsWorld& World()
{
    return Engine::Current().Module<PhysicsWorld>();
}

QueryFilter Filter(PhysicsWorld& world, int layerMask, QueryTriggerInteraction triggers)
{
    // The world resolves the trigger choice to a plain bool, as its own settings may decide it.
    // The last field stays null, where CharacterController passes its own transform.
    return QueryFilter{layerMask, world.QueriesHitTriggers(triggers), nullptr};
}
} // namespace

Vector3 Physics::Gravity()
{
    return World().Gravity();
}
void Physics::SetGravity(const Vector3& gravity)
{
    World().SetGravity(gravity);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers)
{
    RaycastHit hit;
    // The RaycastHit as third argument picks the other overload, so this does not call itself; the
    // hit is then dropped.
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers)
{
    // Fetched once, so that the filter and the query use the same world.
    PhysicsWorld& world = World();
    return world.Queries().Raycast(origin, direction, maxDistance, Filter(world, layerMask, triggers), hit);
}

int Physics::RaycastAll(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> hits, float maxDistance,
                        int layerMask, QueryTriggerInteraction triggers)
{
    PhysicsWorld& world = World();
    // Results go into the caller's span, which owns no memory: the buffer behind it must outlive
    // the call and its size bounds what can be stored.
    return world.Queries().RaycastAll(origin, direction, maxDistance, Filter(world, layerMask, triggers), hits);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    PhysicsWorld& world = World();
    return world.Queries().SphereCast(origin, radius, direction, maxDistance, Filter(world, layerMask, triggers), hit);
}

int Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, std::span<RaycastHit> hits,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    PhysicsWorld& world = World();
    return world.Queries().SphereCastAll(origin, radius, direction, maxDistance, Filter(world, layerMask, triggers),
                                         hits);
}

int Physics::OverlapSphere(const Vector3& center, float radius, std::span<Collider*> results, int layerMask,
                           QueryTriggerInteraction triggers)
{
    PhysicsWorld& world = World();
    // The results are plain Collider pointers that carry no ownership, so they must not be kept
    // past the colliders' lifetime.
    return world.Queries().OverlapSphere(center, radius, Filter(world, layerMask, triggers), results);
}

int Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                        const Quaternion& orientation, int layerMask, QueryTriggerInteraction triggers)
{
    PhysicsWorld& world = World();
    // The argument order differs from the public one: orientation moves ahead of the filter and
    // the results go last.
    return world.Queries().OverlapBox(center, halfExtents, orientation, Filter(world, layerMask, triggers), results);
}

} // namespace engine
