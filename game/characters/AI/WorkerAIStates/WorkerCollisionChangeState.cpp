/*
 * Runs beside the worker's brain states rather than as one of them. The character's contact events
 * set a flag and restart a timer, and Update counts time while the flag is set, moving a worker on
 * a job to rest when the limit is reached. Initialize must run for contacts to be noticed, and
 * Release undoes its subscriptions.
 */
#include "game/characters/AI/WorkerAIStates/WorkerCollisionChangeState.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/Characters/Contracts/Character.h"

namespace Quorvane::AI::Worker
{

void WorkerCollisionChangeState::Initialize(WorkerAI& workerAI)
{
    Characters::Character* character = workerAI.GetCharacter();
    if (!character)
        return;
    character->StartedCollisionWithOther.Subscribe(this, &WorkerCollisionChangeState::OnCollisionWithOtherStarted);
    character->FinishedCollisionWithOther.Subscribe(this, &WorkerCollisionChangeState::OnCollisionWithOtherFinished);
}

void WorkerCollisionChangeState::Release(WorkerAI& workerAI)
{
    if (Characters::Character* character = workerAI.GetCharacter())
    {
        character->StartedCollisionWithOther.UnsubscribeAll(this);
        character->FinishedCollisionWithOther.UnsubscribeAll(this);
    }
}

void WorkerCollisionChangeState::Update(WorkerAI& workerAI, float deltaTime)
{
    if (!_inCollision)
        return;
    _passedTime += deltaTime;
    if (_passedTime < _collisionTimeToChangeState)
        return;
    // Restarted whatever the brain state is, so a worker that takes a job during a long contact
    // gets at most one interval before the next check.
    _passedTime = 0.0f;
    if (workerAI.CurrentBrainStateIs(workerAI.CompleteTargetJobState()))
        workerAI.SetBrainState(workerAI.SearchAndRest());
}

void WorkerCollisionChangeState::OnCollisionWithOtherStarted(Characters::Character&)
{
    _inCollision = true;
    // Contact times do not add up: 1.5 s of an earlier contact followed by 1 s of a new one counts
    // as 1 s, below the 2 s limit.
    _passedTime = 0.0f;
}

void WorkerCollisionChangeState::OnCollisionWithOtherFinished(Characters::Character&)
{
    _inCollision = false;
}

void WorkerCollisionChangeState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_collisionTimeToChangeState", _collisionTimeToChangeState);
}

} // namespace Quorvane::AI::Worker
