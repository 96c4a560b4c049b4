#include "game/combat/Weapons/Contracts/WeaponStaticData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Combat
{

void WeaponStaticData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_fancyName", _fancyName);
    visitor("_uniqueName", _uniqueName);
    visitor("_icon", _icon);
    visitor("_holdPointType", _holdPointType);
    visitor("_attackRange", _attackRange);
}

} // namespace Quorvane::Combat
