#pragma once

namespace Quorvane::Characters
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
    virtual void Enter(Characters::CraftBenchWorkerAI& workerAI) = 0;
    virtual void Update(Characters::CraftBenchWorkerAI& workerAI, float deltaTime) = 0;
    virtual void Exit(Characters::CraftBenchWorkerAI& workerAI) = 0;

    bool IsActiveState = false;
};

} // namespace Quorvane::AI::CraftBenchWorker
