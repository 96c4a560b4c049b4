#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMapRoads.h"
#include "game/combat/GlobalMap/Roads/MapSquadIcons.h"

namespace Quorvane::Map::Roads
{

class RoadsGraph;

// The map's roads and raid icons as the map visual drives them: the graph built once, an icon for every running
// raid from the main-city point to the raid's point, moved every frame while the map is open.
class GlobalMapRoads final : public engine::Component, public IGlobalMapRoads
{
public:
    void InitializeRoads(GlobalMapVisual& visual) override;
    void UpdateIcons() override;
    GlobalMapSquadIcon* TryGetSquadIconWithRaid(const Combat::Raid::ActiveRaidData& raidData) const override;

    const MapSquadIcons& Icons() const { return _icons; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnDestroy() override;

private:
    void ConstructIcon(GlobalMapSquadIcon& icon);

    engine::Ref<RoadsGraph> _roadsGraph;
    engine::Ref<GlobalMapSquadIcon> _raidSquadIconPrefab;
    engine::Ref<MapRoadLineVisualization> _roadLinePrefab;

    engine::Ref<GlobalMapVisual> _visual;
    MapSquadIcons _icons;
    bool _initialized = false;
};

} // namespace Quorvane::Map::Roads
