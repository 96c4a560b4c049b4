#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/JobResult.h"

namespace Quorvane::WorldResources
{
class WorldResourcesHolder;
}

namespace Quorvane::WorldJobs::JobResults
{

// Hands a random item of the source holder to the worker's pile. Finishes always.
class MoveItemToWorker final : public JobResult
{
public:
    void JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker) override;
    bool CanBeCompletedBy(IJobWorker* jobWorker) const override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob&) override {}

private:
    engine::Ref<WorldResources::WorldResourcesHolder> _resourcesHolderToTakeFrom;
};

} // namespace Quorvane::WorldJobs::JobResults
