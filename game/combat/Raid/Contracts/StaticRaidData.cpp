#include "game/combat/Raid/Contracts/StaticRaidData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Core::Raids
{

void StaticRaidData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_uniqueRaidKey", _uniqueRaidKey);
    visitor("_raidScene", _raidScene);
}

} // namespace Quorvane::Core::Raids
