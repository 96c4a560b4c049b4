#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::WorldJobs::JobResults
{
class IJobWorker;
}

namespace Quorvane::WorldJobs
{

// What a worker reads of the job state it serves: where to stand, which way to face, and whether it may work it.
class IWorldJobState
{
public:
    virtual ~IWorldJobState() = default;

    // The state is its job's current state and the job has started.
    virtual bool StateIsActive() const = 0;
    // Work types, results and extra conditions all pass for that worker; null fails.
    virtual bool AllConditionsAreMatchedFor(JobResults::IJobWorker* jobWorker) const = 0;
    // Where the worker stands to work the state. [Units: wu]
    virtual engine::Vector3 GetWorkingPosition() const = 0;
    // The direction the worker faces there.
    virtual engine::Vector3 GetWorkingForwardRotation() const = 0;
};

} // namespace Quorvane::WorldJobs
