/*
 * Drives the open world map: it hands the shared services to the placed points, keeps the raid
 * points among them in a second list, and shows, enables and lights those from what the raids
 * service reports. Construct must come before Initialize, which dereferences the stored service
 * and subscribes to two of its events; OnDestroy ends those subscriptions. Show refreshes counts
 * and glow at each opening, and Update passes the frame on to the roads when there are any.
 */
#include "game/combat/GlobalMap/GlobalMapVisual.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMapRoads.h"
#include "game/combat/GlobalMap/Contracts/MapInteractablePoint.h"
#include "game/combat/GlobalMap/Points/MapLoadScenePoint.h"
#include "game/combat/GlobalMap/Points/MapStartRaidPoint.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Map
{

void GlobalMapVisual::Construct(IGlobalMap& map, Core::Raids::GlobalGameRaidsPlayer& globalGameRaidsPlayer,
                                Audio::IGlobalAudioPlayer& audioPlayer)
{
    // The references are stored before the loop because ConstructInteractablePoint reads them back
    // for each point.
    _globalMap = engine::Ref<IGlobalMap>(map);
    _globalGameRaidsPlayer = engine::Ref<Core::Raids::GlobalGameRaidsPlayer>(globalGameRaidsPlayer);
    _audioPlayer = engine::Ref<Audio::IGlobalAudioPlayer>(audioPlayer);
    for (const auto& point : _staticInteractablePoints)
    {
        // An empty entry has to be caught here: Initialize calls through each static point without
        // a null test.
        if (!point)
            Helpers::ThrowMisconfigured(*this, "GlobalMapVisual", "has an empty entry in _staticInteractablePoints");
        ConstructInteractablePoint(*point);
    }
}

void GlobalMapVisual::ConstructInteractablePoint(MapInteractablePoint& point)
{
    point.Construct(*_globalMap, *this, *_audioPlayer);
}

void GlobalMapVisual::Initialize()
{
    // A repeated call must not subscribe the two handlers a second time.
    if (_initialized)
        return;
    _initialized = true;
    Core::Raids::GlobalGameRaidsPlayer& raids = *_globalGameRaidsPlayer;

    _raidPoints.clear();
    for (const auto& point : _staticInteractablePoints)
    {
        point->Initialize();
        // Points of other kinds give a null cast and stay in the static list alone. Raid points
        // keep their relative order, which decides ties in the searches below.
        if (auto* raidPoint = dynamic_cast<MapStartRaidPoint*>(point.Get()))
        {
            _raidPoints.emplace_back(*raidPoint);
            raidPoint->SetRaidEnabled(raidPoint->HasCompletedRaids(raids));
        }
    }
    // Comes after the loop because it searches _raidPoints, which is complete only then.
    ActivateRaidMapPoint(raids.CurrentMissionRaid());

    if (IGlobalMapRoads* roads = _roads.Get())
        roads->InitializeRoads(*this);

    // The mission raid of this moment was handled above, so the events need to bring only later
    // completions and changes.
    raids.RaidCompleted().Subscribe(this, &GlobalMapVisual::OnRaidCompleted);
    raids.CurrentMissionRaidChanged().Subscribe(this, &GlobalMapVisual::ActivateRaidMapPoint);
}

void GlobalMapVisual::OnDestroy()
{
    if (Core::Raids::GlobalGameRaidsPlayer* raids = _globalGameRaidsPlayer.Get())
    {
        raids->RaidCompleted().UnsubscribeAll(this);
        raids->CurrentMissionRaidChanged().UnsubscribeAll(this);
    }
}

void GlobalMapVisual::Show()
{
    // The counts must come before the glow. A group with 0 completed raids is disabled here, and
    // if it holds the pending mission raid, TryActivateRaidGlow enables it again; in the reverse
    // order that raid could not be tapped.
    if (Core::Raids::GlobalGameRaidsPlayer* raids = _globalGameRaidsPlayer.Get())
        for (const auto& point : _raidPoints)
            if (point)
                point->UpdateCompletedCount(*raids);
    GetGameObject().SetActive(true);
    TryActivateRaidGlow();
}

void GlobalMapVisual::Hide()
{
    GetGameObject().SetActive(false);
}

void GlobalMapVisual::Update()
{
    // The map object is active only while the map is open.
    if (IGlobalMapRoads* roads = _roads.Get())
        roads->UpdateIcons();
}

Core::Raids::StaticRaidData* GlobalMapVisual::PendingMissionRaid() const
{
    const Core::Raids::GlobalGameRaidsPlayer* raids = _globalGameRaidsPlayer.Get();
    if (!raids)
        return nullptr;
    Core::Raids::StaticRaidData* mission = raids->CurrentMissionRaid();
    return mission && !raids->RaidCompletedByPlayerAtLeastOnce(mission) ? mission : nullptr;
}

void GlobalMapVisual::TryActivateRaidGlow()
{
    const Core::Raids::StaticRaidData* pending = PendingMissionRaid();
    // A null pending raid is passed on as well: no group holds it, so each point clears its glow.
    for (const auto& point : _raidPoints)
        if (point)
            point->TryActivateGlowFor(pending);
}

void GlobalMapVisual::OnRaidCompleted(Core::Raids::StaticRaidData& raidData)
{
    // Only shows the points; their counts and enabled state follow at the next Show.
    ActivateRaidMapPoint(&raidData);
}

void GlobalMapVisual::ActivateRaidMapPoint(Core::Raids::StaticRaidData* raidData)
{
    if (!raidData)
        return;
    // There is no early exit, so a raid held by several groups shows all of their points.
    for (const auto& point : _raidPoints)
        if (point && point->HasRaid(raidData))
            point->Show();
}

MapStartRaidPoint* GlobalMapVisual::TryFindMapPointWithRaidData(const Core::Raids::StaticRaidData& raidData) const
{
    // When several groups hold the raid, the last one wins: with it in the first and third of
    // three points, the third is returned.
    for (auto it = _raidPoints.rbegin(); it != _raidPoints.rend(); ++it)
        if (*it && (*it)->HasRaid(&raidData))
            return it->Get();
    return nullptr;
}

MapStartRaidPoint*
GlobalMapVisual::TryFindRaidPointWithRaidGroup(const Core::Raids::StaticRaidGroupData& raidGroupData) const
{
    for (const auto& point : _raidPoints)
        if (point && point->RaidsGroup() == &raidGroupData)
            return point.Get();
    return nullptr;
}

Map::GlobalMapSquadIcon* GlobalMapVisual::TryGetSquadIconWithRaid(const Combat::Raid::ActiveRaidData& raidData) const
{
    const IGlobalMapRoads* roads = _roads.Get();
    return roads ? roads->TryGetSquadIconWithRaid(raidData) : nullptr;
}

MapInteractablePoint* GlobalMapVisual::TryFindMapPointWithScene(const Core::SceneData& sceneData) const
{
    for (const auto& point : _staticInteractablePoints)
    {
        // An empty entry fails both casts and is skipped. Location and raid points compete in list
        // order, so an earlier raid point wins over a later location with the same scene.
        if (auto* scenePoint = dynamic_cast<MapLoadScenePoint*>(point.Get()))
        {
            if (scenePoint->SceneToLoad() == &sceneData)
                return scenePoint;
        }
        else if (auto* raidPoint = dynamic_cast<MapStartRaidPoint*>(point.Get()))
        {
            if (raidPoint->HasRaidWithScene(sceneData))
                return raidPoint;
        }
    }
    return nullptr;
}

void GlobalMapVisual::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    // The raid points and services are not reflected, since Initialize and Construct fill them at
    // run time.
    visitor("_min", _min);
    visitor("_max", _max);
    visitor("_roads", _roads);
    visitor("_mainCityPoint", _mainCityPoint);
    visitor("_staticInteractablePoints", _staticInteractablePoints);
}

} // namespace Quorvane::Map
