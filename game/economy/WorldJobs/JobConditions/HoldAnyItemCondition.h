#pragma once

#include "game/economy/WorldJobs/Contracts/JobCondition.h"

namespace Quorvane::WorldJobs::JobConditions
{

// The worker's pile holds at least one item.
class HoldAnyItemCondition final : public JobCondition
{
public:
    bool CanBeCompletedBy(JobResults::IJobWorker* jobWorker) const override;
};

} // namespace Quorvane::WorldJobs::JobConditions
