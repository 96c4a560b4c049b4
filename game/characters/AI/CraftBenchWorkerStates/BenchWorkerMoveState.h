#pragma once

#include "engine/math/Vector.h"
#include "game/characters/AI/CraftBenchWorkerStates/BenchWorkerStateBase.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::AI::CraftBenchWorker
{

// Walks to the bench's stand point, re-issuing the walk every `_timeBetweenCheckReachedTarget`; standing there it
// turns to the bench and reports the arrival.
class BenchWorkerMoveState final : public BenchWorkerStateBase
{
public:
    void SetMoveTargetPositionAndRotation(const engine::Vector3& targetPosition, const engine::Vector3& targetRotation);

    void Enter(CraftBenchWorkerAI& workerAI) override;
    void Update(CraftBenchWorkerAI& workerAI, float deltaTime) override;
    void Exit(CraftBenchWorkerAI&) override {}

    const engine::Vector3& TargetPosition() const { return _targetPosition; }
    const engine::Vector3& TargetRotation() const { return _targetRotation; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    // [Units: s] [Limit: >= 0]
    float _timeBetweenCheckReachedTarget = 0.2f;
    engine::Vector3 _targetPosition{0.0f};
    // A forward direction.
    engine::Vector3 _targetRotation{0.0f, 0.0f, 1.0f};
    float _passedTime = 0.0f;
};

} // namespace Quorvane::AI::CraftBenchWorker
