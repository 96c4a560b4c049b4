/*
 * Turns the worker's available jobs into one choice: on a timer it filters them, sorts what is
 * left, moves the previous job to the front and takes the first. The list and the comparer are
 * shared by all workers, so a search must be finished with its result before the next one starts.
 * A found job is stored on the worker before the job state is entered; with no job the rest state
 * takes over, and its entry leads back to this search.
 */
#include "game/characters/AI/WorkerAIStates/SearchForNewJobState.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/SortJobsOnPriorityAndDistance.h"
#include "game/economy/WorldJobs/Contracts/IWorldJob.h"
#include "game/economy/WorldJobs/Contracts/IWorldJobState.h"

#include <algorithm>

namespace Quorvane::AI::Worker
{

namespace
{

// A starting capacity, not a limit: a 33rd candidate makes the vector grow, and clearing it keeps
// the grown memory.
constexpr std::size_t SharedListCapacity = 32;

// One list and one comparer for every worker: a search refills the list in place, so it allocates nothing once
// the list has grown to the scene's job count.
std::vector<WorldJobs::IWorldJob*>& AllJobsInternal()
{
    static std::vector<WorldJobs::IWorldJob*> jobs = []
    {
        std::vector<WorldJobs::IWorldJob*> list;
        list.reserve(SharedListCapacity);
        return list;
    }();
    return jobs;
}

SortJobsOnPriorityAndDistance& JobSorter()
{
    static SortJobsOnPriorityAndDistance sorter;
    return sorter;
}

// The comparer reads a job's priority and its object's position through GetTransform().Position().
struct JobPosition
{
    engine::Vector3 position;
    engine::Vector3 Position() const { return position; }
};

// Gives the comparer the shape it expects without copying the job. It holds a reference, so it is
// built for a single comparison and not stored.
struct RankedJob
{
    const WorldJobs::IWorldJob& job;
    int TotalPriority() const { return job.TotalPriority(); }
    JobPosition GetTransform() const { return {job.Position()}; }
};

// Accepts a job that has a free slot, needs this character, and has a current state that is in
// bounds and doable. TryFindJob relies on the null test here when it passes the job's current
// state on.
bool IsCandidate(const WorkerAI& workerAI, Characters::Character& character, WorldJobs::IWorldJob& job)
{
    if (job.AvailableIntendedWorkersSlotsCount() <= 0 || !job.NeedHumanWorker(character))
        return false;
    const WorldJobs::IWorldJobState* state = job.CurrentJobState();
    return state && workerAI.PointInJobBounds(state->GetWorkingPosition()) &&
           state->AllConditionsAreMatchedFor(&character);
}

} // namespace

void SearchForNewJobState::StateEntered(WorkerAI&)
{
    _passedTime = 0.0f;
}

void SearchForNewJobState::StateUpdated(WorkerAI& workerAI, float deltaTime)
{
    _passedTime += deltaTime;
    // The delay must be exceeded: at 1.0 s, a sum of exactly 1.0 still waits for the next frame.
    if (_passedTime <= _delayBetweenCheckingAviableStates)
        return;
    TryFindJob(workerAI);
    _passedTime = 0.0f;
}

void SearchForNewJobState::WorkerMovedToDestinationPoint(WorkerAI& workerAI, const engine::Vector3&)
{
    workerAI.SetActionState(workerAI.IdleState());
}

const std::vector<WorldJobs::IWorldJob*>& SearchForNewJobState::GetPossibleSortedJobsFor(const WorkerAI& workerAI)
{
    std::vector<WorldJobs::IWorldJob*>& candidates = AllJobsInternal();
    candidates.clear();
    Characters::Character* character = workerAI.GetCharacter();
    // Without a character there is no position to sort from, so the result is the emptied list.
    if (!character)
        return candidates;
    for (const auto& listed : workerAI.AvailableJobs())
        if (WorldJobs::IWorldJob* job = listed.Get(); job && IsCandidate(workerAI, *character, *job))
            candidates.push_back(job);

    SortJobsOnPriorityAndDistance& sorter = JobSorter();
    // Must come before the sort, since the comparer is shared and would otherwise measure from the
    // position of the last worker that searched.
    sorter.SetPosition(character->Position());
    // Testing for below zero makes equal jobs compare false both ways, as std::sort requires; the
    // order among equals is unspecified.
    std::sort(candidates.begin(), candidates.end(),
              [&sorter](WorldJobs::IWorldJob* x, WorldJobs::IWorldJob* y)
              { return sorter.Compare(RankedJob{*x}, RankedJob{*y}) < 0; });

    // A worker stays with its job from one state to the next, whatever the others' priority.
    if (WorldJobs::IWorldJob* previous = workerAI.TargetJob())
    {
        // The rotation lifts one job and keeps the order of the rest: with P as the previous job,
        // A, B, P, C becomes P, A, B, C. A previous job that failed the filter is not brought
        // back.
        const auto found = std::find(candidates.begin(), candidates.end(), previous);
        if (found != candidates.end())
            std::rotate(candidates.begin(), found, found + 1);
    }
    return candidates;
}

const std::vector<WorldJobs::IWorldJob*>& SearchForNewJobState::SharedCandidates()
{
    return AllJobsInternal();
}

void SearchForNewJobState::TryFindJob(WorkerAI& workerAI)
{
    const std::vector<WorldJobs::IWorldJob*>& candidates = GetPossibleSortedJobsFor(workerAI);
    // Taken out before the clear below, because the candidates reference names that same shared
    // list.
    WorldJobs::IWorldJob* job = candidates.empty() ? nullptr : candidates.front();
    // Nothing of the search outlives it: the list holds no job a later frame could find destroyed.
    AllJobsInternal().clear();
    if (!job)
    {
        workerAI.SetBrainState(workerAI.SearchAndRest());
        return;
    }
    // The target goes in first, because the job state registers the worker and starts the walk
    // from it on entry.
    workerAI.SetTargetJobState(job->CurrentJobState(), job);
    workerAI.SetBrainState(workerAI.CompleteTargetJobState());
}

void SearchForNewJobState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_delayBetweenCheckingAviableStates", _delayBetweenCheckingAviableStates);
}

} // namespace Quorvane::AI::Worker
