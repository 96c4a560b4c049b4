/*
 * Keeps the worker's list of known jobs, ticks its two state layers and links them through the
 * report of an arrival. Jobs come in bulk at initialisation and later through the registry's
 * event. MoveTo hands a target to the action layer; on arrival InvokeWorkerReachedTargetPosition
 * either starts the rest or informs the brain. Which of the two happens depends only on whether a
 * rest point is held, so taking a job has to release it. Subscriptions to the character and the
 * registry are undone in OnDestroy.
 */
#include "game/characters/AI/WorkerAI.h"

#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/RestPoints/RestPoint.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/economy/WorldJobs/Contracts/ILevelWorldJobs.h"
#include "game/economy/WorldJobs/Contracts/IWorldJob.h"
#include "game/economy/WorldJobs/Contracts/IWorldJobState.h"

namespace Quorvane::AI::Worker
{

WorkerAI::WorkerAI() = default;
WorkerAI::~WorkerAI() = default;

bool WorkerAI::PointInJobBounds(const engine::Vector3& position) const
{
    bool anyBounds = false;
    for (const auto& bounds : _jobBounds)
    {
        const ZoneBounds* zone = bounds.Get();
        if (!zone)
            continue;
        anyBounds = true;
        if (zone->ContainsPoint(position))
            return true;
    }
    // Only zones that still exist count: a list holding nothing but dead references limits
    // nothing, while one live zone that misses the point is enough for false.
    return !anyBounds;
}

void WorkerAI::OnInitialized()
{
    Characters::Character* character = GetCharacter();
    if (character)
        character->Bumped.Subscribe(this, &WorkerAI::OnBumped);
    if (WorldJobs::ILevelWorldJobs* levelJobs = LevelWorldJobs())
    {
        // The list is filled before the brain state is set, because SetBrainState enters the
        // search at once.
        FillAllJobs(levelJobs->ActiveJobs());
        levelJobs->OpenedNewJob().Subscribe(this, &WorkerAI::OnNewJobOpened);
    }
    SetBrainState(_searchForNewJobState);
    SetActionState(_idleState);
    // Set up whatever _allowAutoSpendResources says, so the flag can be switched on later and
    // Update finds the part ready.
    _searchForSpendZoneState.Construct(*this);
    _searchForSpendZoneState.Initialize();
    _changeStateOnLongCollision.Initialize(*this);
}

void WorkerAI::Update()
{
    const float deltaTime = engine::Time::DeltaTime();
    // The order matters: a state set by the watchdog is ticked in this same frame, and so is an
    // action state chosen by the brain.
    _changeStateOnLongCollision.Update(*this, deltaTime);
    if (_brainState)
        _brainState->StateUpdated(*this, deltaTime);
    if (_actionState)
        _actionState->StateUpdated(*this, deltaTime);
    if (_allowAutoSpendResources)
        _searchForSpendZoneState.Update(deltaTime);
}

void WorkerAI::OnDestroy()
{
    // The scene tears its objects down in no set order: whoever still stands forgets this worker.
    if (Characters::Character* character = GetCharacter())
        character->Bumped.UnsubscribeAll(this);
    if (WorldJobs::ILevelWorldJobs* levelJobs = LevelWorldJobs())
        levelJobs->OpenedNewJob().UnsubscribeAll(this);
    _changeStateOnLongCollision.Release(*this);
    _searchForSpendZoneState.Release();
    Characters::CharacterAI::OnDestroy();
}

void WorkerAI::SetBrainState(AI::Worker::WorkerBrainStateBase& newState)
{
    if (_brainState)
        _brainState->StateExited(*this);
    // Stored before StateEntered, so a state that switches again while entering is itself exited
    // properly. Only the address is kept, so the state must outlive its use here.
    _brainState = &newState;
    _brainState->StateEntered(*this);
}

void WorkerAI::SetActionState(AI::Worker::WorkerActionStateBase& newState)
{
    if (_actionState)
        _actionState->StateExited(*this);
    _actionState = &newState;
    _actionState->StateEntered(*this);
}

void WorkerAI::MoveTo(const engine::Vector3& targetPosition, const engine::Vector3& targetForward)
{
    // The target goes in first, since the switch enters the moving state immediately.
    _movingState.SetTargetPointAndRotation(targetPosition, targetForward);
    SetActionState(_movingState);
}

void WorkerAI::SetTargetJobState(WorldJobs::IWorldJobState* newTargetJobState, WorldJobs::IWorldJob* targetJob)
{
    // With a rest point still held, arriving at the job would start a rest instead of reaching the
    // brain.
    SetRestPoint(nullptr);
    _targetJob = engine::Ref<WorldJobs::IWorldJob>(targetJob);
    _targetState = engine::Ref<WorldJobs::IWorldJobState>(newTargetJobState);
}

void WorkerAI::SetRestPoint(Characters::RestPoint* newRestPoint)
{
    // Released before the new claim: when the same point is passed again, the reverse order would
    // wipe the claim just made.
    if (Characters::RestPoint* held = _targetRestPoint.Get())
        held->SetCharacter(nullptr);
    if (newRestPoint)
        newRestPoint->SetCharacter(GetCharacter());
    _targetRestPoint = engine::Ref<Characters::RestPoint>(newRestPoint);
}

void WorkerAI::InvokeWorkerReachedTargetPosition(const engine::Vector3& reachedPosition)
{
    Characters::RestPoint* held = _targetRestPoint.Get();
    if (!held)
    {
        if (_brainState)
            _brainState->WorkerMovedToDestinationPoint(*this, reachedPosition);
        return;
    }
    // The point is handed over before the switch, so the resting state has it on entry.
    _idleRestState.SetRestPoint(held);
    SetActionState(_idleRestState);
}

void WorkerAI::FillAllJobs(const std::vector<engine::Ref<WorldJobs::IWorldJob>>& newJobs)
{
    // Replaces the whole list and takes the jobs as given, without walking their sub-jobs. The
    // argument must not be the worker's own list, which this would empty first.
    _allJobs.clear();
    _allJobs.insert(_allJobs.end(), newJobs.begin(), newJobs.end());
}

void WorkerAI::OnNewJobOpened(WorldJobs::IWorldJob& newJob)
{
    AddJobWithSubJobs(newJob);
}

void WorkerAI::AddJobWithSubJobs(WorldJobs::IWorldJob& job)
{
    // The parent goes in before its children: a job J with sub-jobs A and B, where A has A1, is
    // added as J, A, A1, B. Sub-jobs must never lead back to J, or the recursion would not end.
    _allJobs.emplace_back(job);
    for (int i = 0; i < job.SubJobsCount(); ++i)
        if (WorldJobs::IWorldJob* subJob = job.SubJobAt(i))
            AddJobWithSubJobs(*subJob);
}

void WorkerAI::OnBumped(Characters::Character&, const engine::Vector3&, const engine::Vector3&,
                        Characters::IPositionProvider*)
{
    // A worker still walking to its rest point ignores the bump and keeps its claim. The brain
    // state is left as it is in either case.
    if (_actionState != &_idleRestState)
        return;
    SetRestPoint(nullptr);
    SetActionState(_idleState);
}

void WorkerAI::Reflect(engine::FieldVisitor& visitor)
{
    Characters::CharacterAI::Reflect(visitor);
    visitor("_jobBounds", _jobBounds);
    visitor("_allowAutoSpendResources", _allowAutoSpendResources);
    // The states' tuning sits beside the worker's own fields, as the designer sees them on the worker template.
    _searchForNewJobState.Reflect(visitor);
    _completeTargetState.Reflect(visitor);
    _movingState.Reflect(visitor);
    _changeStateOnLongCollision.Reflect(visitor);
    _searchForSpendZoneState.Reflect(visitor);
}

} // namespace Quorvane::AI::Worker
