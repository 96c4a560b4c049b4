#include "game/combat/Raid/Contracts/StaticRaidData.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"

namespace Quorvane::Core::Raids
{

StaticRaidData::StaticRaidData() = default;
StaticRaidData::~StaticRaidData() = default;

void StaticRaidData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_uniqueRaidKey", _uniqueRaidKey);
    visitor("_raidScene", _raidScene);
    visitor("_resultResources", _resultResources);
}

} // namespace Quorvane::Core::Raids
