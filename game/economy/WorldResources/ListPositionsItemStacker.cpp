/*
 * Gives each new item the local pose of the point whose index equals the number of items already
 * held. There is a single list, so arguments that would select a pile are ignored. Cutting the
 * list back on a removal also frees the later points for the next items.
 */
#include "game/economy/WorldResources/ListPositionsItemStacker.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

#include <algorithm>

namespace Quorvane::WorldResources
{

const ItemStacker::ResourcesList* ListPositionsItemStacker::GetStackedItemsWith(const WorldResource&)
{
    return &_storedResources;
}

ItemPose ListPositionsItemStacker::AddItem(WorldResource& item)
{
    // Counted before the append: with two items held, the new one takes index 2. An unset point
    // falls back to the origin just as a missing one does.
    const std::size_t n = _storedResources.size();
    _storedResources.emplace_back(&item);
    if (n < _storedPoints.size())
        if (const engine::Transform* point = _storedPoints[n].Get())
            return ItemPose{point->LocalPosition(), point->LocalRotation()};
    return OriginItemPose();
}

ItemPose ListPositionsItemStacker::GetLocalNextItemPositionAndRotation(const WorldResourceType*) const
{
    return OriginItemPose();
}

void ListPositionsItemStacker::SetNewLastStoredResource(WorldResource* item, const ResourcesList*)
{
    if (!item)
    {
        _storedResources.clear();
        return;
    }
    auto it = std::find_if(_storedResources.begin(), _storedResources.end(),
                           [&](const engine::Ref<WorldResource>& stored) { return stored.Get() == item; });
    if (it != _storedResources.end())
        _storedResources.erase(it + 1, _storedResources.end());
}

void ListPositionsItemStacker::Reflect(engine::FieldVisitor& visitor)
{
    ItemStacker::Reflect(visitor);
    visitor("_storedPoints", _storedPoints);
}

} // namespace Quorvane::WorldResources
