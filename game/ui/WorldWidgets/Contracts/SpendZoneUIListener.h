#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Displayer
{
class ScaleDisplayer;
}

namespace Quorvane::SpendZones
{
class ResourceSpendZone;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::UI::World
{

class ResourceSpendZoneDisplayUI;

// Binds a spend zone to its world panel: the panel counts up one for every paid unit and hides itself, animated,
// once the zone is fully paid; the zone shows and hides it with its interaction area.
class SpendZoneUIListener : public engine::Component
{
public:
    // Once, by the zone at the end of its own Initialize: listens to the zone, initialises the displayer, sets the
    // panel's look and registers one row per requested kind with its paid and target counts.
    void Initialize(SpendZones::ResourceSpendZone& spendZone);

    void Show();
    void Hide();
    void ShowImmediate();
    void HideImmediate();

    ResourceSpendZoneDisplayUI* SpendZoneDisplay() const { return _spendZoneDisplay.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void OnResourceSpent(SpendZones::ResourceSpendZone& zone, WorldResources::WorldResourceType& resourceType);
    void OnAllResourcesSpent(SpendZones::ResourceSpendZone& zone);

    engine::Ref<ResourceSpendZoneDisplayUI> _spendZoneDisplay;
    engine::Ref<Displayer::ScaleDisplayer> _displayer;
    engine::Ref<SpendZones::ResourceSpendZone> _spendZone;
};

} // namespace Quorvane::UI::World
