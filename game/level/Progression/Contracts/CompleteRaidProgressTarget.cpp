/*
 * Ties a progression step to the record of completed raids. Activation names the step's raid as
 * the current mission raid and checks that record a frame later; a raid found completed and a
 * forced completion both go through CompleteTarget, which updates the raid record, the map and the
 * step's own record before it tells the listeners. The raid record and the map are project
 * services, fetched at construction and tested before use.
 */
#include "game/level/Progression/Contracts/CompleteRaidProgressTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"

namespace Quorvane
{

engine::Vector3 CompleteRaidProgressTarget::LookShowPosition() const
{
    return GetTransform().Position();
}

Progression::MissionData* CompleteRaidProgressTarget::Mission() const
{
    return _missionData.Get();
}

void CompleteRaidProgressTarget::LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _progressionData.LoadAllData(saveLoadSystem);
}

void CompleteRaidProgressTarget::SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _progressionData.SaveAllData(saveLoadSystem);
}

void CompleteRaidProgressTarget::OpenFromLoadedData()
{
    // Restoring is not a new completion: no event is raised, and the raid record and the map are
    // left as they are.
    GetGameObject().SetActive(false);
}

void CompleteRaidProgressTarget::CompleteTarget()
{
    Core::Raids::StaticRaidData* raid = _raidToComplete.Get();
    Core::Raids::GlobalGameRaidsPlayer* raids = _globalRaidsPlayer.Get();
    // A forced completion counts the raid as done.
    if (raids && raid && !raids->RaidCompletedByPlayerAtLeastOnce(raid))
        raids->MarkRaidAsCompleted(*raid);
    if (Map::IGlobalMap* map = _globalMap.Get())
        map->MarkAsAvailableForPlayer();
    // The step's record and its object are settled before the event is raised, since a listener
    // may move the progression on at once and must find this step already opened.
    _progressionData.SetIsOpened(true);
    GetGameObject().SetActive(false);
    InvokeCompleted();
}

void CompleteRaidProgressTarget::Reflect(engine::FieldVisitor& visitor)
{
    Level::Progression::ProgressTarget::Reflect(visitor);
    visitor("_progressionData", _progressionData);
    visitor("_missionData", _missionData);
    visitor("_raidToComplete", _raidToComplete);
}

void CompleteRaidProgressTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                               Progression::LevelProgression&,
                                               engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
    _globalRaidsPlayer.Reset(Core::ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>());
    _globalMap.Reset(Core::ProjectServices::GetService<Map::IGlobalMap>());
}

void CompleteRaidProgressTarget::OnInitialized()
{
    if (!_raidToComplete)
        Helpers::ThrowMisconfigured(*this, "CompleteRaidProgressTarget", "has no _raidToComplete");
}

void CompleteRaidProgressTarget::OnBecameActiveTarget()
{
    // The object has to be on before the check is started below, because the delayed call does not
    // run for an inactive one.
    if (!GetGameObject().ActiveSelf())
        GetGameObject().SetActive(true);
    if (Core::Raids::GlobalGameRaidsPlayer* raids = _globalRaidsPlayer.Get())
        raids->SetCurrentMissionRaid(_raidToComplete.Get());
    // Once per activation; the step's object going off ends it.
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { CheckRaidCompleted(); });
}

void CompleteRaidProgressTarget::CheckRaidCompleted()
{
    Core::Raids::GlobalGameRaidsPlayer* raids = _globalRaidsPlayer.Get();
    // A raid found completed here is already in the record, so CompleteTarget skips marking it.
    // When it is not completed nothing is scheduled again, and the step waits for its next
    // activation or a direct call to CompleteTarget.
    if (raids && raids->RaidCompletedByPlayerAtLeastOnce(_raidToComplete.Get()))
        CompleteTarget();
}

} // namespace Quorvane
