#include "game/level/Progression/Targets/CompleteJobStateProgressionTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/level/Missions/CountingMissionData.h"

namespace Quorvane::Level::Progression
{

CompleteJobStateProgressionTarget::CompleteJobStateProgressionTarget()
    : _stateCompleted([this](WorldJobs::JobStates::WorldJobState&) { OnStateCompleted(); })
{
}

engine::Vector3 CompleteJobStateProgressionTarget::LookShowPosition() const
{
    return GetTransform().Position();
}

Quorvane::Progression::MissionData* CompleteJobStateProgressionTarget::Mission() const
{
    return _missionData.Get();
}

void CompleteJobStateProgressionTarget::LoadSavedData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _progressionData.LoadAllData(saveLoadSystem);
}

void CompleteJobStateProgressionTarget::SaveAllData(Core::SaveLoad::ISaveLoadSystem& saveLoadSystem)
{
    _progressionData.SaveAllData(saveLoadSystem);
}

void CompleteJobStateProgressionTarget::CompleteTarget()
{
    StopFollowing();
    _progressionData.SetIsOpened(true);
    InvokeCompleted();
}

void CompleteJobStateProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTarget::Reflect(visitor);
    visitor("_progressionData", _progressionData);
    visitor("_missionData", _missionData);
    visitor("_targetCompleteCount", _targetCompleteCount);
    visitor("_jobStateToComplete", _jobStateToComplete);
}

void CompleteJobStateProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                                      Quorvane::Progression::LevelProgression&,
                                                      engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
}

void CompleteJobStateProgressionTarget::OnInitialized()
{
    if (!_jobStateToComplete)
        Helpers::ThrowMisconfigured(*this, "CompleteJobStateProgressionTarget", "has no _jobStateToComplete");
}

void CompleteJobStateProgressionTarget::OnBecameActiveTarget()
{
    _stateCompleted.Add(_jobStateToComplete->Completed);
    UpdateMission();
}

void CompleteJobStateProgressionTarget::OnDestroy()
{
    while (_stateCompleted.Count() > 0 && _jobStateToComplete)
        StopFollowing();
}

void CompleteJobStateProgressionTarget::OnStateCompleted()
{
    ++_completedCount;
    UpdateMission();
    if (_completedCount >= _targetCompleteCount)
        CompleteTarget();
}

void CompleteJobStateProgressionTarget::UpdateMission()
{
    if (Missions::CountingMissionData* mission = _missionData.Get())
        mission->UpdateMissionCounting(_completedCount, _targetCompleteCount);
}

void CompleteJobStateProgressionTarget::StopFollowing()
{
    if (WorldJobs::JobStates::WorldJobState* state = _jobStateToComplete.Get())
        _stateCompleted.Remove(state->Completed);
}

} // namespace Quorvane::Level::Progression
