/*
 * Counts the completions of a job state and completes the step at the required number. Activation
 * subscribes to the state and sends the current count to the mission; each completion event raises
 * the count, refreshes the mission and tests the target. Completing stops following the state
 * before the step is marked opened.
 */
#include "game/level/Progression/Targets/CompleteJobStateProgressionTarget.h"

#include "engine/core/GameObject.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"

namespace Quorvane::Level::Progression
{

CompleteJobStateProgressionTarget::CompleteJobStateProgressionTarget()
    : _stateCompleted([this](WorldJobs::JobStates::WorldJobState&) { OnStateCompleted(); })
{
}

void CompleteJobStateProgressionTarget::CompleteTarget()
{
    StopFollowing();
    MarkOpenedAndComplete();
}

void CompleteJobStateProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_targetCompleteCount", _targetCompleteCount);
    visitor("_jobStateToComplete", _jobStateToComplete);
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
    // Repeats until no subscription is counted. The state is tested too, because StopFollowing
    // does nothing without it and the loop would then never end.
    while (_stateCompleted.Count() > 0 && _jobStateToComplete)
        StopFollowing();
}

void CompleteJobStateProgressionTarget::OnStateCompleted()
{
    ++_completedCount;
    // With a target of 3 the mission gets 1 of 3, 2 of 3, then 3 of 3, the last just before the
    // step completes.
    UpdateMission();
    if (_completedCount >= _targetCompleteCount)
        CompleteTarget();
}

void CompleteJobStateProgressionTarget::UpdateMission()
{
    if (Missions::CountingMissionData* mission = OwnMission())
        mission->UpdateMissionCounting(_completedCount, _targetCompleteCount);
}

void CompleteJobStateProgressionTarget::StopFollowing()
{
    if (WorldJobs::JobStates::WorldJobState* state = _jobStateToComplete.Get())
        _stateCompleted.Remove(state->Completed);
}

} // namespace Quorvane::Level::Progression
