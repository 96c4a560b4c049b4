#include "game/combat/GlobalMap/Roads/MapSquadIcons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/GlobalMap/Roads/RoadsGraph.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"

#include <algorithm>
#include <utility>

namespace Quorvane::Map::Roads
{

MapSquadIcons::~MapSquadIcons()
{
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
}

void MapSquadIcons::Construct(RoadsGraph& roadsGraph, engine::Component& mainCityPoint, RaidPointLookup findRaidPoint)
{
    _roadsGraph.Reset(&roadsGraph);
    _mainCityPoint.Reset(&mainCityPoint);
    _findRaidPoint = std::move(findRaidPoint);
}

void MapSquadIcons::Subscribe(Core::Raids::GlobalGameRaidsPlayer& raidsService)
{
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
    if (!raidPoint || !mainCityPoint || !graph || !_iconsPool || !_linesPool)
        return;

    GlobalMapSquadIcon& icon = _iconsPool->GetItem();
    MapRoadLineVisualization& line = _linesPool->GetItem();
    graph->CalculatePath(mainCityPoint->GetTransform(), raidPoint->GetTransform(), icon.PathToFollow());
    icon.AttachToRaid(newRaid, *mainCityPoint, *raidPoint);
    line.Show(icon.PathToFollow(), icon);
    _activeIcons.emplace_back(icon);
    _activeLines.emplace_back(line);
}

void MapSquadIcons::RemoveSquadIcon(Combat::Raid::ActiveRaidData& finishedRaid)
{
    const auto iconIt = std::find_if(_activeIcons.begin(), _activeIcons.end(),
                                     [&](const engine::Ref<GlobalMapSquadIcon>& icon)
                                     { return icon && icon->Raid() == &finishedRaid; });
    if (iconIt == _activeIcons.end())
        return;
    GlobalMapSquadIcon* icon = iconIt->Get();
    const auto lineIt = std::find_if(_activeLines.begin(), _activeLines.end(),
                                     [&](const engine::Ref<MapRoadLineVisualization>& line)
                                     { return line && line->SquadIcon() == icon; });
    if (lineIt != _activeLines.end())
    {
        MapRoadLineVisualization* line = lineIt->Get();
        _activeLines.erase(lineIt);
        line->Release();
    }
    _activeIcons.erase(iconIt);
    icon->Release();
}

void MapSquadIcons::UpdateIcons()
{
    for (int i = static_cast<int>(_activeIcons.size()) - 1; i >= 0; --i)
        if (GlobalMapSquadIcon* icon = _activeIcons[static_cast<std::size_t>(i)].Get())
            icon->UpdatePositionAndTime();
}

} // namespace Quorvane::Map::Roads
