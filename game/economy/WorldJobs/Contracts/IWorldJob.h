#pragma once

#include "engine/math/Vector.h"

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::WorldJobs
{

class IWorldJobState;

// What a worker reads and claims of a world job: its free worker slots, its priority, its current state and its
// sub-jobs.
class IWorldJob
{
public:
    virtual ~IWorldJob() = default;

    // Workers the job still admits; may go below 0.
    virtual int AvailableIntendedWorkersSlotsCount() const = 0;
    // Whether the current state wants this character to come and work it.
    virtual bool NeedHumanWorker(Characters::Character& character) const = 0;
    // The job's own priority plus its current state's.
    virtual int TotalPriority() const = 0;
    // Takes one worker slot; no duplicate check.
    virtual void AddIntendedWorker(Characters::Character& character) = 0;
    // Gives back the first slot that character took.
    virtual void RemoveIntendedWorker(Characters::Character& character) = 0;
    // Null before the job has a state.
    virtual IWorldJobState* CurrentJobState() const = 0;
    // The job object's world position. [Units: wu]
    virtual engine::Vector3 Position() const = 0;
    virtual int SubJobsCount() const = 0;
    // Null for an index out of range or a missing sub-job.
    virtual IWorldJob* SubJobAt(int index) const = 0;
};

} // namespace Quorvane::WorldJobs
