/*
 * Visits the bow's timing, distances, projectile kind and arrow attack after the base asset's
 * fields, so stored values can replace the defaults set in the class.
 */
#include "game/combat/Weapons/BowAttackData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Combat::Weapons
{

void BowAttackData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_delayBetweenShooting", _delayBetweenShooting);
    visitor("_minShootDistance", _minShootDistance);
    visitor("_maxShootDistance", _maxShootDistance);
    visitor("_projectileType", _projectileType);
    visitor("_arrowAttackData", _arrowAttackData);
}

} // namespace Quorvane::Combat::Weapons
