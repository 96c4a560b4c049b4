/*
 * Spreads items over a grid of towers and hands each new one to the tower whose last placed
 * position is lowest. Initialize builds the grid from the origin's pose and has to run before
 * items are added, since without towers an item just gets the origin pose. A removal finds its
 * tower by the address of the list that GetStackedItemsWith returned, so that pointer must come
 * from the current towers.
 */
#include "game/economy/WorldResources/ItemStackerRowsVertical.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

namespace Quorvane::WorldResources
{

const ItemStacker::ResourcesList* ItemStackerRowsVertical::GetStackedItemsWith(const WorldResource& item)
{
    for (const ItemsTower& tower : _allItemTowers)
        if (tower.Contains(item))
            return &tower.StoredResources();
    engine::Log::Error("Can't find resource in rows item stacker!", &item);
    return nullptr;
}

void ItemStackerRowsVertical::Initialize()
{
    const ItemPose origin = OriginItemPose();
    const int rows = _rowsCount > 0 ? _rowsCount : 0;
    const int columns = _columnsCount > 0 ? _columnsCount : 0;
    // Forgets whatever the old towers held and invalidates list pointers handed out earlier.
    _allItemTowers.clear();
    _allItemTowers.reserve(static_cast<std::size_t>(rows * columns));
    // Row by row: with 3 rows and 2 columns, index 3 is r = 1, c = 1, so with the default
    // distances it stands at the origin plus (1, 0, 1).
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            _allItemTowers.emplace_back(origin.position + static_cast<float>(r) * _distanceBetweenRows +
                                            static_cast<float>(c) * _distanceBetweenColumns,
                                        origin.rotation);
}

ItemPose ItemStackerRowsVertical::AddItem(WorldResource& item)
{
    const int index = LowestTowerIndex();
    if (index < 0)
    {
        // No towers (0 rows or columns): the item sits at the origin.
        return OriginItemPose();
    }
    return _allItemTowers[static_cast<std::size_t>(index)].AddItem(item);
}

ItemPose ItemStackerRowsVertical::GetLocalNextItemPositionAndRotation(const WorldResourceType* resourceType) const
{
    // The same choice as in AddItem, so the pose matches the one the next item of this kind gets
    // if the towers do not change in between.
    const int index = LowestTowerIndex();
    if (index < 0)
        return OriginItemPose();
    return _allItemTowers[static_cast<std::size_t>(index)].GetLocalNextItemPositionAndRotation(resourceType);
}

void ItemStackerRowsVertical::SetNewLastStoredResource(WorldResource* item, const ResourcesList* list)
{
    for (ItemsTower& tower : _allItemTowers)
        if (tower.HasThisList(list))
        {
            tower.SetNewLastStoredResource(item);
            return;
        }
}

int ItemStackerRowsVertical::LowestTowerIndex() const
{
    int lowest = -1;
    // The strict comparison keeps the first of equal towers: heights 0.5, 0.2, 0.2 give index 1.
    for (int i = 0; i < static_cast<int>(_allItemTowers.size()); ++i)
        if (lowest < 0 || _allItemTowers[static_cast<std::size_t>(i)].Height() <
                              _allItemTowers[static_cast<std::size_t>(lowest)].Height())
            lowest = i;
    return lowest;
}

void ItemStackerRowsVertical::Reflect(engine::FieldVisitor& visitor)
{
    ItemStacker::Reflect(visitor);
    visitor("_rowsCount", _rowsCount);
    visitor("_columnsCount", _columnsCount);
    visitor("_distanceBetweenRows", _distanceBetweenRows);
    visitor("_distanceBetweenColumns", _distanceBetweenColumns);
}

} // namespace Quorvane::WorldResources
