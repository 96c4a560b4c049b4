/*
 * Hands the forward speed to field visitors under its field name, after the base asset's fields.
 */
#include "game/characters/Movement/Contracts/MovementData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

void MovementData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_forwardMoveSpeed", _forwardMoveSpeed);
}

} // namespace Quorvane::Characters
