/*
 * Connects the map visual to the set of raid icons. InitializeRoads checks the references, builds
 * the graph, gives the icon set its callbacks and subscribes it to the raids service. UpdateIcons
 * and OnDestroy touch the icons only after that setup, with _initialized as the gate.
 */
#include "game/combat/GlobalMap/Roads/GlobalMapRoads.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/Points/MapStartRaidPoint.h"
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"
#include "game/combat/GlobalMap/Roads/RoadsGraph.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Map::Roads
{

void GlobalMapRoads::InitializeRoads(GlobalMapVisual& visual)
{
    if (_initialized)
        return;
    // The message names the first missing reference in the order graph, icon prefab, line prefab.
    if (!_roadsGraph || !_raidSquadIconPrefab || !_roadLinePrefab)
        Helpers::ThrowMisconfigured(*this, "GlobalMapRoads",
                                    !_roadsGraph            ? "has no _roadsGraph"
                                    : !_raidSquadIconPrefab ? "has no _raidSquadIconPrefab"
                                                            : "has no _roadLinePrefab");
    MapInteractablePoint* mainCity = visual.MainCityPoint();
    Core::Raids::GlobalGameRaidsPlayer* raids = visual.RaidsPlayer();
    // Unlike a missing prefab, this is only logged. _initialized stays false, so the frame updates
    // skip the icons and a later call can try again.
    if (!mainCity || !raids)
    {
        engine::Log::Warning("GlobalMapRoads '" + GetGameObject().Name() +
                                 "': the map has no main-city point or raids service; no raid icons are shown",
                             this);
        return;
    }
    _initialized = true;
    // Set before the icons are initialised, because ConstructIcon takes the audio player and map
    // from it; without it an icon would get neither.
    _visual.Reset(&visual);
    _roadsGraph->Initialize();
    _icons.Initialize(_raidSquadIconPrefab.Get(), _roadLinePrefab.Get(), GetTransform(),
                      [this](GlobalMapSquadIcon& icon) { ConstructIcon(icon); });
    _icons.Construct(*_roadsGraph, *mainCity,
                     [this](const Core::Raids::StaticRaidData& raid) -> engine::Component*
                     {
                         // Null when the visual is gone or no group on the map holds the raid.
                         GlobalMapVisual* map = _visual.Get();
                         return map ? map->TryFindMapPointWithRaidData(raid) : nullptr;
                     });
    // Subscribed last, so that a raid event finds the prefabs, graph and lookup in place.
    _icons.Subscribe(*raids);
}

void GlobalMapRoads::ConstructIcon(GlobalMapSquadIcon& icon)
{
    GlobalMapVisual* visual = _visual.Get();
    Audio::IGlobalAudioPlayer* audio = visual ? visual->AudioPlayer() : nullptr;
    IGlobalMap* map = visual ? visual->Map() : nullptr;
    // An icon left here gets no click sound and no progress request, so tapping it has no effect.
    if (!audio || !map)
        return;
    // This call gives the icon what every map point gets; the next overload adds the handler for
    // its tap.
    visual->ConstructInteractablePoint(icon);
    // A tap on an icon asks the map's windows for that raid's progress.
    icon.Construct(*audio,
                   [map = engine::Ref<IGlobalMap>(map)](Core::Raids::StaticRaidData& raid)
                   {
                       if (IGlobalMap* target = map.Get())
                           target->RequestShowRaidProgress(raid);
                   });
}

GlobalMapSquadIcon* GlobalMapRoads::TryGetSquadIconWithRaid(const Combat::Raid::ActiveRaidData& raidData) const
{
    const auto& icons = _icons.ActiveIcons();
    // Compared by address. Raid() is null for a detached icon, so one waiting for reuse does not
    // match.
    for (auto it = icons.rbegin(); it != icons.rend(); ++it)
        if (GlobalMapSquadIcon* icon = it->Get(); icon && icon->Raid() == &raidData)
            return icon;
    return nullptr;
}

void GlobalMapRoads::UpdateIcons()
{
    // The visual calls this each frame whether or not the setup succeeded.
    if (_initialized)
        _icons.UpdateIcons();
}

void GlobalMapRoads::OnDestroy()
{
    if (_initialized)
        _icons.Unsubscribe();
}

void GlobalMapRoads::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_roadsGraph", _roadsGraph);
    visitor("_raidSquadIconPrefab", _raidSquadIconPrefab);
    visitor("_roadLinePrefab", _roadLinePrefab);
}

} // namespace Quorvane::Map::Roads
