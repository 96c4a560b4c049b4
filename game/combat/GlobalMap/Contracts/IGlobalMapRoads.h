#pragma once

namespace Quorvane::Map
{
class GlobalMapSquadIcon;
}

namespace Quorvane::Combat::Raid
{
class ActiveRaidData;
}

namespace Quorvane::Map
{

class GlobalMapVisual;

// The map's roads and raid icons, as the map visual drives them: built once at the map's start-up (the graph,
// the icons of raids running at boot, the raids service's start/return/completion), then moved every frame while
// the map is open. The map runs without roads when its template has none.
class IGlobalMapRoads
{
public:
    virtual ~IGlobalMapRoads() = default;

    // At the end of the visual's start-up, after its points are initialised.
    virtual void InitializeRoads(GlobalMapVisual& visual) = 0;
    // Each frame while the map is open: every shown icon's position and time left.
    virtual void UpdateIcons() = 0;
    // The shown icon of that raid, the newest first; null when it has none.
    virtual Map::GlobalMapSquadIcon* TryGetSquadIconWithRaid(const Combat::Raid::ActiveRaidData& raidData) const = 0;
};

} // namespace Quorvane::Map
