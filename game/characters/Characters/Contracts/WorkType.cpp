/*
 * Hands the display name to the field visitor after the fields of the base asset.
 */
#include "game/characters/Characters/Contracts/WorkType.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

void WorkType::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_fancyName", _fancyName);
}

} // namespace Quorvane::Characters
