#pragma once

#include "game/economy/WorldResources/ItemStacker.h"
#include "game/economy/WorldResources/ItemsTower.h"

namespace Quorvane::WorldResources
{

// One tower at the origin: a hand's or a small storage's pile.
class VerticalItemStacker final : public ItemStacker
{
public:
    // The tower's list, whatever the item.
    const ResourcesList* GetStackedItemsWith(const WorldResource& item) override;
    void Initialize() override;
    ItemPose AddItem(WorldResource& item) override;
    ItemPose GetLocalNextItemPositionAndRotation(const WorldResourceType* resourceType) const override;
    void SetNewLastStoredResource(WorldResource* item, const ResourcesList* list) override;

    const ItemsTower& Tower() const { return _itemsTower; }

private:
    ItemsTower _itemsTower;
};

} // namespace Quorvane::WorldResources
