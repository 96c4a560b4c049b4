#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/AI/WorkerAIStates/WorkerActionStateBase.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::Characters
{
class CharacterMovementBase;
}

namespace Quorvane::AI::Worker
{

// Walks to the target point and, every `_timeBetweenCheckReachedTarget` once standing there, turns to the target
// direction and reports the arrival to the worker.
class WorkerMovingState final : public WorkerActionStateBase
{
public:
    // Stores both without entering the state.
    void SetTargetPointAndRotation(const engine::Vector3& targetPosition, const engine::Vector3& targetLookRotation);

    void StateEntered(WorkerAI& workerAI) override;
    void StateUpdated(WorkerAI& workerAI, float deltaTime) override;
    void StateExited(WorkerAI&) override {}

    const engine::Vector3& TargetPosition() const { return _targetPosition; }
    const engine::Vector3& TargetForwardDirection() const { return _targetForwardDirection; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    // [Units: s] [Limit: >= 0]
    float _timeBetweenCheckReachedTarget = 0.1f;
    float _passedTime = 0.0f;
    engine::Vector3 _targetPosition{0.0f};
    engine::Vector3 _targetForwardDirection{0.0f, 0.0f, 1.0f};
    engine::Ref<Characters::CharacterMovementBase> _workerMovement;
};

} // namespace Quorvane::AI::Worker
