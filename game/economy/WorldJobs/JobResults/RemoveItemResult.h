#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/JobResult.h"
#include "game/economy/WorldResources/Contracts/ItemsMoverCurved.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"

namespace engine
{
class Transform;
}

namespace Quorvane::WorldResources
{
class WorldResourceType;
}

namespace Quorvane::WorldJobs::JobResults
{

// Takes the newest item off the worker's pile and flies it to the target point, where it goes back to its pool;
// finishes when it lands. With an empty pile it does nothing and keeps its state waiting (logged).
class RemoveItemResult final : public JobResult
{
public:
    void JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker) override;
    bool CanBeCompletedBy(IJobWorker* jobWorker) const override;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob& worldJob) override;
    void Update() override;

private:
    void OnItemArrived(WorldResources::WorldResource& item);

    engine::Ref<engine::Transform> _removedItemTargetPoint;
    WorldResources::ItemsMoverCurved<WorldResources::WorldResource> _itemMover;
};

} // namespace Quorvane::WorldJobs::JobResults
