/*
 * Completes a progression step when a storage holds a required number of items of one type.
 * Activation takes a first count and, if it falls short, follows the storage's additions through a
 * stacked subscription. Each matching addition refreshes the mission's counter and may complete
 * the step, which drops one subscription and marks the record.
 */
#include "game/level/Progression/Targets/PutResourcesToStorage.h"

#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/WorldResources/Contracts/WorldResource.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::Level::Progression
{

PutResourcesToStorage::PutResourcesToStorage()
    : _resourceAdded([this](WorldResources::WorldResourcesHolder&, WorldResources::WorldResource& item)
                     { OnResourceAdded(item); })
{
}

void PutResourcesToStorage::CompleteTarget()
{
    StopFollowing();
    MarkOpenedAndComplete();
}

void PutResourcesToStorage::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_resourcesCountToPut", _resourcesCountToPut);
    visitor("_resourceType", _resourceType);
    visitor("_resourceHolderToCheck", _resourceHolderToCheck);
}

void PutResourcesToStorage::OnInitialized()
{
    if (!_resourceHolderToCheck)
        Helpers::ThrowMisconfigured(*this, "PutResourcesToStorage", "has no _resourceHolderToCheck");
    if (!_resourceType)
        Helpers::ThrowMisconfigured(*this, "PutResourcesToStorage", "has no _resourceType");
}

void PutResourcesToStorage::OnBecameActiveTarget()
{
    const int count = _resourceHolderToCheck->ResourcesCountOfType(_resourceType.Get());
    // With 5 required, 3 in place show as 3 of 5 and the step goes on listening, while 5 or more
    // complete it here. A requirement of 0 is met at once.
    if (count >= _resourcesCountToPut)
    {
        CompleteTarget();
        return;
    }
    UpdateMission(count);
    _resourceAdded.Add(_resourceHolderToCheck->WorldResourceAdded());
}

void PutResourcesToStorage::OnDestroy()
{
    // One subscription goes per pass. The holder is tested too because without it StopFollowing
    // removes nothing and the count would never reach zero.
    while (_resourceAdded.Count() > 0 && _resourceHolderToCheck)
        StopFollowing();
}

void PutResourcesToStorage::OnResourceAdded(WorldResources::WorldResource& item)
{
    if (item.ResourceType() != _resourceType.Get())
        return;
    // Counted afresh rather than incremented, so items removed since the last addition are allowed
    // for.
    const int count = _resourceHolderToCheck->ResourcesCountOfType(_resourceType.Get());
    UpdateMission(count);
    if (count >= _resourcesCountToPut)
        CompleteTarget();
}

void PutResourcesToStorage::UpdateMission(int count)
{
    if (Missions::CountingMissionData* mission = OwnMission())
        mission->UpdateMissionCounting(count, _resourcesCountToPut);
}

void PutResourcesToStorage::StopFollowing()
{
    if (WorldResources::WorldResourcesHolder* holder = _resourceHolderToCheck.Get())
        _resourceAdded.Remove(holder->WorldResourceAdded());
}

} // namespace Quorvane::Level::Progression
