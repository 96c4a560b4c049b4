/*
 * Hands the bench asset's shown name, save-key start and crafted item to the field visitor, after
 * the fields of the base asset.
 */
#include "game/economy/CraftBenches/Contracts/CraftBenchData.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/CraftBenches/CraftingItemData.h"

namespace Quorvane::WorldJobs::CraftBenches
{

void CraftBenchData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_fancyName", _fancyName);
    visitor("_uniqueNameKey", _uniqueNameKey);
    visitor("_craftingItemData", _craftingItemData);
}

} // namespace Quorvane::WorldJobs::CraftBenches
