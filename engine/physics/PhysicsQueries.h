#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <span>

class btConvexShape;
class btCollisionObject;
class btSphereShape;
class btBoxShape;

namespace engine
{

class Collider;
class PhysicsWorld;
class Transform;

// Which colliders a query sees.
struct QueryFilter
{
    int layerMask = -1;
    bool hitTriggers = true;
    // Colliders on this transform or below it are left out (a character controller's own parts).
    const Transform* ignoreRoot = nullptr;
};

// Ray, sweep and overlap queries against the world's colliders. Results go into the caller's buffers; a
// query allocates nothing.
class PhysicsQueries
{
public:
    explicit PhysicsQueries(PhysicsWorld& world);
    ~PhysicsQueries();

    // The nearest hit along a ray that starts outside the colliders it may hit.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
                 RaycastHit& hit);
    // One hit per collider, nearest first; at most the buffer's size, the nearest ones kept.
    int RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, const QueryFilter& filter,
                   std::span<RaycastHit> hits);
    // The nearest hit of a sphere swept along a direction; colliders the sphere overlaps at the start are
    // left out.
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                    const QueryFilter& filter, RaycastHit& hit);
    // Every collider the swept sphere touches, nearest first. Colliders it overlaps at the start come first
    // with distance 0, point zero and the normal against the direction.
    int SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                      const QueryFilter& filter, std::span<RaycastHit> hits);
    // Colliders whose shapes overlap the sphere or box; further overlaps than the buffer holds are dropped.
    int OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter, std::span<Collider*> results);
    int OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                   const QueryFilter& filter, std::span<Collider*> results);

    // The nearest hit that blocks `shape` moving from `from` to `to` (hits whose normal does not face the
    // motion are passed through).
    bool SweepBlocking(const btConvexShape& shape, const Vector3& from, const Vector3& to, const QueryFilter& filter,
                       RaycastHit& hit);
    // The push that takes `probe` (placed where it is) out of the non-trigger colliders it overlaps, up to
    // a few iterations; false when it overlaps nothing.
    bool ComputePushOut(btCollisionObject& probe, const QueryFilter& filter, Vector3& push);

private:
    struct RayCallback;
    struct SweepCallback;
    struct OverlapCallback;
    struct PushOutCallback;

    static bool Accepts(const btCollisionObject* object, const QueryFilter& filter);
    // Marks a collider as seen by the query with this stamp; false when it was already.
    static bool Mark(Collider& collider, std::uint32_t stamp);
    static bool Marked(const Collider& collider, std::uint32_t stamp);

    int CollectOverlaps(btCollisionObject& probe, const QueryFilter& filter, std::span<Collider*> results);
    std::uint32_t NextStamp();

    PhysicsWorld& _world;
    std::unique_ptr<btSphereShape> _sphere;
    std::unique_ptr<btBoxShape> _box;
    std::unique_ptr<btCollisionObject> _probe;
    std::uint32_t _stamp = 0;
};

} // namespace engine
