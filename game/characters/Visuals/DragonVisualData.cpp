/*
 * Passes the inherited fields to the visitor first, then the skin type this class adds.
 */
#include "game/characters/Visuals/DragonVisualData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters::Visual
{

void DragonVisualData::Reflect(engine::FieldVisitor& visitor)
{
    CharacterData::Reflect(visitor);
    visitor("_dragonVisualType", _dragonVisualType);
}

} // namespace Quorvane::Characters::Visual
