#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace engine
{
class VerticalLayoutGroup;
}

namespace Quorvane::MetaStorages
{
class IMetaStorage;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI::StoredResources
{

class StoredResourceDisplay;

// The HUD column of how many of each kind the inventory holds: a counter per kind, made the first time the kind
// matters and kept at its place for the life of the scene, stacked in creation order and shown while its count
// is above 0. The flying icons ask it where a kind's counter is.
class StoredResourcesUI final : public engine::Component
{
public:
    using ActiveDisplaysCountChangedEvent = engine::Event<StoredResourcesUI&, int>;

    // Keeps the inventory and the scene's kinds, in the order their counters are made at start.
    void Construct(MetaStorages::IMetaStorage& metaStorage,
                   std::span<const engine::Ref<WorldResources::WorldResourceType>> allGameWorldResources);
    // Follows the inventory's counts and makes a counter for each kind held now, in the scene's order. Without
    // template, layout parent or inventory the run stops.
    void Initialize();

    int CurrentActiveDisplaysCount() const { return _currentActiveDisplaysCount; }
    // The size of one counter, the template's. [Units: px]
    engine::Vector2 DisplaySize() const;
    // The gap between counters, the layout's spacing. [Units: px]
    float DistanceBetweenDisplays() const;
    // The screen position of the kind's counter icon while it shows, else of the column. [Units: px]
    engine::Vector2 GetResourceIconPositionInPixelSpace(const WorldResources::WorldResourceType& resourceType) const;
    // Raised with the new number when the number of shown counters changes.
    ActiveDisplaysCountChangedEvent& ActiveDisplaysCountChanged() { return _activeDisplaysCountChanged; }

    // The counters in creation order.
    const std::vector<engine::Ref<StoredResourceDisplay>>& AllDisplays() const { return _allDisplays; }
    // Null while the kind has none.
    StoredResourceDisplay* DisplayOf(const WorldResources::WorldResourceType& resourceType) const;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnStoredResourcesCountChanged(MetaStorages::IMetaStorage& storage,
                                       WorldResources::WorldResourceType& resourceType, int newAmount);
    void SetDisplay(WorldResources::WorldResourceType& resourceType, int amount);
    void UpdateActiveDisplaysCount();

    engine::Ref<StoredResourceDisplay> _resourceDisplayTemplate;
    engine::Ref<engine::VerticalLayoutGroup> _contentParent;

    std::unordered_map<const WorldResources::WorldResourceType*, engine::Ref<StoredResourceDisplay>> _displays;
    std::vector<engine::Ref<StoredResourceDisplay>> _allDisplays;
    int _currentActiveDisplaysCount = 0;
    engine::Ref<MetaStorages::IMetaStorage> _metaStorage;
    std::vector<engine::Ref<WorldResources::WorldResourceType>> _allGameWorldResources;
    ActiveDisplaysCountChangedEvent _activeDisplaysCountChanged;
    bool _subscribed = false;
};

} // namespace Quorvane::UI::StoredResources
