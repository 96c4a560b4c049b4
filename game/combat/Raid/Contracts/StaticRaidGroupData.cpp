/*
 * Finds a raid's place in its group by comparing pointers, not keys.
 */
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"

#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"

namespace Quorvane::Core::Raids
{

int StaticRaidGroupData::IndexOfRaid(const StaticRaidData* raid) const
{
    // Without this, null would match an empty entry in _raids and HasRaid(nullptr) could be true.
    if (!raid)
        return -1;
    // A raid listed twice answers with its first place.
    for (std::size_t i = 0; i < _raids.size(); ++i)
        if (_raids[i].Get() == raid)
            return static_cast<int>(i);
    return -1;
}

void StaticRaidGroupData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_fancyGroupName", _fancyGroupName);
    visitor("_raids", _raids);
}

} // namespace Quorvane::Core::Raids
