#pragma once

#include "game/characters/AI/CraftBenchWorkerStates/BenchWorkerStateBase.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::AI::CraftBenchWorker
{

// Plays the bench's work animation, again every `_delayBetweenChecks` so that it keeps running after anything
// else replaced it, and plays "None" on its layer when the work stops.
class BenchWorkerWorkState final : public BenchWorkerStateBase
{
public:
    void Enter(CraftBenchWorkerAI& workerAI) override;
    void Update(CraftBenchWorkerAI& workerAI, float deltaTime) override;
    void Exit(CraftBenchWorkerAI& workerAI) override;

    void Reflect(engine::FieldVisitor& visitor);

private:
    // [Units: s] [Limit: >= 0]
    float _delayBetweenChecks = 0.5f;
    float _passedTime = 0.0f;
};

} // namespace Quorvane::AI::CraftBenchWorker
