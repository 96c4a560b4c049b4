/*
 * Answers ray, sweep and overlap queries by running Bullet's world tests with callbacks that
 * filter candidates and collect results. needsCollision asks Accepts before Bullet does the exact
 * test, and addSingleResult turns what Bullet reports into RaycastHit entries, collider pointers
 * or a push. Sphere casts take two passes: an overlap pass marks the colliders touched at the
 * start with a fresh stamp, then the sweep leaves the marked ones out. The sphere, box, probe
 * object and collider stamps are shared between queries, so one such query has to end before the
 * next begins.
 */
#include "engine/physics/PhysicsQueries.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <limits>

namespace engine
{

using bullet::FromBt;
using bullet::ToBt;

namespace
{
// Rays and sweeps longer than this are cut: Bullet's broadphase needs finite ends.
constexpr float MaxQueryDistance = 100000.0f;

// PhysicsWorld stores the Collider as user pointer in Register and BuildBody. It is null for a
// body that has no collider to simulate, which is why Accepts tests for null before a candidate
// goes any further.
Collider* ColliderOf(const btCollisionObject* object)
{
    return static_cast<Collider*>(object->getUserPointer());
}

// One hit per collider; when the buffer is full, a nearer hit replaces the farthest.
void InsertHit(RaycastHit* hits, int capacity, int& count, const RaycastHit& hit)
{
    // Bullet can report one object several times, for instance once per triangle of a mesh, so a
    // known collider only has its entry improved.
    for (int i = 0; i < count; ++i)
        if (hits[i].collider == hit.collider)
        {
            if (hit.distance < hits[i].distance)
                hits[i] = hit;
            return;
        }
    if (count < capacity)
    {
        hits[count++] = hit;
        return;
    }
    // With room for 2 and distances 3 and 7 stored, a hit at 5 replaces the 7 and a hit at 9 is
    // dropped. With capacity 0, farthest stays -1 and nothing is written.
    int farthest = -1;
    for (int i = 0; i < count; ++i)
        if (farthest < 0 || hits[i].distance > hits[farthest].distance)
            farthest = i;
    if (farthest >= 0 && hit.distance < hits[farthest].distance)
        hits[farthest] = hit;
}

void SortByDistance(RaycastHit* hits, int count)
{
    std::sort(hits, hits + count, [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

// Bullet may hand over the normal in the object's own axes; the object's basis then turns it into
// world axes.
Vector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace)
{
    return Vec::Normalized(FromBt(inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal));
}
} // namespace

bool PhysicsQueries::Accepts(const btCollisionObject* object, const QueryFilter& filter)
{
    const Collider* collider = ColliderOf(object);
    if (!collider)
        return false;
    // Bit _layer of the mask decides: 0xFFFFFFFB shifted right by 2 ends in a 0 bit, so layer 2 is
    // refused. The shift needs _layer to lie in 0 to 31.
    if (!((static_cast<unsigned>(filter.layerMask) >> collider->_layer) & 1u))
        return false;
    if (collider->_isTrigger && !filter.hitTriggers)
        return false;
    if (filter.ignoreRoot && collider->GetTransform().IsChildOf(*filter.ignoreRoot))
        return false;
    return true;
}

bool PhysicsQueries::Mark(Collider& collider, std::uint32_t stamp)
{
    // Seen colliders are known by comparing numbers, so no list is kept and nothing has to be
    // cleared: a new stamp makes the marks of earlier queries stale.
    if (collider._queryStamp == stamp)
        return false;
    collider._queryStamp = stamp;
    return true;
}

bool PhysicsQueries::Marked(const Collider& collider, std::uint32_t stamp)
{
    return collider._queryStamp == stamp;
}

// Collects ray hits in one of two ways. Without collectAll, hits[0] holds the nearest hit so far;
// with it, InsertHit gathers one hit per collider up to the capacity, unsorted.
struct PhysicsQueries::RayCallback final : btCollisionWorld::RayResultCallback
{
    RayCallback(const QueryFilter& f, const btVector3& a, const btVector3& b, float l, RaycastHit* h, int c, bool all)
        : filter(f), from(a), to(b), length(l), hits(h), capacity(c), collectAll(all)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        RaycastHit hit;
        hit.collider = ColliderOf(result.m_collisionObject);
        hit.normal = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        hit.point = FromBt(from.lerp(to, result.m_hitFraction));
        // The fraction runs from 0 at the start to 1 at the end of the ray, so 0.25 on a ray of
        // length 10 is a distance of 2.5.
        hit.distance = result.m_hitFraction * length;
        // Lowering m_closestHitFraction makes Bullet drop whatever lies farther, so each later
        // report is nearer and may simply overwrite hits[0].
        if (!collectAll)
        {
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
            hits[0] = hit;
            count = 1;
            return result.m_hitFraction;
        }
        InsertHit(hits, capacity, count, hit);
        return m_closestHitFraction; // stays 1: every collider along the ray is reported
    }

    // Held by reference, so the caller's filter must outlive the callback.
    const QueryFilter& filter;
    btVector3 from, to;
    float length;
    RaycastHit* hits;
    int capacity;
    int count = 0;
    bool collectAll;
};

// Collects the hits of a moving convex shape. It can start with a count above 0, so that hits
// already in the buffer take part in InsertHit's choice of the nearest ones.
struct PhysicsQueries::SweepCallback final : btCollisionWorld::ConvexResultCallback
{
    enum class Mode
    {
        Nearest,
        All,
        Blocking,
    };

