#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/economy/WorldJobs/Contracts/IWorldJobState.h"
#include "game/economy/WorldJobs/VisualResultPlayer.h"

#include <vector>

namespace Quorvane::Characters
{
class Character;
class WorkType;
} // namespace Quorvane::Characters

namespace Quorvane::WorldJobs
{
class WorldJob;
}

namespace Quorvane::WorldJobs::JobConditions
{
class JobCondition;
}

namespace Quorvane::WorldJobs::JobResults
{
class IJobWorker;
class JobResult;
} // namespace Quorvane::WorldJobs::JobResults

namespace Quorvane::WorldJobs::JobStates
{

// One step of a world job's loop. Within one visit it waits until a kind marks it complete (MarkAsReadyToComplete
// with the worker, checked first), then runs its results in order and, once every result has finished, raises
// Completed; the job then leaves it at once. A state is initialised once even when the job lists it twice.
//
// With no worker (null), every check that reads the worker fails, so the state stays waiting.
class WorldJobState : public engine::Component, public IWorldJobState
{
public:
    using StateEvent = engine::Event<WorldJobState&>;
    using StateCharacterEvent = engine::Event<WorldJobState&, Characters::Character&>;

    // The state is the job's current state and the job has started.
    bool StateIsActive() const override;
    bool IsProducingState() const { return _isProducingState; }
    int Priority() const { return _priority; }
    const std::vector<engine::Ref<Characters::WorkType>>& WorkerTypes() const { return _workerTypes; }
    WorldJob* MainJob() const { return _mainJob.Get(); }
    // Marked complete in this visit.
    bool StateCompleted() const { return _stateCompleted; }
    // The character who last started this state's work in this visit was the hero.
    bool CompletedByPlayer() const { return _completedByPlayer; }

    // Work types (each must be doable), then every result, then every extra condition; the first failure decides.
    bool AllConditionsAreMatchedFor(JobResults::IJobWorker* jobWorker) const override;

    // Whether this character should come and work the state.
    virtual bool NeedHumanWorker(Characters::Character& character) const = 0;
    // The state object's world position by default.
    engine::Vector3 GetWorkingPosition() const override;
    // World forward (0, 0, 1) by default.
    engine::Vector3 GetWorkingForwardRotation() const override;

    // For the job only. The player is the job's own, reached through the job from then on.
    void Initialize(WorldJob& mainJob);
    void ActivateStartVisualActions();
    void StateEntered();
    void StateExited();

    // All results of the completed state have finished.
    StateEvent Completed;
    StateCharacterEvent StateJobStarted;
    StateCharacterEvent StateJobAborted;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    virtual void OnInitialized(WorldJob& mainJob) = 0;
    virtual void OnStateEntered() = 0;
    virtual void OnStateExited() = 0;

    // Ignored (false) unless the state is active, not yet marked complete in this visit and the worker passes
    // the check; accepted (true), the results run and the state may be left before this returns.
    bool MarkAsReadyToComplete(JobResults::IJobWorker* possibleJobWorker);
    void InvokeJobDoingStarted(Characters::Character& sender);
    void InvokeJobDoingAborted(Characters::Character& sender);
    bool IsDoingJob() const { return _isDoingJob; }
    void SetIsDoingJob(bool value) { _isDoingJob = value; }
    // The job's player; the state must be initialised.
    VisualResultPlayer& GetVisualResultPlayer() const;
    // Initialises each visual of the list that the state has not initialised yet.
    static void InitializeVisuals(const VisualResultPlayer::VisualList& visuals);

private:
    void OnResultFinished(JobResults::JobResult& result);
    void CheckForEnd();

    int _priority = 0;
    bool _isProducingState = false;
    std::vector<engine::Ref<Characters::WorkType>> _workerTypes;
    std::vector<engine::Ref<JobConditions::JobCondition>> _additionalConditions;
    std::vector<engine::Ref<JobResults::JobResult>> _results;
    VisualResultPlayer::VisualList _visualActionsOnStart;
    VisualResultPlayer::VisualList _visualActionsStartCompleting;
    VisualResultPlayer::VisualList _visualActionsFullCompleted;
    engine::Ref<WorldJob> _mainJob;
    bool _completedByPlayer = false;
    bool _stateCompleted = false;
    bool _waitingToFinishResults = false;
    bool _initialized = false;
    bool _stateIsActive = false;
    bool _isDoingJob = false;
    int _finishedResultsCount = 0;
};

} // namespace Quorvane::WorldJobs::JobStates
