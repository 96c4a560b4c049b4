/*
 * Stacks items of differing sizes along Y by remembering the last placed item and its position.
 * The next pose is computed from those two, AddItem stores it as the new last placement, and a
 * removal moves the memory back to the item that now ends the pile.
 */
#include "game/economy/WorldResources/ItemsTower.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <algorithm>

namespace Quorvane::WorldResources
{

namespace
{
engine::Bounds BoundsOf(const WorldResourceType* resourceType)
{
    if (resourceType)
        return resourceType->MeshBounds();
    engine::Bounds bounds;
    bounds.extents = engine::Vector3{0.5f};
    return bounds;
}
} // namespace

ItemsTower::ItemsTower(const engine::Vector3& origin, const engine::Quaternion& rotation)
    : _origin(origin), _rotation(rotation)
{
}

bool ItemsTower::Contains(const WorldResource& item) const
{
    return std::any_of(_storedResources.begin(), _storedResources.end(),
                       [&](const engine::Ref<WorldResource>& stored) { return stored.Get() == &item; });
}

ItemPose ItemsTower::GetLocalNextItemPositionAndRotation(const WorldResourceType* resourceType) const
{
    // With the origin at y 0 and kinds whose bounds have center.y 0 and extents.y 0.5, the first
    // item lands at 0.5; the second starts from 0.5 + 0 + 0.5 = 1 and lands at 1.5.
    engine::Vector3 position = _origin;
    if (const WorldResource* last = _lastPlacedResource.Get())
    {
        const engine::Bounds lastBounds = BoundsOf(last->ResourceType());
        position = _lastPlacedItemPosition;
        position.y += lastBounds.center.y + lastBounds.extents.y;
    }
    position.y += BoundsOf(resourceType).extents.y;
    return ItemPose{position, _rotation};
}

ItemPose ItemsTower::AddItem(WorldResource& item)
{
    if (Contains(item))
        engine::Log::Error("Trying Add Resource To Tower That Has This Resource!", &item);
    // Computed before the item becomes the last placed one, or it would be stacked on itself.
    const ItemPose pose = GetLocalNextItemPositionAndRotation(item.ResourceType());
    _lastPlacedItemPosition = pose.position;
    _lastPlacedResource.Reset(&item);
    _storedResources.emplace_back(&item);
    return pose;
}

void ItemsTower::SetNewLastStoredResource(WorldResource* item)
{
    if (!item)
    {
        _lastPlacedItemPosition = _origin;
        _lastPlacedResource.Reset();
        _storedResources.clear();
        return;
    }
    // The height comes from where the item's transform is at this moment, not from the pose
    // returned when it was added.
    _lastPlacedItemPosition = item->GetTransform().LocalPosition();
    _lastPlacedResource.Reset(item);
    auto it = std::find_if(_storedResources.begin(), _storedResources.end(),
                           [&](const engine::Ref<WorldResource>& stored) { return stored.Get() == item; });
    // The item itself stays, hence the + 1; an item that is not found leaves the list as it was.
    if (it != _storedResources.end())
        _storedResources.erase(it + 1, _storedResources.end());
}

} // namespace Quorvane::WorldResources
