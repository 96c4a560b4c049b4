/*
 * Turns the authored numbers of a crafting item into values a bench can calculate with. Faulty
 * numbers are replaced or skipped with one warning per asset object and kind of fault, so reading
 * them again does not flood the log.
 */
#include "game/economy/CraftBenches/CraftingItemData.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"

#include <algorithm>
#include <limits>

namespace Quorvane::WorldJobs::CraftBenches
{

int CraftingItemData::TimeToProduce() const
{
    if (_timeToProduce >= 1)
        return _timeToProduce;
    if (!_warnedTime)
    {
        _warnedTime = true;
        engine::Log::WarningF("Crafting item '{}' has a production time of {} s; it is made in 1 s", _uniqueKey,
                              _timeToProduce);
    }
    // CraftBench divides the elapsed seconds by this value, so it must not be 0.
    return 1;
}

int CraftingItemData::CalculateMaxAvailableItemsToProduce(const MetaStorages::IMetaStorage& metaStorage) const
{
    int maxItems = std::numeric_limits<int>::max();
    for (const WorldResources::ResourcesAmountData& input : _originalResources)
    {
        if (input.Amount < 1 || !input.ResourceType)
        {
            if (!_warnedAmount)
            {
                _warnedAmount = true;
                engine::Log::WarningF("Crafting item '{}' has an input without a kind or with an amount below 1; "
                                      "it limits nothing",
                                      _uniqueKey);
            }
            continue;
        }
        // The scarcest input decides: 10 stored at 3 per item allow 3, 4 stored at 2 allow 2, so
        // the result is 2. The check above keeps a zero amount out of this division.
        maxItems = std::min(maxItems, metaStorage.StoredResourcesCountOfType(*input.ResourceType) / input.Amount);
    }
    return maxItems;
}

void CraftingItemData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_uniqueKey", _uniqueKey);
    visitor("_originalResources", _originalResources);
    visitor("_producedResources", _producedResources);
    visitor("_timeToProduce", _timeToProduce);
}

} // namespace Quorvane::WorldJobs::CraftBenches
