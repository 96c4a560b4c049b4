#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::AI::Worker
{
class WorkerAI;
}

namespace Quorvane::AI::Worker
{

// One state of a worker's deciding layer: what the worker is after (a job, a rest point, nothing).
class WorkerBrainStateBase
{
public:
    virtual ~WorkerBrainStateBase() = default;
    virtual void StateEntered(WorkerAI& workerAI) = 0;
    virtual void StateUpdated(WorkerAI& workerAI, float deltaTime) = 0;
    virtual void StateExited(WorkerAI& workerAI) = 0;
    // The action layer stood at the point it was sent to, holding no rest point.
    virtual void WorkerMovedToDestinationPoint(WorkerAI& workerAI, const engine::Vector3& position) = 0;
};

} // namespace Quorvane::AI::Worker
