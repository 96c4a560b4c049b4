#include "game/characters/AI/CraftBenchWorkerStates/BenchWorkerMoveState.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

namespace Quorvane::AI::CraftBenchWorker
{

namespace
{
Characters::CharacterMovementBase* MovementOf(const CraftBenchWorkerAI& workerAI)
{
    const Characters::Character* character = workerAI.GetCharacter();
    return character ? character->Movement() : nullptr;
}
} // namespace

void BenchWorkerMoveState::SetMoveTargetPositionAndRotation(const engine::Vector3& targetPosition,
                                                            const engine::Vector3& targetRotation)
{
    _targetPosition = targetPosition;
    _targetRotation = targetRotation;
}

void BenchWorkerMoveState::Enter(CraftBenchWorkerAI& workerAI)
{
    _passedTime = 0.0f;
    if (Characters::CharacterMovementBase* movement = MovementOf(workerAI))
        movement->MoveTo(_targetPosition, _targetRotation);
}

void BenchWorkerMoveState::Update(CraftBenchWorkerAI& workerAI, float deltaTime)
{
    _passedTime += deltaTime;
    if (_passedTime < _timeBetweenCheckReachedTarget)
        return;
    _passedTime = 0.0f;
    Characters::CharacterMovementBase* movement = MovementOf(workerAI);
    if (!movement)
        return;
    movement->MoveTo(_targetPosition, _targetRotation);
    if (!movement->IsStandingAt(_targetPosition))
        return;
    movement->SetTargetRotation(_targetRotation);
    workerAI.InvokeWorkerReachedTargetPosition(_targetPosition);
}

void BenchWorkerMoveState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_timeBetweenCheckReachedTarget", _timeBetweenCheckReachedTarget);
}

} // namespace Quorvane::AI::CraftBenchWorker
