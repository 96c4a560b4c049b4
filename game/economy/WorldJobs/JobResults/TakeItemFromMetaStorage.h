#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/JobResult.h"

namespace Quorvane::MetaStorages
{
class IMetaStorage;
}

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
class WorldResourcesHolder;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::WorldJobs::JobResults
{

// Takes one unit of the kind out of the job's inventory and puts it, as an item created at the state's working
// point, into the target storage. Finishes always (also when the storage or the inventory refused).
class TakeItemFromMetaStorage final : public JobResult
{
public:
    void JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker) override;
    bool CanBeCompletedBy(IJobWorker* jobWorker) const override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob& worldJob) override;

private:
    engine::Ref<WorldResources::WorldResourceType> _resourceToTake;
    engine::Ref<WorldResources::WorldResourcesHolder> _targetStorage;
    engine::Ref<MetaStorages::IMetaStorage> _metaStorage;
    engine::Ref<WorldResources::IWorldResourceCreator> _resourceCreator;
};

} // namespace Quorvane::WorldJobs::JobResults
