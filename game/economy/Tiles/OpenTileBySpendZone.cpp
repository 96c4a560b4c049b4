/*
 * Ties a spend zone to a world tile. OnConstructed checks the references and gives the zone its
 * save identity, OnInitialized subscribes to the zone's payment event, and that event leads to
 * Open. Open and OpenImmediate share one order: set the opened flag, hide the zone, open the tile,
 * report completion. The code between construction and destruction mostly uses _spendZone and
 * _tileToOpen without null checks, relying on OnConstructed having rejected a step that lacks
 * either.
 */
#include "game/economy/Tiles/OpenTileBySpendZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Camera/Contracts/ICameraTargetHighlighter.h"
#include "game/core/Camera/LocalFOVData.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/Tiles/WorldTile.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"

#include <utility>

namespace Quorvane::SpendZone
{

engine::Vector3 OpenTileBySpendZone::LookShowPosition() const
{
    // Falls back in steps: the interaction zone's target point, then the spend zone's own
    // position, then this object's position. A missing zone is accepted here, so the position can
    // be asked for even on a step that has none.
    const SpendZones::ResourceSpendZone* zone = _spendZone.Get();
    if (!zone)
        return GetTransform().Position();
    if (const InteractionZones::InteractionZone* interaction = zone->InteractionZone())
        return interaction->GetWorldTargetPoint();
    return zone->GetTransform().Position();
}

// Defined here because turning the stored reference into its base pointer needs the complete
// mission type, which the header only declares.
Progression::MissionData* OpenTileBySpendZone::Mission() const
{
    return _mission.Get();
}

void OpenTileBySpendZone::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                                        Progression::LevelProgression&,
                                        engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem)
{
    if (!_spendZone)
        Helpers::ThrowMisconfigured(*this, "OpenTileBySpendZone", "has no _spendZone");
    if (!_tileToOpen)
        Helpers::ThrowMisconfigured(*this, "OpenTileBySpendZone", "has no _tileToOpen");
    // Checked before the Construct call below, which dereferences it.
    const Core::SaveLoad::UniqueObjectData* uniqueData = _objectProgressionData.UniqueObjectData();
    if (!uniqueData)
        Helpers::ThrowMisconfigured(*this, "OpenTileBySpendZone", "has no unique object data in its progression data");
    // The zone's save keys start with the step's unique name.
    _spendZone->Construct(std::move(resourceCreator), std::move(saveLoadSystem), *uniqueData);
    // A scene without camera tours may leave it out: the step then warns only when it has points to show.
    _cameraTargetHighlighter.Reset(Core::LevelServices::GetServiceOrDefault<CameraStuff::ICameraTargetHighlighter>());
}

void OpenTileBySpendZone::OnInitialized()
{
    // Subscribed before the zone is initialised, so a payment event raised from within Initialize
    // would still reach the step.
    _spendZone->AllResourcesSpent.Subscribe(this, &OpenTileBySpendZone::OnAllResourcesSpent);
    _spendZone->Initialize();
    _tileToOpen->Initialize();
}

void OpenTileBySpendZone::LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _objectProgressionData.LoadAllData(saveLoadSystem);
    _spendZone->LoadSavedResourcesData();
}

void OpenTileBySpendZone::SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _objectProgressionData.SaveAllData(saveLoadSystem);
}

void OpenTileBySpendZone::OnAllResourcesSpent(SpendZones::ResourceSpendZone&)
{
    Open();
}

// Reached through the zone's payment event or through CompleteTarget, so the zone need not have
// been paid in full when this runs.
void OpenTileBySpendZone::Open()
{
    _spendZone->ClearAllSavedData();
    _objectProgressionData.SetIsOpened(true);
    _spendZone->HideInteractionZone();
    _tileToOpen->Open();
    // With the flag off, a missing highlighter is not reported. Points whose transform is empty
    // are skipped and the others keep their list order; an empty CustomFov is passed on as it is.
    if (_cameraShowPointsInTile)
    {
        CameraStuff::ICameraTargetHighlighter* highlighter = _cameraTargetHighlighter.Get();
        if (!highlighter)
            engine::Log::WarningF("OpenTileBySpendZone '{}' found no camera highlighter: its look points are not shown",
                                  GetGameObject().Name());
        else
            for (const Tiles::CameraLookPoint& point : _points)
                if (const engine::Transform* transform = point.Point.Get())
                    highlighter->ShowTarget(transform->Position(), point.AdditionalShowTime, 1.0f, point.CustomFov);
    }
    // Comes last, so listeners to the completion find the opened flag set, the tile opening and
    // the camera points already handed over.
    InvokeCompleted();
}

void OpenTileBySpendZone::OpenImmediate()
{
    // The same order as in Open, but the zone's saved data is left alone and the look points are
    // not used.
    _objectProgressionData.SetIsOpened(true);
    _spendZone->HideInteractionZoneImmediate();
    _tileToOpen->OpenImmediate();
    InvokeCompleted();
}

void OpenTileBySpendZone::OnShowedImmediate()
{
    _spendZone->ShowInteractionZoneImmediate();
}

void OpenTileBySpendZone::OnShowed()
{
    _spendZone->ShowInteractionZone();
}

void OpenTileBySpendZone::OnDestroy()
{
    // The zone may be missing by the time this object is destroyed, hence the check that the other
    // handlers do without.
    if (SpendZones::ResourceSpendZone* zone = _spendZone.Get())
        zone->AllResourcesSpent.Unsubscribe(this, &OpenTileBySpendZone::OnAllResourcesSpent);
}

void OpenTileBySpendZone::Reflect(engine::FieldVisitor& visitor)
{
    Level::Progression::ProgressTarget::Reflect(visitor);
    visitor("_objectProgressionData", _objectProgressionData);
    visitor("_mission", _mission);
    visitor("_spendZone", _spendZone);
    visitor("_tileToOpen", _tileToOpen);
    visitor("_cameraShowPointsInTile", _cameraShowPointsInTile);
    visitor("_points", _points);
}

} // namespace Quorvane::SpendZone
