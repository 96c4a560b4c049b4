/*
 * Stores a reference to the resource kind it is given, which ShownResourceType then returns.
 */
#include "game/ui/Widgets/Contracts/ResourceIcon.h"

#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::UI::Details
{

void ResourceIcon::RememberShownType(WorldResources::WorldResourceType& resourceType)
{
    _resourceType.Reset(&resourceType);
}

} // namespace Quorvane::UI::Details
