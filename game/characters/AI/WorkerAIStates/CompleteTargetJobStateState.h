#pragma once

#include "engine/core/Ref.h"
#include "game/characters/AI/WorkerAIStates/WorkerBrainStateBase.h"

namespace engine
{
class FieldVisitor;
}

namespace Quorvane::WorldJobs
{
class IWorldJob;
}

namespace Quorvane::AI::Worker
{

// Serving the target job's state: holds one of the job's worker slots from entry to exit, walks to the state's
// working point and, every `_timeBetweenUpdatesToFindNewJob`, walks back there while the state is still active and
// doable, or goes to rest once it is not (not while a full-body custom animation plays).
class CompleteTargetJobStateState final : public WorkerBrainStateBase
{
public:
    void StateEntered(WorkerAI& workerAI) override;
    void StateUpdated(WorkerAI& workerAI, float deltaTime) override;
    // Gives the job's worker slot back.
    void StateExited(WorkerAI& workerAI) override;
    void WorkerMovedToDestinationPoint(WorkerAI& workerAI, const engine::Vector3& position) override;

    WorldJobs::IWorldJob* IntendedJob() const { return _intendedJob.Get(); }
    float PassedTime() const { return _passedTime; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    // [Units: s] [Limit: >= 0]
    float _timeBetweenUpdatesToFindNewJob = 3.0f;
    // Not reset on entry: a worker that comes back to the state checks it sooner.
    float _passedTime = 0.0f;
    engine::Ref<WorldJobs::IWorldJob> _intendedJob;
};

} // namespace Quorvane::AI::Worker
