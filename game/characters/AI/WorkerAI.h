#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/AI/WorkerAIStates/CompleteTargetJobStateState.h"
#include "game/characters/AI/WorkerAIStates/SearchAndMoveToRestPointState.h"
#include "game/characters/AI/WorkerAIStates/SearchForNewJobState.h"
#include "game/characters/AI/WorkerAIStates/WorkerCollisionChangeState.h"
#include "game/characters/AI/WorkerAIStates/WorkerIdleBrainStat.h"
#include "game/characters/AI/WorkerAIStates/WorkerIdleState.h"
#include "game/characters/AI/WorkerAIStates/WorkerMovingState.h"
#include "game/characters/AI/WorkerAIStates/WorkerRestIdle.h"
#include "game/characters/AI/WorkerAIStates/WorkerSpendResourcesInZone.h"
#include "game/characters/AI/ZoneBounds.h"

#include <vector>

namespace Quorvane::WorldJobs
{
class IWorldJob;
class IWorldJobState;
} // namespace Quorvane::WorldJobs

namespace Quorvane::Characters
{
class IPositionProvider;
class RestPoint;
} // namespace Quorvane::Characters

namespace Quorvane::AI::Worker
{

// The brain of a settlement worker. It takes the best doable job of the scene whose working point lies in its job
// bounds, walks to the working point of the job's current state and stands there while the state does the work;
// with nothing to do it parks at a free rest point. Optionally it carries what it holds to the spend zone of the
// progression's current step.
//
// Two layers switched independently: a brain state decides (idle, search, complete the target job, go to rest)
// and an action state acts (idle, moving, resting). A watchdog sends a worker that is on a job to rest once it
// has been pressed against another character for a while. Changing a state exits the old one and enters the new
// one, also when they are the same. Everything ticks in the component's frame work, which stops while it is off;
// the states persist meanwhile.
class WorkerAI final : public Characters::CharacterAI
{
public:
    WorkerAI();
    ~WorkerAI() override;

    void SetJobBounds(std::vector<engine::Ref<ZoneBounds>> jobBounds) { _jobBounds = std::move(jobBounds); }
    const std::vector<engine::Ref<ZoneBounds>>& JobBounds() const { return _jobBounds; }
    // True without bounds, else when some bounds hold the point.
    bool PointInJobBounds(const engine::Vector3& position) const;

    void SetBrainState(AI::Worker::WorkerBrainStateBase& newState);
    void SetActionState(AI::Worker::WorkerActionStateBase& newState);
    bool CurrentBrainStateIs(const AI::Worker::WorkerBrainStateBase& state) const { return _brainState == &state; }
    // Sends the action layer walking there, re-entering the moving state when it already moves.
    void MoveTo(const engine::Vector3& targetPosition, const engine::Vector3& targetForward);
    // Releases the held rest point, then stores the job and the state served.
    void SetTargetJobState(WorldJobs::IWorldJobState* newTargetJobState, WorldJobs::IWorldJob* targetJob);
    // Releases the point held before and claims the new one for this worker's character; null only releases.
    void SetRestPoint(Characters::RestPoint* newRestPoint);
    // The moving state stood at its target: with a rest point held the worker rests, else the brain hears of it.
    void InvokeWorkerReachedTargetPosition(const engine::Vector3& reachedPosition);
    void FillAllJobs(const std::vector<engine::Ref<WorldJobs::IWorldJob>>& newJobs);
    // The job and, depth first, all its sub-jobs join the known jobs.
    void OnNewJobOpened(WorldJobs::IWorldJob& newJob);
    // A resting worker that is bumped stops resting and frees its point.
    void OnBumped(Characters::Character& character, const engine::Vector3& bumpOrigin,
                  const engine::Vector3& bumpVelocity, Characters::IPositionProvider* bumpSender);

    // Every job the worker knows, in the order they became known; the list only grows.
    const std::vector<engine::Ref<WorldJobs::IWorldJob>>& AvailableJobs() const { return _allJobs; }
    Characters::RestPoint* TargetRestPoint() const { return _targetRestPoint.Get(); }
    WorldJobs::IWorldJob* TargetJob() const { return _targetJob.Get(); }
    WorldJobs::IWorldJobState* TargetState() const { return _targetState.Get(); }
    AI::Worker::WorkerBrainStateBase* BrainState() const { return _brainState; }
    AI::Worker::WorkerActionStateBase* ActionState() const { return _actionState; }
    bool AllowAutoSpendResources() const { return _allowAutoSpendResources; }
    void SetAllowAutoSpendResources(bool value) { _allowAutoSpendResources = value; }

    AI::Worker::WorkerIdleBrainStat& IdleBrainState() { return _idleBrainState; }
    AI::Worker::SearchForNewJobState& SearchForNewJobState() { return _searchForNewJobState; }
    AI::Worker::CompleteTargetJobStateState& CompleteTargetJobState() { return _completeTargetState; }
    AI::Worker::SearchAndMoveToRestPointState& SearchAndRest() { return _searchAndRest; }
    AI::Worker::WorkerIdleState& IdleState() { return _idleState; }
    AI::Worker::WorkerMovingState& MovingState() { return _movingState; }
    AI::Worker::WorkerRestIdle& IdleRestState() { return _idleRestState; }
    AI::Worker::WorkerCollisionChangeState& CollisionWatchdog() { return _changeStateOnLongCollision; }
    AI::Worker::WorkerSpendResourcesInZone& SpendZonePart() { return _searchForSpendZoneState; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Listens to the character and the job registry, takes the running jobs and starts searching; once.
    void OnInitialized() override;
    void OnLogicBecameEnabled() override {}
    void OnLogicBecameDisabled() override {}
    void Update() override;
    void OnDestroy() override;

private:
    void AddJobWithSubJobs(WorldJobs::IWorldJob& job);

    std::vector<engine::Ref<ZoneBounds>> _jobBounds;
    AI::Worker::WorkerIdleBrainStat _idleBrainState;
    AI::Worker::SearchForNewJobState _searchForNewJobState;
    AI::Worker::CompleteTargetJobStateState _completeTargetState;
    AI::Worker::SearchAndMoveToRestPointState _searchAndRest;
    AI::Worker::WorkerIdleState _idleState;
    AI::Worker::WorkerMovingState _movingState;
    AI::Worker::WorkerRestIdle _idleRestState;
    AI::Worker::WorkerCollisionChangeState _changeStateOnLongCollision;
    bool _allowAutoSpendResources = false;
    AI::Worker::WorkerSpendResourcesInZone _searchForSpendZoneState;
    // Each one of the worker's own states above.
    AI::Worker::WorkerBrainStateBase* _brainState = nullptr;
    AI::Worker::WorkerActionStateBase* _actionState = nullptr;
    engine::Ref<Characters::RestPoint> _targetRestPoint;
    engine::Ref<WorldJobs::IWorldJob> _targetJob;
    engine::Ref<WorldJobs::IWorldJobState> _targetState;
    std::vector<engine::Ref<WorldJobs::IWorldJob>> _allJobs;
};

} // namespace Quorvane::AI::Worker
