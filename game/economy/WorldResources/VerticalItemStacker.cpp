/*
 * Forwards the stacker calls to a single tower, which does the placing and the bookkeeping. With
 * only one pile, the arguments that would select one are ignored.
 */
#include "game/economy/WorldResources/VerticalItemStacker.h"

namespace Quorvane::WorldResources
{

const ItemStacker::ResourcesList* VerticalItemStacker::GetStackedItemsWith(const WorldResource&)
{
    return &_itemsTower.StoredResources();
}

void VerticalItemStacker::Initialize()
{
    const ItemPose origin = OriginItemPose();
    // Starts a fresh tower at the origin's current local pose; items held by the previous one are
    // forgotten.
    _itemsTower = ItemsTower(origin.position, origin.rotation);
}

ItemPose VerticalItemStacker::AddItem(WorldResource& item)
{
    return _itemsTower.AddItem(item);
}

ItemPose VerticalItemStacker::GetLocalNextItemPositionAndRotation(const WorldResourceType* resourceType) const
{
    return _itemsTower.GetLocalNextItemPositionAndRotation(resourceType);
}

void VerticalItemStacker::SetNewLastStoredResource(WorldResource* item, const ResourcesList*)
{
    _itemsTower.SetNewLastStoredResource(item);
}

} // namespace Quorvane::WorldResources
