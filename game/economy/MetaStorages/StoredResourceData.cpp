/*
 * Searches a list of counts for a kind's live entry, and adds or subtracts two counts of one kind.
 */
#include "game/economy/MetaStorages/StoredResourceData.h"

#include <stdexcept>

namespace Quorvane::MetaStorages
{

bool StoredResourceData::HasResourceTypeIn(const std::vector<StoredResourceData>& list,
                                           const WorldResources::WorldResourceType& resourceType, int& index)
{
    // Walking from the back meets the newest entry first; an empty list starts at -1 and skips the
    // loop.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
    {
        const StoredResourceData& entry = list[static_cast<std::size_t>(i)];
        if (entry.ResourceType.Get() != &resourceType)
            continue;
        // With entries of 3 and then 0 of one kind the result is false and -1: the older 3 is not
        // reached.
        index = entry.Amount != 0 ? i : -1;
        return index >= 0;
    }
    index = -1;
    return false;
}

StoredResourceData operator+(const StoredResourceData& a, const StoredResourceData& b)
{
    if (a.ResourceType.Get() != b.ResourceType.Get())
        throw std::invalid_argument("Trying To Add StoredResourceData With Different Resource Types!");
    return StoredResourceData{a.ResourceType, a.Amount + b.Amount};
}

StoredResourceData operator-(const StoredResourceData& a, const StoredResourceData& b)
{
    if (a.ResourceType.Get() != b.ResourceType.Get())
        throw std::invalid_argument("Trying To Minus StoredResourceData With Different Resource Types!");
    // There is no floor at zero: 2 minus 5 gives -3.
    return StoredResourceData{a.ResourceType, a.Amount - b.Amount};
}

} // namespace Quorvane::MetaStorages
