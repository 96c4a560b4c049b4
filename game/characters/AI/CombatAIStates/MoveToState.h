#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/CombatAIStates/CombatActionStateBase.h"

namespace Quorvane::Characters
{
class CharacterMovementBase;
}

namespace Quorvane::AI::Combat
{

// Walks the fighter to a point and, once it stands there, turns it and tells the brain; the arrival is checked
// every 0.1 s and told again at each check while the brain leaves this state on.
class MoveToState final : public CombatActionStateBase
{
public:
    // Also makes the arrival turn to the given facing.
    void SetTargetPointAndRotation(const engine::Vector3& targetPosition, const engine::Vector3& targetLookRotation);
    const engine::Vector3& TargetPosition() const { return _targetPosition; }
    const engine::Vector3& TargetForwardDirection() const { return _targetForwardDirection; }
    // Off: the fighter keeps its facing on arrival.
    bool RotateOnMovementFinished() const { return _rotateOnMovementFinished; }
    void SetRotateOnMovementFinished(bool value) { _rotateOnMovementFinished = value; }

    void StateEntered(CombatAI& combatAI) override;
    void StateExited(CombatAI&) override {}
    void StateUpdated(CombatAI& combatAI, float deltaTime) override;

    void Reflect(engine::FieldVisitor& visitor);

private:
    // [Units: s] [Limit: > 0]
    float _timeBetweenCheckReachedTarget = 0.1f;
    bool _rotateOnMovementFinished = true;
    float _passedTime = 0.0f;
    engine::Vector3 _targetPosition{0.0f};
    engine::Vector3 _targetForwardDirection{0.0f};
    engine::Ref<Characters::CharacterMovementBase> _characterMovement;
};

} // namespace Quorvane::AI::Combat
