#include "game/characters/AI/ZoneBounds.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"

#include <cmath>

namespace Quorvane::Characters
{

bool ZoneBounds::ContainsPoint(const engine::Vector3& worldPosition) const
{
    const engine::Vector3 local = GetTransform().InverseTransformPoint(worldPosition);
    return std::abs(local.x) <= _halfSize.x && std::abs(local.y) <= _halfSize.y && std::abs(local.z) <= _halfSize.z;
}

void ZoneBounds::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_halfSize", _halfSize);
}

} // namespace Quorvane::Characters
