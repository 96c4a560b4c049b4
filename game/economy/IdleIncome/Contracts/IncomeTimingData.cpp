/*
 * Hands four income fields to a visitor under literal string names, so renaming a member leaves
 * its visited name alone as long as the string is kept.
 */
#include "game/economy/IdleIncome/Contracts/IncomeTimingData.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::Core::GameProgression::IdleIncome
{

void IncomeTimingData::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_resourceType", _resourceType);
    visitor("_itemsToAddCount", _itemsToAddCount);
    visitor("_delayBetweenAdding", _delayBetweenAdding);
    visitor("_maxProducedItemsCount", _maxProducedItemsCount);
}

} // namespace Quorvane::Core::GameProgression::IdleIncome
