/*
 * Visits the base asset's fields, then the key text under the name _uniqueSoldierKey.
 */
#include "game/combat/Squad/UniqueSquadMemberKey.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Combat::PlayerSquad
{

void UniqueSquadMemberKey::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_uniqueSoldierKey", _uniqueSoldierKey);
}

} // namespace Quorvane::Combat::PlayerSquad
