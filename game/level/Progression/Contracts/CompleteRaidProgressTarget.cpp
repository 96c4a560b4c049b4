#include "game/level/Progression/Contracts/CompleteRaidProgressTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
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
    GetGameObject().SetActive(false);
}

void CompleteRaidProgressTarget::CompleteTarget()
{
    _progressionData.SetIsOpened(true);
    GetGameObject().SetActive(false);
    InvokeCompleted();
}

void CompleteRaidProgressTarget::Reflect(engine::FieldVisitor& visitor)
{
    Progression::ProgressTarget::Reflect(visitor);
    visitor("_progressionData", _progressionData);
    visitor("_missionData", _missionData);
    visitor("_raidToComplete", _raidToComplete);
}

void CompleteRaidProgressTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                               Progression::LevelProgression&,
                                               engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
}

void CompleteRaidProgressTarget::OnBecameActiveTarget()
{
    if (!GetGameObject().ActiveSelf())
        GetGameObject().SetActive(true);
}

} // namespace Quorvane
