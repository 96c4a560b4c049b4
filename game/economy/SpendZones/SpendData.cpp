/*
 * Keeps one kind's paid count within its target and builds the key that count is saved under.
 */
#include "game/economy/SpendZones/SpendData.h"

#include "engine/serialize/FieldLimits.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <algorithm>
#include <limits>

namespace Quorvane::SpendZones
{

SpendData::SpendData(int targetItemsCount, WorldResources::WorldResourceType* resourceType)
    : _targetItemsCount(targetItemsCount), _resourceType(resourceType)
{
}

void SpendData::SetSpentAmount(int amount)
{
    // With a target of 10, 12 becomes 10 and -3 becomes 0. The inner max keeps the upper bound at
    // 0 or more, as std::clamp requires.
    _spentAmount = std::clamp(amount, 0, std::max(_targetItemsCount, 0));
}

void SpendData::InitializeSavingKey(std::string_view targetName)
{
    // Assigning first lets a repeated call replace the old key; "Gate" with the short name "wood"
    // gives "Gate_spzone_wood".
    _savingKey.assign(targetName);
    _savingKey += SPEND_ZONE_SAVING_KEY;
    if (const WorldResources::WorldResourceType* kind = _resourceType.Get())
        _savingKey += kind->ShortNameForSaving();
}

void SpendData::Reflect(engine::FieldVisitor& visitor)
{
    // A zone asking 0 of a kind could never be paid.
    engine::LimitedField<1, std::numeric_limits<int>::max()>(visitor, "_targetItemsCount", _targetItemsCount);
    visitor("_resourceType", _resourceType);
}

} // namespace Quorvane::SpendZones
