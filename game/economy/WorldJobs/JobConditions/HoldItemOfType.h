#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/JobCondition.h"

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::WorldJobs::JobConditions
{

// The worker's pile holds an item of the kind.
class HoldItemOfType final : public JobCondition
{
public:
    bool CanBeCompletedBy(JobResults::IJobWorker* jobWorker) const override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<WorldResources::WorldResourceType> _resourceType;
};

} // namespace Quorvane::WorldJobs::JobConditions
