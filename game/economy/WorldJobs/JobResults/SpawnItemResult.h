#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/JobResult.h"

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::WorldJobs::JobResults
{

// Creates an item of the kind at this result's pose; it stays lying in the world. Finishes at once. Without a
// kind or a factory it creates nothing and, its effect not performed, keeps its state waiting (logged).
class SpawnItemResult final : public JobResult
{
public:
    void JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker) override;
    bool CanBeCompletedBy(IJobWorker*) const override { return true; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob& worldJob) override;

private:
    engine::Ref<WorldResources::WorldResourceType> _resourceToSpawnType;
    engine::Ref<WorldResources::IWorldResourceCreator> _resourceCreator;
};

} // namespace Quorvane::WorldJobs::JobResults
