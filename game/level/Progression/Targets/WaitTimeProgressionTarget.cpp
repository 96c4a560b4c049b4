#include "game/level/Progression/Targets/WaitTimeProgressionTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/level/Progression/Contracts/SimpleMessageMissionData.h"

namespace Quorvane::Level::Progression
{

engine::Vector3 WaitTimeProgressionTarget::LookShowPosition() const
{
    return GetTransform().Position();
}

Quorvane::Progression::MissionData* WaitTimeProgressionTarget::Mission() const
{
    return _missionData.Get();
}

void WaitTimeProgressionTarget::LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _progressionData.LoadAllData(saveLoadSystem);
}

void WaitTimeProgressionTarget::SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _progressionData.SaveAllData(saveLoadSystem);
}

void WaitTimeProgressionTarget::CompleteTarget()
{
    if (_progressionData.IsOpened())
        return;
    _progressionData.SetIsOpened(true);
    InvokeCompleted();
}

void WaitTimeProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTarget::Reflect(visitor);
    visitor("_progressionData", _progressionData);
    visitor("_missionData", _missionData);
    visitor("_waitTime", _waitTime);
}

void WaitTimeProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                              Quorvane::Progression::LevelProgression&,
                                              engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
}

void WaitTimeProgressionTarget::OnBecameActiveTarget()
{
    // A hidden step can host no timer; its activation at the group's start begins the wait.
    if (!GetGameObject().ActiveInHierarchy() || !Enabled())
        return;
    CoroutineTemplate::WaitAndDoCoroutine(*this, _waitTime, [this] { CompleteTarget(); });
}

} // namespace Quorvane::Level::Progression
