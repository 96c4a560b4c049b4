#pragma once

namespace Quorvane::AI::CraftBenchWorker
{
class CraftBenchWorkerAI;
}

namespace Quorvane::AI::CraftBenchWorker
{

// One state of a bench worker's single-layer machine; the worker keeps IsActiveState on the current one.
class BenchWorkerStateBase
{
public:
    virtual ~BenchWorkerStateBase() = default;
    virtual void Enter(CraftBenchWorkerAI& workerAI) = 0;
    virtual void Update(CraftBenchWorkerAI& workerAI, float deltaTime) = 0;
    virtual void Exit(CraftBenchWorkerAI& workerAI) = 0;

    bool IsActiveState = false;
};

} // namespace Quorvane::AI::CraftBenchWorker
