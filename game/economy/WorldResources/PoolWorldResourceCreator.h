#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/WorldResourcePooledData.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <unordered_map>
#include <vector>

namespace Quorvane::WorldResources
{

// Makes world items from one stack pool per kind: the catalogue's kinds at Initialize, any other kind when it is
// first registered or created.
class PoolWorldResourceCreator final : public engine::Component, public IWorldResourceCreator
{
public:
    void Construct(AllGameWorldResources* allGameWorldResources);
    // Registers the catalogue's kinds in catalogue order; once.
    void Initialize() override;

    std::span<const engine::Ref<WorldResourceType>> AllResourcesLoadedInScene() const override
    {
        return _allResourcesLoadedInScene;
    }
    AllGameWorldResources* GetAllGameWorldResources() const override { return _allGameWorldResources.Get(); }
    WorldResource& CreateResource(WorldResourceType& resourceType, const engine::Vector3& position,
                                  const engine::Quaternion& rotation) override;
    void RegisterResource(WorldResourceType& resourceType) override;

    // Kinds registered before and after Initialize, each in order.
    const std::vector<engine::Ref<WorldResourceType>>& OriginalRegisteredResources() const
    {
        return _originalRegisteredResources;
    }
    const std::vector<engine::Ref<WorldResourceType>>& RegisteredDuringGameplay() const
    {
        return _registeredDuringGameplay;
    }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    // Items made up front per kind. [Limit: >= 0]
    int _initialItemsCount = 4;
    engine::Ref<engine::Transform> _resourcesParent;
    bool _disableEnableItems = true;
    std::vector<engine::Ref<WorldResourceType>> _originalRegisteredResources;
    std::vector<engine::Ref<WorldResourceType>> _registeredDuringGameplay;
    std::vector<engine::Ref<WorldResourceType>> _allResourcesLoadedInScene;
    bool _initialized = false;
    std::unordered_map<const WorldResourceType*, WorldResourcePooledData> _worldResourcePools;
    engine::Ref<AllGameWorldResources> _allGameWorldResources;
};

} // namespace Quorvane::WorldResources
