/*
 * Passes the hero profile's icons, name, power and shield to the field visitor, after the fields
 * of the asset base.
 */
#include "game/characters/Player/Contracts/PlayerMainData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

void PlayerMainData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_icon", _icon);
    visitor("_name", _name);
    visitor("_power", _power);
    visitor("_shieldAmount", _shieldAmount);
    visitor("_warriorTypeIcon", _warriorTypeIcon);
}

} // namespace Quorvane::Characters
