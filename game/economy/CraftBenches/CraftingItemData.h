#pragma once

#include "engine/serialize/Asset.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"

#include <span>
#include <string>
#include <vector>

namespace Quorvane::MetaStorages
{
class IMetaStorage;
}

namespace Quorvane::WorldJobs::CraftBenches
{

// An item a craft bench makes: what one item takes from the inventory, what it gives and how long it takes.
class CraftingItemData final : public engine::Asset
{
public:
    // Unique per item across the game: part of the bench's save keys.
    const std::string& UniqueKey() const { return _uniqueKey; }
    std::span<const WorldResources::ResourcesAmountData> OriginalResources() const { return _originalResources; }
    const std::vector<WorldResources::ResourcesAmountData>& OriginalResourcesAsList() const
    {
        return _originalResources;
    }
    const WorldResources::ResourcesAmountData& ProducedResources() const { return _producedResources; }
    // Whole seconds per item; an authored time below 1 reads as 1 (after a warning naming the item).
    // [Units: s] [Limit: >= 1]
    int TimeToProduce() const;

    // How many items the stored inputs pay for: the least whole quotient over the inputs (2147483647 with none).
    // An input amount below 1 limits nothing (after a warning naming the item).
    int CalculateMaxAvailableItemsToProduce(const MetaStorages::IMetaStorage& metaStorage) const;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::string _uniqueKey = "item_key";
    std::vector<WorldResources::ResourcesAmountData> _originalResources;
    WorldResources::ResourcesAmountData _producedResources;
    int _timeToProduce = 0;
    // Each fault of the asset is reported once, not at every read.
    mutable bool _warnedTime = false;
    mutable bool _warnedAmount = false;
};

} // namespace Quorvane::WorldJobs::CraftBenches
