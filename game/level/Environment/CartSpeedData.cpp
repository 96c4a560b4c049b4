/*
 * Hands the base asset's fields and then the four tuning values to the visitor, each under a
 * string that matches its member's name.
 */
#include "game/level/Environment/CartSpeedData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Environment
{

void CartSpeedData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_rotationSmoothTime", _rotationSmoothTime);
    visitor("_wheelRotationSpeed", _wheelRotationSpeed);
    visitor("_ownerSpeedMultiplier", _ownerSpeedMultiplier);
    visitor("_ownerRotationSpeedMultiplier", _ownerRotationSpeedMultiplier);
}

} // namespace Quorvane::Environment
