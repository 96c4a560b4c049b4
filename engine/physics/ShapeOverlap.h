#pragma once

class btCollisionObject;
class btCollisionDispatcher;
struct btDispatcherInfo;

namespace engine
{

// Whether two collision objects' shapes touch or overlap where they stand: what a trigger pair needs, without a
// contact manifold. Spheres, capsules and boxes against spheres and capsules are answered in closed form; any
// other pair by Bullet's closest-point test of the two shapes. Allocates nothing.
class ShapeOverlap
{
public:
    static bool Test(const btCollisionObject& a, const btCollisionObject& b, btCollisionDispatcher& dispatcher,
                     const btDispatcherInfo& info);
};

} // namespace engine
