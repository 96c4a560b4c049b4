#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/JobResult.h"

namespace Quorvane::WorldResources
{
class IWorldResourceCreator;
class IWorldResourceHolderProvider;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::WorldJobs::JobResults
{

// Creates an item of the kind at this result's pose and adds it to the provider's pile, which it flies into; a
// full pile refuses it and it stays where it was created. Finishes at once either way.
class SpawnItemResultAndMoveToStorage final : public JobResult
{
public:
    void JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker) override;
    bool CanBeCompletedBy(IJobWorker*) const override { return true; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob& worldJob) override;

private:
    engine::Ref<WorldResources::WorldResourceType> _resourceToSpawnType;
    engine::Ref<WorldResources::IWorldResourceHolderProvider> _storage;
    engine::Ref<WorldResources::IWorldResourceCreator> _resourceCreator;
};

} // namespace Quorvane::WorldJobs::JobResults
