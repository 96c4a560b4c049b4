/*
 * Carries out a walk in the action layer: the target is stored first, entry passes it to the
 * character's movement, and timed updates look whether the character stands there. On arrival the
 * worker is told, and it is up to the brain state to end the walk, as the job states do by setting
 * the idle action state.
 */
#include "game/characters/AI/WorkerAIStates/WorkerMovingState.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

namespace Quorvane::AI::Worker
{

void WorkerMovingState::SetTargetPointAndRotation(const engine::Vector3& targetPosition,
                                                  const engine::Vector3& targetLookRotation)
{
    _targetPosition = targetPosition;
    _targetForwardDirection = targetLookRotation;
}

void WorkerMovingState::StateEntered(WorkerAI& workerAI)
{
    _passedTime = 0.0f;
    const Characters::Character* character = workerAI.GetCharacter();
    // Looked up again on entry and empty without a character, in which case no walk starts and no
    // arrival is reported.
    _workerMovement = engine::Ref<Characters::CharacterMovementBase>(character ? character->Movement() : nullptr);
    if (Characters::CharacterMovementBase* movement = _workerMovement.Get())
        movement->MoveTo(_targetPosition, _targetForwardDirection);
}

void WorkerMovingState::StateUpdated(WorkerAI& workerAI, float deltaTime)
{
    _passedTime += deltaTime;
    if (_passedTime < _timeBetweenCheckReachedTarget)
        return;
    // Zeroed whether or not the worker has arrived: with the 0.1 s interval and frames of 0.04 s,
    // a look falls on every third frame.
    _passedTime = 0.0f;
    Characters::CharacterMovementBase* movement = _workerMovement.Get();
    if (!movement || !movement->IsStandingAt(_targetPosition))
        return;
    movement->SetTargetRotation(_targetForwardDirection);
    workerAI.InvokeWorkerReachedTargetPosition(_targetPosition);
}

void WorkerMovingState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_timeBetweenCheckReachedTarget", _timeBetweenCheckReachedTarget);
}

} // namespace Quorvane::AI::Worker