    SweepCallback(const QueryFilter& f, std::uint32_t skip, const Vector3& dir, float l, RaycastHit* h, int c, int n,
                  Mode m)
        : filter(f), skipStamp(skip), direction(ToBt(dir)), length(l), hits(h), capacity(c), count(n), mode(m)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!Accepts(object, filter))
            return false;
        // Stamp 0 means that nothing is skipped; NextStamp never hands it out. ColliderOf can't be
        // null here, because Accepts has passed.
        return skipStamp == 0 || !Marked(*ColliderOf(object), skipStamp);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        const Vector3 normal = WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        // Straight down onto a floor, the dot product is -1 and the floor blocks. Sliding along it
        // gives 0, and the unchanged fraction lets the sweep go on to farther hits.
        if (mode == Mode::Blocking && Vec::Dot(normal, FromBt(direction)) > -1e-4f)
            return m_closestHitFraction; // grazing or moving away: no obstacle
        RaycastHit hit;
        hit.collider = ColliderOf(result.m_hitCollisionObject);
        hit.normal = normal;
        hit.point = FromBt(result.m_hitPointLocal); // Bullet reports this one in world space
        hit.distance = result.m_hitFraction * length;
        // Nearest and Blocking both narrow the search to what is closer than this hit; All leaves
        // the fraction alone so that farther colliders are still reported.
        if (mode != Mode::All)
        {
            m_closestHitFraction = result.m_hitFraction;
            hits[0] = hit;
            count = 1;
            return result.m_hitFraction;
        }
        InsertHit(hits, capacity, count, hit);
        return m_closestHitFraction;
    }

    const QueryFilter& filter;
    std::uint32_t skipStamp;
    btVector3 direction;
    float length;
    RaycastHit* hits;
    int capacity;
    int count;
    Mode mode;
};

