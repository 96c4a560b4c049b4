#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <vector>

namespace Quorvane::MetaStorages
{

// A count of one kind. In a storage's list a kind's live entry is always its newest one: an emptied entry stays
// in the list and the next unit of the kind starts a new entry.
struct StoredResourceData
{
    engine::Ref<WorldResources::WorldResourceType> ResourceType;
    int Amount = 0;

    // Looks only at the newest entry of the kind: true with its index when its amount is not 0, else false and -1.
    static bool HasResourceTypeIn(const std::vector<StoredResourceData>& list,
                                  const WorldResources::WorldResourceType& resourceType, int& index);

    // The same kind with the amounts added or subtracted; two kinds throw std::invalid_argument.
    friend StoredResourceData operator+(const StoredResourceData& a, const StoredResourceData& b);
    friend StoredResourceData operator-(const StoredResourceData& a, const StoredResourceData& b);
};

} // namespace Quorvane::MetaStorages
