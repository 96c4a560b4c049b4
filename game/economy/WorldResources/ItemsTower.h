#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/economy/WorldResources/Contracts/ItemPose.h"

#include <vector>

namespace Quorvane::WorldResources
{

class WorldResource;
class WorldResourceType;

// One vertical pile, bottom first: each item sits on the one placed before it, by the kinds' bounds.
class ItemsTower
{
public:
    using ResourcesList = std::vector<engine::Ref<WorldResource>>;

    ItemsTower() = default;
    ItemsTower(const engine::Vector3& origin, const engine::Quaternion& rotation);

    // Y of the last placed position: 0 before the first item, the origin's Y once emptied by a removal.
    float Height() const { return _lastPlacedItemPosition.y; }
    const ResourcesList& StoredResources() const { return _storedResources; }
    bool Contains(const WorldResource& item) const;
    bool HasThisList(const ResourcesList* list) const { return list == &_storedResources; }

    // On the last placed item (raised by its kind's bounds top), else at the origin; then raised by the new kind's
    // half height. A null kind has the default bounds.
    ItemPose GetLocalNextItemPositionAndRotation(const WorldResourceType* resourceType) const;
    ItemPose AddItem(WorldResource& item);
    // The pile now ends at `item` (none: it is empty) and forgets every item above it.
    void SetNewLastStoredResource(WorldResource* item);

private:
    engine::Vector3 _origin{0.0f};
    engine::Quaternion _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _lastPlacedItemPosition{0.0f};
    engine::Ref<WorldResource> _lastPlacedResource;
    ResourcesList _storedResources;
};

} // namespace Quorvane::WorldResources