// Gathers the colliders that overlap a probe object, each once, by stamping them. It fills a
// collider buffer or a hit buffer; with neither, it only leaves the stamps behind for a following
// sweep.
struct PhysicsQueries::OverlapCallback final : btCollisionWorld::ContactResultCallback
{
    OverlapCallback(const QueryFilter& f, const btCollisionObject* p, std::uint32_t s, Collider** c, RaycastHit* h,
                    int cap, const Vector3& n)
        : filter(f), probe(p), stamp(s), colliders(c), hits(h), capacity(cap), initialNormal(n)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == probe || !Accepts(object, filter))
            return false;
        // A collider buffer stops the query once full; the hit buffer of a sweep's start marks everything, so
        // that the sweep leaves out every collider it starts in.
        if (colliders && count >= capacity)
            return false;
        return !Marked(*ColliderOf(object), stamp);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                             const btCollisionObjectWrapper* wrapper1, int, int) override
    {
        // Bullet also reports points where the shapes are merely close. A positive distance is a
        // gap, so it is no overlap.
        if (point.getDistance() > 0.0f)
            return 0.0f;
        // The probe can be either object of the pair, so the other one has to be picked by
        // comparison.
        const btCollisionObject* other =
            wrapper0->getCollisionObject() == probe ? wrapper1->getCollisionObject() : wrapper0->getCollisionObject();
        Collider* collider = ColliderOf(other);
        // Marking comes before the capacity test, so a collider that finds no room in a hit buffer
        // is still stamped and left out of the sweep.
        if (!collider || !Mark(*collider, stamp))
            return 0.0f;
        if (count < capacity)
        {
            if (colliders)
                colliders[count] = collider;
            if (hits)
                hits[count] = RaycastHit{collider, Vector3{0.0f}, initialNormal, 0.0f};
            ++count;
        }
        return 0.0f;
    }

    const QueryFilter& filter;
    const btCollisionObject* probe;
    std::uint32_t stamp;
    Collider** colliders;
    RaycastHit* hits;
    int capacity;
    int count = 0;
    Vector3 initialNormal;
};

// Finds the single deepest contact of the probe and the push that undoes it. Contacts aren't
// summed, so four corners of a box in the same floor push it out once, not four times.
struct PhysicsQueries::PushOutCallback final : btCollisionWorld::ContactResultCallback
{
    PushOutCallback(const QueryFilter& f, const btCollisionObject* p) : filter(f), probe(p) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != probe && Accepts(object, filter);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        const float distance = point.getDistance();
        // Depths up to 1e-4 count as touching. Without this tolerance ComputePushOut would keep
        // stepping on rounding noise.
        if (distance >= -1e-4f || -distance <= deepest)
            return 0.0f;
        // The normal points from the second object toward the first.
        btVector3 normal = point.m_normalWorldOnB;
        if (wrapper0->getCollisionObject() != probe)
            normal = -normal;
        deepest = -distance;
        push = normal * deepest;
        return 0.0f;
    }

    const QueryFilter& filter;
    const btCollisionObject* probe;
    float deepest = 0.0f;
    btVector3 push{0.0f, 0.0f, 0.0f};
};

// The sphere and the box are built at unit size and resized per query. The probe is only handed to
// contactTest and isn't added to the world, so other queries don't meet it.
PhysicsQueries::PhysicsQueries(PhysicsWorld& world)
    : _world(world), _sphere(std::make_unique<btSphereShape>(1.0f)),
      _box(std::make_unique<btBoxShape>(btVector3(1.0f, 1.0f, 1.0f))), _probe(std::make_unique<btCollisionObject>())
{
    _probe->setCollisionShape(_sphere.get());
}

// Defined here because the header only forward-declares the Bullet types, and a unique_ptr needs
// the complete type to delete it.
PhysicsQueries::~PhysicsQueries() = default;

std::uint32_t PhysicsQueries::NextStamp()
{
    // When the counter wraps from 0xFFFFFFFF to 0 it moves on to 1, since SweepCallback reads 0 as
    // "skip nothing".
    if (++_stamp == 0)
        _stamp = 1;
    return _stamp;
}

bool PhysicsQueries::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                             const QueryFilter& filter, RaycastHit& hit)
{
    const Vector3 dir = Vec::Normalized(direction);
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // distances.
    if (dir == Vector3{0.0f} || !(maxDistance > 0.0f))
        return false;
    // An infinite maxDistance becomes 100000 here. The same length must go to the callback, which
    // turns fractions back into distances with it.
    const float length = std::min(maxDistance, MaxQueryDistance);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCallback callback(filter, from, to, length, &hit, 1, false);
    _world.BulletWorld().rayTest(from, to, callback);
    return callback.count > 0;
}

