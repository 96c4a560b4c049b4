#pragma once

namespace Quorvane::WorldResources
{

class WorldResourcesHolder;

// Whatever carries a pile of world items: a character's hands, or a job storage that is its own pile.
class IWorldResourceHolderProvider
{
public:
    virtual ~IWorldResourceHolderProvider() = default;
    virtual WorldResourcesHolder& ResourcesHolder() = 0;
};

} // namespace Quorvane::WorldResources
