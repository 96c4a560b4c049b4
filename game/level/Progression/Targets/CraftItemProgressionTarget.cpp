#include "game/level/Progression/Targets/CraftItemProgressionTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Missions/CountingMissionData.h"

namespace Quorvane::Level::Progression
{

CraftItemProgressionTarget::CraftItemProgressionTarget()
    : _countChanged([this](MetaStorages::IMetaStorage&, WorldResources::WorldResourceType& resourceType, int count)
                    { OnCountChanged(resourceType, count); })
{
}

engine::Vector3 CraftItemProgressionTarget::LookShowPosition() const
{
    return GetTransform().Position();
}

Quorvane::Progression::MissionData* CraftItemProgressionTarget::Mission() const
{
    return _missionData.Get();
}

void CraftItemProgressionTarget::LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _progressionData.LoadAllData(saveLoadSystem);
}

void CraftItemProgressionTarget::SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _progressionData.SaveAllData(saveLoadSystem);
}

void CraftItemProgressionTarget::CompleteTarget()
{
    StopFollowing();
    _progressionData.SetIsOpened(true);
    InvokeCompleted();
}

void CraftItemProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTarget::Reflect(visitor);
    visitor("_progressionData", _progressionData);
    visitor("_missionData", _missionData);
    visitor("_resourcesToCraftCount", _resourcesToCraftCount);
    visitor("_resourceToCraft", _resourceToCraft);
}

void CraftItemProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                               Quorvane::Progression::LevelProgression&,
                                               engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
    _mainMetaStorage.Reset(Core::LevelServices::GetService<MetaStorages::IMainMetaStorage>());
}

void CraftItemProgressionTarget::OnInitialized()
{
    if (!_resourceToCraft)
        Helpers::ThrowMisconfigured(*this, "CraftItemProgressionTarget", "has no _resourceToCraft");
    if (!_mainMetaStorage)
        Helpers::ThrowMisconfigured(*this, "CraftItemProgressionTarget", "found no main meta storage in its scene");
}

void CraftItemProgressionTarget::OnBecameActiveTarget()
{
    MetaStorages::IMainMetaStorage& storage = *_mainMetaStorage;
    _countChanged.Add(storage.StoredResourcesCountChanged());
    const int count = storage.StoredResourcesCountOfType(*_resourceToCraft);
    UpdateMission(count);
    if (count >= _resourcesToCraftCount)
        CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { CompleteTarget(); });
}

void CraftItemProgressionTarget::OnDestroy()
{
    // The inventory may go first at the scene's end; then there is nothing left to leave.
    while (_countChanged.Count() > 0 && _mainMetaStorage)
        StopFollowing();
}

void CraftItemProgressionTarget::OnCountChanged(WorldResources::WorldResourceType& resourceType, int count)
{
    if (&resourceType != _resourceToCraft.Get())
        return;
    UpdateMission(count);
    if (count >= _resourcesToCraftCount)
        CompleteTarget();
}

void CraftItemProgressionTarget::UpdateMission(int count)
{
    if (Missions::CountingMissionData* mission = _missionData.Get())
        mission->UpdateMissionCounting(count, _resourcesToCraftCount);
}

void CraftItemProgressionTarget::StopFollowing()
{
    if (MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get())
        _countChanged.Remove(storage->StoredResourcesCountChanged());
}

} // namespace Quorvane::Level::Progression
