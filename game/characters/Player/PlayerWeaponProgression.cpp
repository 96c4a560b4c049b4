#include "game/characters/Player/PlayerWeaponProgression.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

void PlayerWeaponProgression::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_defaultWeapons", _defaultWeapons);
}

} // namespace Quorvane::Characters
