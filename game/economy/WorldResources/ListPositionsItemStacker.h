#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/economy/WorldResources/ItemStacker.h"

#include <vector>

namespace Quorvane::WorldResources
{

// Items at designer-placed points: the n-th item (from 0) takes point n, items beyond the points the origin.
class ListPositionsItemStacker final : public ItemStacker
{
public:
    const ResourcesList* GetStackedItemsWith(const WorldResource& item) override;
    void Initialize() override {}
    ItemPose AddItem(WorldResource& item) override;
    // Always the origin: an item created there flies to its point.
    ItemPose GetLocalNextItemPositionAndRotation(const WorldResourceType* resourceType) const override;
    void SetNewLastStoredResource(WorldResource* item, const ResourcesList* list) override;

    void SetStoredPoints(std::vector<engine::Ref<engine::Transform>> points) { _storedPoints = std::move(points); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    std::vector<engine::Ref<engine::Transform>> _storedPoints;
    ResourcesList _storedResources;
};

} // namespace Quorvane::WorldResources
