/*
 * Hands the list of weapon templates to the field visitor, after the fields of the base asset.
 */
#include "game/combat/Weapons/AllGameWeaponsContainer.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Weapons/WeaponInstrument.h"

namespace Quorvane::Combat::Weapons
{

void AllGameWeaponsContainer::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_allWeaponPrefabs", _allWeaponPrefabs);
}

} // namespace Quorvane::Combat::Weapons
