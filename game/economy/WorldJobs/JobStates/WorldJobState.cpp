/*
 * Carries out what job states share: one-time setup, the flags of a visit, the checks before
 * completion and the count of finished results. The job calls Initialize once, then StateEntered
 * and StateExited around a visit. A derived state calls MarkAsReadyToComplete, which starts the
 * results, and these report back through OnResultFinished until CheckForEnd raises Completed.
 * Entry resets the flags and the count, so an earlier visit's progress does not carry over.
 */
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/WorkType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/economy/WorldJobs/Contracts/JobCondition.h"
#include "game/economy/WorldJobs/Contracts/JobResult.h"
#include "game/economy/WorldJobs/Contracts/VisualResult.h"
#include "game/economy/WorldJobs/WorldJob.h"

namespace Quorvane::WorldJobs::JobStates
{

bool WorldJobState::StateIsActive() const
{
    const WorldJob* job = _mainJob.Get();
    return _stateIsActive && job && job->JobStarted();
}

engine::Vector3 WorldJobState::GetWorkingPosition() const
{
    return GetTransform().Position();
}

engine::Vector3 WorldJobState::GetWorkingForwardRotation() const
{
    return engine::Vector3{0.0f, 0.0f, 1.0f};
}

void WorldJobState::InitializeVisuals(const VisualResultPlayer::VisualList& visuals)
{
    for (const auto& visual : visuals)
        if (visual)
            visual->Initialize();
}

VisualResultPlayer& WorldJobState::GetVisualResultPlayer() const
{
    return _mainJob->GetVisualResultPlayer();
}

void WorldJobState::Initialize(WorldJob& mainJob)
{
    // A second pass would add the result callback again and count a finish twice.
    if (_initialized)
        return;
    _initialized = true;
    _mainJob = mainJob;
    for (const auto& result : _results)
    {
        if (!result)
            continue;
        // A result shared by two states is initialised once and notifies both.
        result->Initialize(mainJob);
        result->JobResultFinished.Add<&WorldJobState::OnResultFinished>(*this);
    }
    InitializeVisuals(_visualActionsOnStart);
    InitializeVisuals(_visualActionsStartCompleting);
    InitializeVisuals(_visualActionsFullCompleted);
    OnInitialized(mainJob);
}

void WorldJobState::ActivateStartVisualActions()
{
    if (_mainJob)
        GetVisualResultPlayer().AddVisualsToPlay(_visualActionsOnStart);
}

void WorldJobState::StateEntered()
{
    _finishedResultsCount = 0;
    _waitingToFinishResults = false;
    _isDoingJob = false;
    _completedByPlayer = false;
    _stateCompleted = false;
    // Set, with the flags above, before OnStateEntered, since a derived state may complete within
    // it and completion needs an active state.
    _stateIsActive = true;
    ActivateStartVisualActions();
    OnStateEntered();
}

void WorldJobState::StateExited()
{
    // Cleared before OnStateExited, so reports raised during the exit find the state inactive.
    // _stateCompleted and _completedByPlayer keep their values until the next entry.
    _stateIsActive = false;
    _isDoingJob = false;
    OnStateExited();
}

bool WorldJobState::AllConditionsAreMatchedFor(JobResults::IJobWorker* jobWorker) const
{
    // Every listed type is required: a worker who can do one of two fails. With an empty list a
    // null worker passes this loop and is judged by the results and conditions.
    for (const auto& workType : _workerTypes)
        if (!jobWorker || !jobWorker->CanDoThisJob(workType.Get()))
            return false;
    for (const auto& result : _results)
        if (result && !result->CanBeCompletedBy(jobWorker))
            return false;
    for (const auto& condition : _additionalConditions)
        if (condition && !condition->CanBeCompletedBy(jobWorker))
            return false;
    return true;
}

bool WorldJobState::MarkAsReadyToComplete(JobResults::IJobWorker* possibleJobWorker)
{
    if (!StateIsActive() || _stateCompleted || !AllConditionsAreMatchedFor(possibleJobWorker))
        return false;
    // Both flags are set before the results run, because a result may finish inside
    // JobStateCompleted and would otherwise not be counted.
    _stateCompleted = true;
    _waitingToFinishResults = true;
    GetVisualResultPlayer().AddVisualsToPlay(_visualActionsStartCompleting);
    for (const auto& result : _results)
        if (result)
            result->JobStateCompleted(*this, possibleJobWorker);
    // Completes a state with no results at once, 0 finished of 0. If the last result already
    // finished in the loop, the waiting flag is down and this does nothing.
    CheckForEnd();
    return true;
}

void WorldJobState::OnResultFinished(JobResults::JobResult&)
{
    // A result can be shared, so finishes that belong to another state's visit arrive here too and
    // are dropped.
    if (!StateIsActive() || !_stateCompleted)
        return;
    ++_finishedResultsCount;
    CheckForEnd();
}

void WorldJobState::CheckForEnd()
{
    if (!_waitingToFinishResults || _finishedResultsCount != static_cast<int>(_results.size()))
        return;
    GetVisualResultPlayer().AddVisualsToPlay(_visualActionsFullCompleted);
    // Lowered before Completed is raised, as its handlers may leave this state or enter it again
    // at once.
    _waitingToFinishResults = false;
    Completed.Raise(*this);
}

void WorldJobState::InvokeJobDoingStarted(Characters::Character& sender)
{
    // A second start before an abort raises no event and leaves _completedByPlayer as the first
    // start set it.
    if (_isDoingJob)
        return;
    _completedByPlayer = dynamic_cast<Characters::Player*>(&sender) != nullptr;
    _isDoingJob = true;
    StateJobStarted.Raise(*this, sender);
}

void WorldJobState::InvokeJobDoingAborted(Characters::Character& sender)
{
    if (!_isDoingJob)
        return;
    _isDoingJob = false;
    StateJobAborted.Raise(*this, sender);
}

void WorldJobState::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_priority", _priority);
    visitor("_isProducingState", _isProducingState);
    visitor("_workerTypes", _workerTypes);
    visitor("_additionalConditions", _additionalConditions);
    visitor("_results", _results);
    visitor("_visualActionsOnStart", _visualActionsOnStart);
    visitor("_visualActionsStartCompleting", _visualActionsStartCompleting);
    visitor("_visualActionsFullCompleted", _visualActionsFullCompleted);
}

} // namespace Quorvane::WorldJobs::JobStates
