/*
 * Takes an item from the worker and finishes only after a flight. JobStateCompleted starts the
 * mover, Update advances it frame by frame, and its arrival event leads to OnItemArrived, which
 * releases the item and reports finished.
 */
#include "game/economy/WorldJobs/JobResults/RemoveItemResult.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/JobResults/ResultWarnings.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"

namespace Quorvane::WorldJobs::JobResults
{

void RemoveItemResult::OnInitialized(WorldJob&)
{
    // The mover needs its target and the arrival handler before the first item is sent, since that
    // handler is the only place that calls InvokeFinished.
    _itemMover.Initialize(_removedItemTargetPoint.Get());
    _itemMover.ItemMovedToDestination().Subscribe(this, &RemoveItemResult::OnItemArrived);
}

bool RemoveItemResult::CanBeCompletedBy(IJobWorker* jobWorker) const
{
    return jobWorker && jobWorker->ResourcesHolder().HasStoredResources();
}

void RemoveItemResult::JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker)
{
    WorldResources::WorldResource* item = jobWorker ? jobWorker->ResourcesHolder().RemoveLastStoredResource() : nullptr;
    if (!item)
    {
        WarnNotPerformed(jobState, *this, "the worker carries nothing");
        return;
    }
    // The zero vector is the target point itself, and the random rotation varies how items end up.
    // Nothing is reported finished yet.
    _itemMover.MoveItemTo(*item, engine::Vector3{0.0f}, engine::Random::RotationUniform());
}

void RemoveItemResult::OnItemArrived(WorldResources::WorldResource& item)
{
    item.Release();
    InvokeFinished();
}

void RemoveItemResult::Update()
{
    // Without this step the item would never arrive and the result would stay unfinished.
    _itemMover.UpdateItemMove(engine::Time::DeltaTime());
}

void RemoveItemResult::Reflect(engine::FieldVisitor& visitor)
{
    JobResult::Reflect(visitor);
    visitor("_removedItemTargetPoint", _removedItemTargetPoint);
    visitor("_itemMover", _itemMover);
}

} // namespace Quorvane::WorldJobs::JobResults
