#include "engine/physics/ShapeOverlap.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <algorithm>
#include <btBulletDynamicsCommon.h>

namespace engine
{

namespace
{

// A shape reduced to a segment swept by a radius (a sphere is a segment of length 0): what spheres and capsules
// are, margins included.
struct Swept
{
    btVector3 from;
    btVector3 to;
    btScalar radius;
};

bool AsSwept(const btCollisionObject& object, Swept& swept)
{
    const btCollisionShape& shape = *object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    switch (shape.getShapeType())
    {
    case SPHERE_SHAPE_PROXYTYPE:
        swept.from = swept.to = pose.getOrigin();
        swept.radius = static_cast<const btSphereShape&>(shape).getRadius();
        return true;
    case CAPSULE_SHAPE_PROXYTYPE:
    {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        const btVector3 half = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
        swept.from = pose.getOrigin() - half;
        swept.to = pose.getOrigin() + half;
        swept.radius = capsule.getRadius();
        return true;
    }
    default: return false;
    }
}

// The squared distance between two segments (the closest points of both, clamped to their ends).
btScalar SegmentDistance2(const Swept& a, const Swept& b)
{
    const btVector3 d1 = a.to - a.from;
    const btVector3 d2 = b.to - b.from;
    const btVector3 r = a.from - b.from;
    const btScalar l1 = d1.length2();
    const btScalar l2 = d2.length2();
    const btScalar f = d2.dot(r);
    constexpr btScalar tiny = btScalar(1e-12);
    btScalar s = 0;
    btScalar t = 0;
    if (l1 <= tiny && l2 <= tiny)
        return r.length2();
    if (l1 <= tiny)
        t = std::clamp(f / l2, btScalar(0), btScalar(1));
    else
    {
        const btScalar c = d1.dot(r);
        if (l2 <= tiny)
            s = std::clamp(-c / l1, btScalar(0), btScalar(1));
        else
        {
            const btScalar b = d1.dot(d2);
            const btScalar denominator = l1 * l2 - b * b;
            s = denominator > tiny ? std::clamp((b * f - c * l2) / denominator, btScalar(0), btScalar(1)) : 0;
            t = (b * s + f) / l2;
            if (t < 0)
            {
                t = 0;
                s = std::clamp(-c / l1, btScalar(0), btScalar(1));
            }
            else if (t > 1)
            {
                t = 1;
                s = std::clamp((b - c) / l1, btScalar(0), btScalar(1));
            }
        }
    }
    return ((a.from + d1 * s) - (b.from + d2 * t)).length2();
}

// A sphere against a box, which is its inner box grown by its margin in every direction (Bullet's rounded box).
bool SphereTouchesBox(const Swept& swept, const btCollisionObject& boxObject)
{
    const auto& box = static_cast<const btBoxShape&>(*boxObject.getCollisionShape());
    const btVector3 local = boxObject.getWorldTransform().invXform(swept.from);
    const btVector3 inner = box.getHalfExtentsWithoutMargin();
    const btVector3 outside(std::max(std::abs(local.x()) - inner.x(), btScalar(0)),
                            std::max(std::abs(local.y()) - inner.y(), btScalar(0)),
                            std::max(std::abs(local.z()) - inner.z(), btScalar(0)));
    const btScalar reach = swept.radius + box.getMargin();
    return outside.length2() <= reach * reach;
}

// Notes whether any closest point of the two shapes lies at zero distance or deeper.
struct TouchResult final : btManifoldResult
{
    TouchResult(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) : btManifoldResult(a, b)
    {
        m_closestPointDistanceThreshold = 0;
    }
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override
    {
        if (depth <= 0)
            touching = true;
    }
    bool touching = false;
};

bool GeneralTest(const btCollisionObject& a, const btCollisionObject& b, btCollisionDispatcher& dispatcher,
                 const btDispatcherInfo& info)
{
    const btCollisionObjectWrapper wrapperA(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper wrapperB(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
    btCollisionAlgorithm* algorithm =
        dispatcher.findAlgorithm(&wrapperA, &wrapperB, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
    if (!algorithm)
        return false;
    TouchResult result(&wrapperA, &wrapperB);
    algorithm->processCollision(&wrapperA, &wrapperB, info, &result);
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return result.touching;
}

} // namespace

bool ShapeOverlap::Test(const btCollisionObject& a, const btCollisionObject& b, btCollisionDispatcher& dispatcher,
                        const btDispatcherInfo& info)
{
    Swept sweptA, sweptB;
    const bool roundA = AsSwept(a, sweptA);
    const bool roundB = AsSwept(b, sweptB);
    if (roundA && roundB)
    {
        const btScalar reach = sweptA.radius + sweptB.radius;
        return SegmentDistance2(sweptA, sweptB) <= reach * reach;
    }
    // Capsules against boxes take the general test.
    if (roundA && sweptA.from == sweptA.to && b.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return SphereTouchesBox(sweptA, b);
    if (roundB && sweptB.from == sweptB.to && a.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return SphereTouchesBox(sweptB, a);
    return GeneralTest(a, b, dispatcher, info);
}

} // namespace engine