int PhysicsQueries::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                               const QueryFilter& filter, std::span<RaycastHit> hits)
{
    const Vector3 dir = Vec::Normalized(direction);
    if (hits.empty() || dir == Vector3{0.0f} || !(maxDistance > 0.0f))
        return 0;
    const float length = std::min(maxDistance, MaxQueryDistance);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCallback callback(filter, from, to, length, hits.data(), static_cast<int>(hits.size()), true);
    _world.BulletWorld().rayTest(from, to, callback);
    // InsertHit leaves the entries in the order they were found or replaced, so they are sorted
    // once at the end.
    SortByDistance(hits.data(), callback.count);
    return callback.count;
}

bool PhysicsQueries::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                const QueryFilter& filter, RaycastHit& hit)
{
    const Vector3 dir = Vec::Normalized(direction);
    if (dir == Vector3{0.0f} || !(maxDistance > 0.0f))
        return false;
    const std::uint32_t stamp = NextStamp();
    _sphere->setUnscaledRadius(std::max(radius, 1e-4f));
    _probe->setCollisionShape(_sphere.get());
    _probe->setWorldTransform(ToBt(origin, Quaternion{1.0f, 0.0f, 0.0f, 0.0f}));
    // No buffers and capacity 0: this pass exists only to stamp what the sphere touches at the
    // start.
    OverlapCallback overlaps(filter, _probe.get(), stamp, nullptr, nullptr, 0, Vector3{0.0f});
    _world.BulletWorld().contactTest(_probe.get(), overlaps);

    const float length = std::min(maxDistance, MaxQueryDistance);
    SweepCallback sweep(filter, stamp, dir, length, &hit, 1, 0, SweepCallback::Mode::Nearest);
    _world.BulletWorld().convexSweepTest(_sphere.get(), ToBt(origin, Quaternion{1.0f, 0.0f, 0.0f, 0.0f}),
                                         ToBt(origin + dir * length, Quaternion{1.0f, 0.0f, 0.0f, 0.0f}), sweep);
    return sweep.count > 0;
}

int PhysicsQueries::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                  const QueryFilter& filter, std::span<RaycastHit> hits)
{
    if (hits.empty())
        return 0;
    const Vector3 dir = Vec::Normalized(direction);
    const std::uint32_t stamp = NextStamp();
    _sphere->setUnscaledRadius(std::max(radius, 1e-4f));
    _probe->setCollisionShape(_sphere.get());
    _probe->setWorldTransform(ToBt(origin, Quaternion{1.0f, 0.0f, 0.0f, 0.0f}));
    // Starting overlaps go into the buffer right away with distance 0, so a later sweep hit can't
    // push them out: InsertHit replaces only an entry that is farther than the new one.
    OverlapCallback overlaps(filter, _probe.get(), stamp, nullptr, hits.data(), static_cast<int>(hits.size()), -dir);
    _world.BulletWorld().contactTest(_probe.get(), overlaps);
    int count = overlaps.count;
    // Without a direction or a distance there is nothing to sweep, and the starting overlaps are
    // the whole result.
    if (dir != Vector3{0.0f} && maxDistance > 0.0f)
    {
        const float length = std::min(maxDistance, MaxQueryDistance);
        // Continues behind the overlaps already stored: with 2 of them in a buffer of 5, the sweep
        // has 3 free entries before it starts replacing.
        SweepCallback sweep(filter, stamp, dir, length, hits.data(), static_cast<int>(hits.size()), count,
                            SweepCallback::Mode::All);
        _world.BulletWorld().convexSweepTest(_sphere.get(), ToBt(origin, Quaternion{1.0f, 0.0f, 0.0f, 0.0f}),
                                             ToBt(origin + dir * length, Quaternion{1.0f, 0.0f, 0.0f, 0.0f}), sweep);
        count = sweep.count;
    }
    SortByDistance(hits.data(), count);
    return count;
}

