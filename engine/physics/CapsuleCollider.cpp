/*
 * Turns the capsule's radius, total height and axis into a Bullet capsule for the object's scale,
 * with each setter asking the world for a rebuild.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/BulletConvert.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void CapsuleCollider::SetRadius(float radius)
{
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height)
{
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction)
{
    _direction = std::clamp(direction, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::Reflect(FieldVisitor& visitor)
{
    Collider::Reflect(visitor);
    visitor("_radius", _radius);
    visitor("_height", _height);
    visitor("_direction", _direction);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const
{
    // Clamped again because Reflect hands _direction to the visitor by reference, past the setter,
    // and scale[axis] needs 0 to 2.
    const int axis = std::clamp(_direction, 0, 2);
    const float across = axis == 0   ? std::max(scale.y, scale.z)
                         : axis == 1 ? std::max(scale.x, scale.z)
                                     : std::max(scale.x, scale.y);
    const float radius = std::max(std::abs(_radius) * across, 1e-4f);
    const float height = std::abs(_height) * scale[axis];
    // Bullet takes the length between the hemisphere centres, so both caps come off: radius 0.5
    // and height 2 leave 1. At scale (3, 1, 1) along y the radius becomes 1.5, 2 - 3 clamps to 0
    // and the shape is a sphere.
    const float cylinder = std::max(height - 2.0f * radius, 0.0f);
    switch (axis)
    {
    case 0: return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default: return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

} // namespace engine
