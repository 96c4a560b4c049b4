#pragma once

#include "game/characters/AI/CraftBenchWorkerStates/BenchWorkerStateBase.h"

namespace Quorvane::AI::CraftBenchWorker
{

// Stands where it is, waiting for its bench or for the bench's next order.
class BenchWorkerIdleState final : public BenchWorkerStateBase
{
public:
    void Enter(CraftBenchWorkerAI&) override {}
    void Update(CraftBenchWorkerAI&, float) override {}
    void Exit(CraftBenchWorkerAI&) override {}
};

} // namespace Quorvane::AI::CraftBenchWorker
