#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"
#include "game/combat/GlobalMap/Roads/MapRoadLineVisualization.h"
#include "game/core/Pools/ComponentStackPool.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine
{
class Transform;
}

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Map::Roads
{

class RoadsGraph;

// The map visual's running raids: one pooled icon and route line per raid, shown when it starts (or at start-up
// for raids already running) and taken away when it returns or is completed. Owned by the map visual, which
// moves the icons each frame while the map is open.
class MapSquadIcons
{
public:
    // The map point of a raid's group, or null when the map has none.
    using RaidPointLookup = std::function<engine::Component*(const Core::Raids::StaticRaidData&)>;

    MapSquadIcons() = default;
    MapSquadIcons(const MapSquadIcons&) = delete;
    MapSquadIcons& operator=(const MapSquadIcons&) = delete;
    ~MapSquadIcons();

    // The pools, empty at first, under `parent`; every new icon goes through `constructIcon`. Missing
    // templates are a configuration error at the first raid.
    void Initialize(GlobalMapSquadIcon* iconTemplate, MapRoadLineVisualization* lineTemplate, engine::Transform& parent,
                    std::function<void(GlobalMapSquadIcon&)> constructIcon);
    // Routes run from `mainCityPoint` over `roadsGraph` to the point `findRaidPoint` gives.
    void Construct(RoadsGraph& roadsGraph, engine::Component& mainCityPoint, RaidPointLookup findRaidPoint);
    // Shows the raids already running, from the last to the first, then follows the service's starts and
    // returns (a completion brings its raid back too).
    void Subscribe(Core::Raids::GlobalGameRaidsPlayer& raidsService);
    void Unsubscribe();

    // A new raid: an icon and its line when the map has the raid's point and the raid has none yet, nothing
    // otherwise.
    void OnRaidStarted(Combat::Raid::ActiveRaidData& newRaid);
    // The raid's icon and its line go back to their pools, the last icon and line taking their places; nothing
    // when there is none.
    void RemoveSquadIcon(Combat::Raid::ActiveRaidData& finishedRaid);
    // Every shown icon, from the last to the first, at its place and time.
    void UpdateIcons();

    // Side by side: the line at a place is the icon's at the same place.
    const std::vector<engine::Ref<GlobalMapSquadIcon>>& ActiveIcons() const { return _activeIcons; }
    const std::vector<engine::Ref<MapRoadLineVisualization>>& ActiveLines() const { return _activeLines; }

private:
    std::unique_ptr<Quorvane::Pool::ComponentStackPool<GlobalMapSquadIcon>> _iconsPool;
    std::unique_ptr<Quorvane::Pool::ComponentStackPool<MapRoadLineVisualization>> _linesPool;
    std::vector<engine::Ref<GlobalMapSquadIcon>> _activeIcons;
    std::vector<engine::Ref<MapRoadLineVisualization>> _activeLines;
    // The raid at each place, and each shown raid's place, so that a return finds its icon however many run.
    std::vector<const Combat::Raid::ActiveRaidData*> _raidAtPlace;
    std::unordered_map<const Combat::Raid::ActiveRaidData*, std::size_t> _placeOfRaid;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _raidsService;
    engine::Ref<RoadsGraph> _roadsGraph;
    engine::Ref<engine::Component> _mainCityPoint;
    RaidPointLookup _findRaidPoint;
    engine::EventToken _startedToken;
    engine::EventToken _returnedToken;
};

} // namespace Quorvane::Map::Roads
