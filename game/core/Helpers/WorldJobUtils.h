#pragma once

#include <vector>

namespace Quorvane::Helpers
{

class WorldJobUtils
{
public:
    // Appends the job, then each of its sub-jobs in order, depth first, parent before children. A job is
    // anything pointer-like whose SubJobs() lists jobs of the same kind.
    template <class TJob> static void AddJobWithSubJobs(const TJob& job, std::vector<TJob>& allJobs)
    {
        allJobs.push_back(job);
        for (const auto& subJob : job->SubJobs())
            AddJobWithSubJobs(TJob(subJob), allJobs);
    }
};

} // namespace Quorvane::Helpers
