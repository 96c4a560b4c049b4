/*
 * Takes an item from the worker who completed the state and moves it to a target point over
 * several frames. Completion only starts the move; Update advances it, and the mover's arrival
 * event releases the item and reports the finish. The result thus stays unfinished while the item
 * is travelling.
 */
#include "game/economy/WorldJobs/JobResults/TakeItemResult.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/JobResults/ResultWarnings.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::WorldJobs::JobResults
{

void TakeItemResult::OnInitialized(WorldJob& worldJob)
{
    engine::Transform* target = _resultTargetPoint.Get();
    // The mover gets the target point's parent, which is why JobStateCompleted passes the target's
    // local pose and not its world pose.
    _itemMover.Initialize(target ? target->Parent() : nullptr);
    _itemMover.ItemMovedToDestination().Subscribe(this, &TakeItemResult::OnItemArrived);
    if (WorldResources::IWorldResourceCreator* creator = worldJob.ResourceCreator())
        if (WorldResources::WorldResourceType* type = _resourceTypeToTake.Get())
            creator->RegisterResource(*type);
}

bool TakeItemResult::CanBeCompletedBy(IJobWorker* jobWorker) const
{
    return jobWorker && jobWorker->ResourcesHolder().HasResourceOfType(_resourceTypeToTake.Get());
}

void TakeItemResult::JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker)
{
    WorldResources::WorldResource* item = nullptr;
    // This removal decides, whatever CanBeCompletedBy answered earlier. After it succeeds the item
    // is no longer in the worker's holder, and this result has to see it through to its release.
    if (!jobWorker || !jobWorker->ResourcesHolder().TryRemoveResourceOfType(_resourceTypeToTake.Get(), item) || !item)
    {
        WarnNotPerformed(jobState, *this, "the worker carries no item of its kind");
        // No move has been started, so this completion leads to no arrival and no finish.
        return;
    }
    const engine::Transform* target = _resultTargetPoint.Get();
    // Without a target point the mover was given a null parent, and the item goes to position zero
    // with a fixed rotation.
    _itemMover.MoveItemTo(*item, target ? target->LocalPosition() : engine::Vector3{0.0f},
                          target ? target->LocalRotation() : engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
}

void TakeItemResult::OnItemArrived(WorldResources::WorldResource& item)
{
    // The item is released before the finish is announced, so whatever reacts to the finish runs
    // after that.
    item.Release();
    InvokeFinished();
}

void TakeItemResult::Update()
{
    _itemMover.UpdateItemMove(engine::Time::DeltaTime());
}

void TakeItemResult::Reflect(engine::FieldVisitor& visitor)
{
    JobResult::Reflect(visitor);
    visitor("_resourceTypeToTake", _resourceTypeToTake);
    visitor("_resultTargetPoint", _resultTargetPoint);
    visitor("_itemMover", _itemMover);
}

} // namespace Quorvane::WorldJobs::JobResults
