#pragma once

namespace Quorvane::WorldJobs::JobResults
{
class IJobWorker;
}

namespace Quorvane::WorldJobs::JobConditions
{

// A requirement a job state puts on whoever completes it. The worker is null for states that complete with no
// worker; a check that reads the worker then fails.
class IJobCondition
{
public:
    virtual ~IJobCondition() = default;
    virtual bool CanBeCompletedBy(JobResults::IJobWorker* jobWorker) const = 0;
};

} // namespace Quorvane::WorldJobs::JobConditions
