#pragma once

#include "game/economy/WorldResources/ItemStacker.h"
#include "game/economy/WorldResources/ItemsTower.h"

#include <vector>

namespace Quorvane::WorldResources
{

// Rows x columns towers from the origin; each new item goes on the lowest tower (the first of equal ones), so
// a layer fills before the next begins.
class ItemStackerRowsVertical final : public ItemStacker
{
public:
    // The list of the tower holding the item; an item in no tower logs an error and gives none.
    const ResourcesList* GetStackedItemsWith(const WorldResource& item) override;
    void Initialize() override;
    ItemPose AddItem(WorldResource& item) override;
    ItemPose GetLocalNextItemPositionAndRotation(const WorldResourceType* resourceType) const override;
    // Applies to the tower whose list is `list`; nothing when no tower has it.
    void SetNewLastStoredResource(WorldResource* item, const ResourcesList* list) override;

    const std::vector<ItemsTower>& Towers() const { return _allItemTowers; }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    int LowestTowerIndex() const;

    // [Limit: >= 0]
    int _rowsCount = 3;
    // [Limit: >= 0]
    int _columnsCount = 2;
    // Offsets of one row and one column from the previous. [Units: wu]
    engine::Vector3 _distanceBetweenRows{1.0f, 0.0f, 0.0f};
    engine::Vector3 _distanceBetweenColumns{0.0f, 0.0f, 1.0f};
    std::vector<ItemsTower> _allItemTowers;
};

} // namespace Quorvane::WorldResources
