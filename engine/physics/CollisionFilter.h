#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine
{

struct PhysicsSettings;

// Decides which collider pairs Bullet looks at: the layers must collide, the pair filters of both must let the
// other in (Collider::SetPairFilter), the two must sit on different objects, and the pair must matter (a trigger, or a
// dynamic body that needs a collision response).
class CollisionFilter final : public btOverlapFilterCallback
{
public:
    explicit CollisionFilter(const PhysicsSettings& settings) : _settings(settings) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const PhysicsSettings& _settings;
};

} // namespace engine
