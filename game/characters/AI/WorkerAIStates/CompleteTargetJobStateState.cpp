/*
 * Ties a worker to its target job for as long as this brain state lasts. The worker's target job
 * and job state must be set before entry, because entry reads both to register the worker and
 * start the walk. Updates then re-test the job on a timer and hand over to the rest search when it
 * no longer holds, and exit undoes the registration.
 */
#include "game/characters/AI/WorkerAIStates/CompleteTargetJobStateState.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/economy/WorldJobs/Contracts/IWorldJob.h"
#include "game/economy/WorldJobs/Contracts/IWorldJobState.h"

namespace Quorvane::AI::Worker
{

void CompleteTargetJobStateState::StateEntered(WorkerAI& workerAI)
{
    // Kept apart from the worker's own target, so that exit takes the worker off the job
    // registered here even if the target has changed by then.
    _intendedJob = engine::Ref<WorldJobs::IWorldJob>(workerAI.TargetJob());
    Characters::Character* character = workerAI.GetCharacter();
    if (WorldJobs::IWorldJob* job = _intendedJob.Get(); job && character)
        job->AddIntendedWorker(*character);
    if (const WorldJobs::IWorldJobState* state = workerAI.TargetState())
        workerAI.MoveTo(state->GetWorkingPosition(), state->GetWorkingForwardRotation());
}

void CompleteTargetJobStateState::StateUpdated(WorkerAI& workerAI, float deltaTime)
{
    _passedTime += deltaTime;
    if (_passedTime < _timeBetweenUpdatesToFindNewJob)
        return;
    // Overshoot is dropped: with a 3.0 s interval, a sum of 3.2 s starts the next wait from 0, not
    // from 0.2.
    _passedTime = 0.0f;
    Characters::Character* character = workerAI.GetCharacter();
    const WorldJobs::IWorldJobState* state = workerAI.TargetState();
    if (state && character && state->StateIsActive() && state->AllConditionsAreMatchedFor(character))
    {
        // Back to the working point, in case the worker was pushed away.
        workerAI.MoveTo(state->GetWorkingPosition(), state->GetWorkingForwardRotation());
        return;
    }
    // Without a character there is no animation to wait for, and the worker leaves the job at
    // once. A playing animation puts the decision off by a whole interval, as the timer is already
    // at zero.
    const Characters::CharacterAnimator* animator = character ? character->GetCharacterAnimator() : nullptr;
    if (animator && animator->InCustomAnimation(Characters::CharacterAnimationLayer::FullBody))
        return;
    workerAI.SetBrainState(workerAI.SearchAndRest());
}

void CompleteTargetJobStateState::StateExited(WorkerAI& workerAI)
{
    // Read before the reset, which empties the reference.
    WorldJobs::IWorldJob* job = _intendedJob.Get();
    _intendedJob.Reset();
    if (Characters::Character* character = workerAI.GetCharacter(); job && character)
        job->RemoveIntendedWorker(*character);
}

void CompleteTargetJobStateState::WorkerMovedToDestinationPoint(WorkerAI& workerAI, const engine::Vector3&)
{
    workerAI.SetActionState(workerAI.IdleState());
}

void CompleteTargetJobStateState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_timeBetweenUpdatesToFindNewJob", _timeBetweenUpdatesToFindNewJob);
}

} // namespace Quorvane::AI::Worker
