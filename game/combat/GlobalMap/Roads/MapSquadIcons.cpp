/*
 * Keeps an icon and a route line on the map for each running raid whose point can be found.
 * Initialize and Construct must both come before Subscribe, which shows the running raids at once
 * and would skip them without pools, graph or city point. Starts and returns then arrive as
 * service events, adding a pair at the end of the lists or taking one out. Three parallel lists
 * and a raid-to-place map describe the same pairs, so they are always changed together.
 */
#include "game/combat/GlobalMap/Roads/MapSquadIcons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/GlobalMap/Roads/RoadsGraph.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"

#include <utility>

namespace Quorvane::Map::Roads
{

MapSquadIcons::~MapSquadIcons()
{
    // The event handlers capture this object, so they must be gone before it is.
    Unsubscribe();
}

void MapSquadIcons::Initialize(GlobalMapSquadIcon* iconTemplate, MapRoadLineVisualization* lineTemplate,
                               engine::Transform& parent, std::function<void(GlobalMapSquadIcon&)> constructIcon)
{
    _iconsPool = Quorvane::Pool::ComponentStackPool<GlobalMapSquadIcon>::CreateInitializableFast(
        iconTemplate, 0, &parent, true, std::move(constructIcon));
    _linesPool = Quorvane::Pool::ComponentStackPool<MapRoadLineVisualization>::CreateInitializableFast(
        lineTemplate, 0, &parent, true, nullptr);
    _activeIcons.reserve(8);
    _activeLines.reserve(8);
    _raidAtPlace.reserve(8);
}

void MapSquadIcons::Construct(RoadsGraph& roadsGraph, engine::Component& mainCityPoint, RaidPointLookup findRaidPoint)
{
    _roadsGraph.Reset(&roadsGraph);
    _mainCityPoint.Reset(&mainCityPoint);
    _findRaidPoint = std::move(findRaidPoint);
}

void MapSquadIcons::Subscribe(Core::Raids::GlobalGameRaidsPlayer& raidsService)
{
    // Drops the handlers of an earlier call, whose tokens would otherwise be overwritten and lost.
    // Icons already shown stay, and OnRaidStarted passes over their raids.
    Unsubscribe();
    _raidsService.Reset(&raidsService);

    const auto& running = raidsService.ActiveRaids();
    for (auto it = running.rbegin(); it != running.rend(); ++it)
        OnRaidStarted(**it);
    _startedToken =
        raidsService.ActiveRaidStarted().Subscribe([this](Combat::Raid::ActiveRaidData& raid) { OnRaidStarted(raid); });
    _returnedToken = raidsService.ActiveRaidReturnedToCity().Subscribe([this](Combat::Raid::ActiveRaidData& raid)
                                                                       { RemoveSquadIcon(raid); });
}

void MapSquadIcons::Unsubscribe()
{
    // The service is forgotten below, so a second call finds none and does nothing.
    if (Core::Raids::GlobalGameRaidsPlayer* service = _raidsService.Get())
    {
        service->ActiveRaidStarted().Unsubscribe(_startedToken);
        service->ActiveRaidReturnedToCity().Unsubscribe(_returnedToken);
    }
    _raidsService.Reset(nullptr);
}

void MapSquadIcons::OnRaidStarted(Combat::Raid::ActiveRaidData& newRaid)
{
    engine::Component* raidPoint = _findRaidPoint ? _findRaidPoint(newRaid.RaidToPlay()) : nullptr;
    engine::Component* mainCityPoint = _mainCityPoint.Get();
    RoadsGraph* graph = _roadsGraph.Get();
    // Everything is checked before the pools are touched, so a refused raid leaves no item taken
    // out.
    if (!raidPoint || !mainCityPoint || !graph || !_iconsPool || !_linesPool || _placeOfRaid.contains(&newRaid))
        return;

    GlobalMapSquadIcon& icon = _iconsPool->GetItem();
    MapRoadLineVisualization& line = _linesPool->GetItem();
    // The route is written into the icon's own path first, because the line below is drawn from
    // that same path.
    graph->CalculatePath(mainCityPoint->GetTransform(), raidPoint->GetTransform(), icon.PathToFollow());
    icon.AttachToRaid(newRaid, *mainCityPoint, *raidPoint);
    line.Show(icon.PathToFollow(), icon);
    // The size before the append is the new pair's place: with two icons shown, the third gets
    // place 2.
    _placeOfRaid.emplace(&newRaid, _activeIcons.size());
    _raidAtPlace.push_back(&newRaid);
    _activeIcons.emplace_back(icon);
    _activeLines.emplace_back(line);
}

void MapSquadIcons::RemoveSquadIcon(Combat::Raid::ActiveRaidData& finishedRaid)
{
    const auto found = _placeOfRaid.find(&finishedRaid);
    if (found == _placeOfRaid.end())
        return;
    // Copied out because erasing the entry invalidates the iterator.
    const std::size_t place = found->second;
    _placeOfRaid.erase(found);
    GlobalMapSquadIcon* icon = _activeIcons[place].Get();
    MapRoadLineVisualization* line = _activeLines[place].Get();
    // The last pair fills the gap: no other icon moves, whatever the place.
    if (const std::size_t last = _activeIcons.size() - 1; place != last)
    {
        // With raids A, B, C at places 0, 1, 2, removing A moves C to place 0, and the map entry
        // of C changes from 2 to 0. B stays at 1.
        _activeIcons[place] = std::move(_activeIcons[last]);
        _activeLines[place] = std::move(_activeLines[last]);
        _raidAtPlace[place] = _raidAtPlace[last];
        _placeOfRaid[_raidAtPlace[place]] = place;
    }
    _activeIcons.pop_back();
    _activeLines.pop_back();
    _raidAtPlace.pop_back();
    // Released only when lists and map agree again, so a listener that comes back to this object
    // finds them consistent.
    if (line)
        line->Release();
    if (icon)
        icon->Release();
}

void MapSquadIcons::UpdateIcons()
{
    // Going backwards suits the removal above: if an icon went away during its own update, the one
    // moved into its place would already have been updated. The index is signed so that the loop
    // can end below zero.
    for (int i = static_cast<int>(_activeIcons.size()) - 1; i >= 0; --i)
        if (GlobalMapSquadIcon* icon = _activeIcons[static_cast<std::size_t>(i)].Get())
            icon->UpdatePositionAndTime();
}

} // namespace Quorvane::Map::Roads
