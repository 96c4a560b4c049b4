#pragma once

namespace Quorvane::AI::Worker
{
class WorkerAI;
}

namespace Quorvane::AI::Worker
{

// One state of a worker's acting layer: how the worker carries the decision out (stand, walk, rest).
class WorkerActionStateBase
{
public:
    virtual ~WorkerActionStateBase() = default;
    virtual void StateEntered(WorkerAI& workerAI) = 0;
    virtual void StateUpdated(WorkerAI& workerAI, float deltaTime) = 0;
    virtual void StateExited(WorkerAI& workerAI) = 0;
};

} // namespace Quorvane::AI::Worker
