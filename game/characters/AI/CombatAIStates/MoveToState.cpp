#include "game/characters/AI/CombatAIStates/MoveToState.h"

#include "engine/core/Transform.h"
#include "game/characters/AI/CombatAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"

namespace Quorvane::AI::Combat
{

void MoveToState::SetTargetPointAndRotation(const engine::Vector3& targetPosition,
                                            const engine::Vector3& targetLookRotation)
{
    _targetPosition = targetPosition;
    _targetForwardDirection = targetLookRotation;
    _rotateOnMovementFinished = true;
}

void MoveToState::StateEntered(CombatAI& combatAI)
{
    _passedTime = 0.0f;
    Characters::Character* character = combatAI.FightingCharacter();
    _characterMovement.Reset(character ? character->Movement() : nullptr);
    if (Characters::CharacterMovementBase* movement = _characterMovement.Get())
        movement->MoveTo(_targetPosition, _targetForwardDirection);
}

void MoveToState::StateUpdated(CombatAI& combatAI, float deltaTime)
{
    _passedTime += deltaTime;
    if (_passedTime < _timeBetweenCheckReachedTarget)
        return;
    _passedTime = 0.0f;
    Characters::CharacterMovementBase* movement = _characterMovement.Get();
    if (!movement || !movement->IsStandingAt(_targetPosition))
        return;
    if (_rotateOnMovementFinished)
        movement->SetTargetRotation(_targetForwardDirection);
    else if (const engine::Transform* mesh = movement->RotationMesh())
        movement->SetTargetRotation(mesh->Forward());
    else
        movement->SetTargetRotation(movement->GetTransform().Forward());
    combatAI.InvokeReachedTargetPosition(_targetPosition);
}

void MoveToState::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_timeBetweenCheckReachedTarget", _timeBetweenCheckReachedTarget);
    visitor("_rotateOnMovementFinished", _rotateOnMovementFinished);
}

} // namespace Quorvane::AI::Combat
