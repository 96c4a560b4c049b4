#include "game/combat/Raid/Contracts/StaticRaidData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Core::Raids
{

void StaticRaidData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_uniqueRaidKey", _uniqueRaidKey);
}

} // namespace Quorvane::Core::Raids
