/*
 * Passes the five speed factors to a field visitor by name, so each is read or written as asset
 * data.
 */
#include "game/characters/Characters/Contracts/CharacterMultipliersStaticData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

void CharacterMultipliersStaticData::Reflect(engine::FieldVisitor& visitor)
{
    // Base asset fields come first; a factor the visitor leaves alone stays at 1.
    engine::Asset::Reflect(visitor);
    visitor("_treeCutSpeedMultiplier", _treeCutSpeedMultiplier);
    visitor("_jobSpeedMultiplier", _jobSpeedMultiplier);
    visitor("_defaultAttackSpeedMultiplier", _defaultAttackSpeedMultiplier);
    visitor("_legAttackSpeedMultiplier", _legAttackSpeedMultiplier);
    visitor("_stunTimeMultiplier", _stunTimeMultiplier);
}

} // namespace Quorvane::Characters
