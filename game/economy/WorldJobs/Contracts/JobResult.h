#pragma once

#include "engine/core/Component.h"
#include "game/core/Events/NonAllocEvent.h"
#include "game/economy/WorldJobs/Contracts/IJobCondition.h"

namespace Quorvane::WorldJobs
{
class WorldJob;
}

namespace Quorvane::WorldJobs::JobStates
{
class WorldJobState;
}

namespace Quorvane::WorldJobs::JobResults
{

// What a completed job state does to the world. Contract: after each JobStateCompleted the result raises
// JobResultFinished once, when its effect is complete (at once, or when an item's flight ends); a result whose
// effect cannot be performed raises nothing and its state stays waiting. The worker may be null (states that
// complete with no worker); a result that reads the worker then refuses in CanBeCompletedBy.
class JobResult : public engine::Component, public JobConditions::IJobCondition
{
public:
    virtual void JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker) = 0;

    // OnInitialized once, for the first state that holds the result.
    void Initialize(WorldJob& worldJob);
    bool IsInitialized() const { return _initialized; }

    Helpers::NonAllocEvent<JobResult&> JobResultFinished;

protected:
    virtual void OnInitialized(WorldJob& worldJob) = 0;
    void InvokeFinished() { JobResultFinished.Invoke(*this); }

private:
    bool _initialized = false;
};

} // namespace Quorvane::WorldJobs::JobResults