int PhysicsQueries::CollectOverlaps(btCollisionObject& probe, const QueryFilter& filter, std::span<Collider*> results)
{
    if (results.empty())
        return 0;
    OverlapCallback callback(filter, &probe, NextStamp(), results.data(), nullptr, static_cast<int>(results.size()),
                             Vector3{0.0f});
    _world.BulletWorld().contactTest(&probe, callback);
    return callback.count;
}

int PhysicsQueries::OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter,
                                  std::span<Collider*> results)
{
    // A zero or negative radius becomes a tiny sphere, so the call acts almost like a point test.
    _sphere->setUnscaledRadius(std::max(radius, 1e-4f));
    _probe->setCollisionShape(_sphere.get());
    _probe->setWorldTransform(ToBt(center, Quaternion{1.0f, 0.0f, 0.0f, 0.0f}));
    return CollectOverlaps(*_probe, filter, results);
}

int PhysicsQueries::OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                               const QueryFilter& filter, std::span<Collider*> results)
{
    // Negative sizes are mirrored and flat ones get a little thickness. A zero must not get into
    // the scaling, because Bullet's box divides by its old scaling when it is given a new one.
    const Vector3 half = glm::max(glm::abs(halfExtents), Vector3(1e-4f));
    _box->setLocalScaling(ToBt(half));
    // The collision margin has to stay smaller than the box. A smallest half extent of 0.02 gives
    // a margin of 0.01; from 0.08 upwards it is 0.04.
    _box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
    _probe->setCollisionShape(_box.get());
    _probe->setWorldTransform(ToBt(center, orientation));
    return CollectOverlaps(*_probe, filter, results);
}

bool PhysicsQueries::SweepBlocking(const btConvexShape& shape, const Vector3& from, const Vector3& to,
                                   const QueryFilter& filter, RaycastHit& hit)
{
    const Vector3 motion = to - from;
    const float length = Vec::Magnitude(motion);
    // Also guards the division by length below.
    if (length < 1e-6f)
        return false;
    SweepCallback callback(filter, 0, motion / length, length, &hit, 1, 0, SweepCallback::Mode::Blocking);
    _world.BulletWorld().convexSweepTest(&shape, ToBt(from, Quaternion{1.0f, 0.0f, 0.0f, 0.0f}),
                                         ToBt(to, Quaternion{1.0f, 0.0f, 0.0f, 0.0f}), callback);
    return callback.count > 0;
}

bool PhysicsQueries::ComputePushOut(btCollisionObject& probe, const QueryFilter& filter, Vector3& push)
{
    // Moves the probe out step by step, looking for the deepest contact anew after each step,
    // because leaving one collider can press it into another. After 4 rounds the push so far is
    // returned, even if some overlap remains.
    push = Vector3{0.0f};
    btTransform pose = probe.getWorldTransform();
    const btTransform original = pose;
    for (int iteration = 0; iteration < 4; ++iteration)
    {
        PushOutCallback callback(filter, &probe);
        _world.BulletWorld().contactTest(&probe, callback);
        // Nothing deep enough is left. Breaking here also keeps normalized() away from a zero
        // vector.
        if (callback.deepest <= 0.0f)
            break;
        // A little more than the depth, so the shapes end up apart: 0.05 deep gives a step of
        // 0.051.
        const btVector3 step = callback.push + callback.push.normalized() * 1e-3f;
        pose.setOrigin(pose.getOrigin() + step);
        probe.setWorldTransform(pose);
        push += FromBt(step);
    }
    // The probe is put back; applying the push is up to the caller.
    probe.setWorldTransform(original);
    return push != Vector3{0.0f};
}

} // namespace engine
