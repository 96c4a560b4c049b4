#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/JobResult.h"

namespace Quorvane::WorldResources
{
class WorldResourcesHolder;
}

namespace Quorvane::WorldJobs::JobResults
{

// Hands the checked holder's newest item to the worker's spend point: it flies into the character and its unit
// is added to the inventory when it lands. Finishes at once, with the item still in flight; with no spend point
// or nothing held it does nothing and keeps its state waiting (logged).
class MoveItemToCharacterMetaStorageResult final : public JobResult
{
public:
    void JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker) override;
    bool CanBeCompletedBy(IJobWorker* jobWorker) const override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob&) override {}

private:
    engine::Ref<WorldResources::WorldResourcesHolder> _resourceHolderToCheck;
};

} // namespace Quorvane::WorldJobs::JobResults
