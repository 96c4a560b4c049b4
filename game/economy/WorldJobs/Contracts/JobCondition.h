#pragma once

#include "engine/core/Component.h"
#include "game/economy/WorldJobs/Contracts/IJobCondition.h"

namespace Quorvane::WorldJobs::JobConditions
{

// A designer-attached extra condition of a job state.
class JobCondition : public engine::Component, public IJobCondition
{
};

} // namespace Quorvane::WorldJobs::JobConditions
