#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

#include <span>

namespace Quorvane::WorldResources
{

class AllGameWorldResources;
class WorldResource;
class WorldResourceType;

// The scene's maker of world items, one pool per kind.
class IWorldResourceCreator : public ILevelService, public Quorvane::Pool::IInitializable
{
public:
    // The kinds that have a pool, in the order they were registered.
    virtual std::span<const engine::Ref<WorldResourceType>> AllResourcesLoadedInScene() const = 0;
    virtual AllGameWorldResources* GetAllGameWorldResources() const = 0;
    // An item of the kind at the world pose, from its pool (a pool is made for a kind that has none).
    virtual WorldResource& CreateResource(WorldResourceType& resourceType, const engine::Vector3& position,
                                          const engine::Quaternion& rotation) = 0;
    // Makes the kind's pool when it has none; before or after Initialize.
    virtual void RegisterResource(WorldResourceType& resourceType) = 0;
};

} // namespace Quorvane::WorldResources
