#include "engine/physics/SphereCollider.h"

#include "engine/physics/BulletConvert.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void SphereCollider::SetRadius(float radius)
{
    _radius = radius;
    ShapeChanged();
}

void SphereCollider::Reflect(FieldVisitor& visitor)
{
    Collider::Reflect(visitor);
    visitor("_radius", _radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const
{
    const float largest = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(std::abs(_radius) * largest, 1e-4f));
}

} // namespace engine
