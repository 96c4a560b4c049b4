/*
 * Exposes three prefab fields, for projectiles, damage zones and indication zones, to the engine's
 * field visitor under fixed names.
 */
#include "game/combat/CombatStuff/AllGameCombatStuffContainer.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/CombatStuff/DamageZone.h"
#include "game/combat/CombatStuff/IndicationZone.h"
#include "game/combat/CombatStuff/Projectile.h"

namespace Quorvane::Environment::Projectiles
{

void AllGameCombatStuffContainer::Reflect(engine::FieldVisitor& visitor)
{
    // The base goes first, so the visitor meets the fields common to assets before these.
    engine::Asset::Reflect(visitor);
    visitor("_projectilePrefabs", _projectilePrefabs);
    visitor("_damageZonePrefabs", _damageZonePrefabs);
    visitor("_indicationZonePrefabs", _indicationZonePrefabs);
}

} // namespace Quorvane::Environment::Projectiles
