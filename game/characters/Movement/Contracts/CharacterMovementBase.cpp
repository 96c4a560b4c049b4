/*
 * Passes the base component's fields, then the movement data and rotation mesh references, to a
 * field visitor.
 */
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

void CharacterMovementBase::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_movementData", _movementData);
    visitor("_rotationMesh", _rotationMesh);
}

} // namespace Quorvane::Characters
