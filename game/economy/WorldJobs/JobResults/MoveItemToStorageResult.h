#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/JobResult.h"

namespace Quorvane::WorldResources
{
class WorldResource;
class WorldResourcesHolder;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::WorldJobs::JobResults
{

// Puts one item of the kind into the result storage: the newest one the worker carries, or else, for a worker with
// a spend point, one unit of his inventory that the spend point gives out as an item (its sound and RemovedResource
// follow). Finishes when the item was added; with nothing to move it does nothing and keeps its state waiting
// (logged).
class MoveItemToStorageResult final : public JobResult
{
public:
    void JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker) override;
    bool CanBeCompletedBy(IJobWorker* jobWorker) const override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob&) override {}

private:
    bool InventoryHolds(const IJobWorker& jobWorker) const;
    WorldResources::WorldResource* TakeFromInventory(IJobWorker& jobWorker) const;

    engine::Ref<WorldResources::WorldResourceType> _resourceTypeToTake;
    engine::Ref<WorldResources::WorldResourcesHolder> _resultStorage;
};

} // namespace Quorvane::WorldJobs::JobResults
