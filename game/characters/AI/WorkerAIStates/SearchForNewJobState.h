#pragma once

#include "game/characters/AI/WorkerAIStates/WorkerBrainStateBase.h"

#include <vector>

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

// Looks for a job every `_delayBetweenCheckingAviableStates`: the doable jobs with a free worker slot whose working
// point lies in the worker's job bounds, by highest total priority, then nearest, the worker's previous job first
// while it is still a candidate. Finding one, the worker takes it; finding none, it goes to rest.
class SearchForNewJobState final : public WorkerBrainStateBase
{
public:
    void StateEntered(WorkerAI& workerAI) override;
    void StateUpdated(WorkerAI& workerAI, float deltaTime) override;
    void StateExited(WorkerAI&) override {}
    void WorkerMovedToDestinationPoint(WorkerAI& workerAI, const engine::Vector3& position) override;

    // One search now; the shared candidate list is empty again afterwards.
    void TryFindJob(WorkerAI& workerAI);
    // The candidates of that worker, sorted, in the list all workers share: valid until the next search.
    static const std::vector<WorldJobs::IWorldJob*>& GetPossibleSortedJobsFor(const WorkerAI& workerAI);
    // The list every worker's search fills.
    static const std::vector<WorldJobs::IWorldJob*>& SharedCandidates();

    // [Units: s] [Limit: >= 0]
    float DelayBetweenChecks() const { return _delayBetweenCheckingAviableStates; }
    float PassedTime() const { return _passedTime; }

    void Reflect(engine::FieldVisitor& visitor);

private:
    float _delayBetweenCheckingAviableStates = 1.0f;
    float _passedTime = 0.0f;
};

} // namespace Quorvane::AI::Worker
