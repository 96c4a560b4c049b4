#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletConvert.h"
#include "engine/serialize/FieldType.h"

#include <algorithm>

namespace engine
{

void BoxCollider::SetSize(const Vector3& size)
{
    _size = size;
    ShapeChanged();
}

void BoxCollider::Reflect(FieldVisitor& visitor)
{
    Collider::Reflect(visitor);
    visitor("_size", _size);
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const
{
    const Vector3 half = glm::max(glm::abs(_size) * scale * 0.5f, Vector3(1e-4f));
    auto box = std::make_unique<btBoxShape>(bullet::ToBt(half));
    // Bullet rounds a box by its margin; keep it well inside thin boxes.
    box->setMargin(std::min(0.04f, 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

} // namespace engine
