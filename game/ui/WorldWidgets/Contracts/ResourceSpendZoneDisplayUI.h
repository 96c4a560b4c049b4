#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/economy/SpendZones/Contracts/SpendZoneVisualType.h"

#include <utility>
#include <vector>

namespace engine
{
class Image;
}

namespace Quorvane::SpendZones
{
class SpendData;
class SpendZoneVisualsData;
} // namespace Quorvane::SpendZones

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI::World
{

class SpendDataDisplayUI;

// A spend zone's world panel: the main icon of what the zone opens and one row per requested kind with the paid
// and the target count. Rows are made from the row template on first registration and live as long as the panel
// (DeleteAllDisplays removes them all at once).
class ResourceSpendZoneDisplayUI : public engine::Component
{
public:
    // Stores the kind of zone and shows its main icon.
    void SetVisualType(SpendZones::SpendZoneVisualType visualType);
    // The kind's row, made when there is none, set to the counts; registering a kind again overwrites them.
    void RegisterDisplay(const SpendZones::SpendData& spendData, int startCount, int targetCount);
    // Sets the paid count of the kind's row; nothing for a kind without a row.
    void SetResourcesCount(const WorldResources::WorldResourceType& resourceType, int newCount);
    void AddOneToResourceCount(const WorldResources::WorldResourceType& resourceType);
    // World position of the kind's row icon; the panel's own position for a kind without a row. [Units: wu]
    engine::Vector3 GetWorldPositionOfIcon(const WorldResources::WorldResourceType& resourceType) const;
    void DeleteAllDisplays();

    SpendZones::SpendZoneVisualType VisualType() const { return _visualType; }
    // Null for a kind without a row.
    SpendDataDisplayUI* FindDisplay(const WorldResources::WorldResourceType& resourceType) const;
    int DisplaysCount() const { return static_cast<int>(_displays.size()); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    SpendDataDisplayUI& CreateNewDisplayOrGetExisting(WorldResources::WorldResourceType& resourceType);

    engine::Ref<SpendDataDisplayUI> _displayTemplate;
    // Parent of the rows; the panel's own node when not set.
    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::Image> _mainIcon;
    engine::Ref<SpendZones::SpendZoneVisualsData> _visualsData;
    SpendZones::SpendZoneVisualType _visualType = SpendZones::SpendZoneVisualType::Workbench;
    std::vector<std::pair<engine::Ref<WorldResources::WorldResourceType>, engine::Ref<SpendDataDisplayUI>>> _displays;
};

} // namespace Quorvane::UI::World
