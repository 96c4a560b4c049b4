/*
 * Completes a step once the main storage holds enough items of one kind. Activation subscribes to
 * the storage's count changes, reads the present count and passes it to the mission; later changes
 * of the wanted kind update the mission and test the target again. Completing stops following the
 * storage before the step is marked opened.
 */
#include "game/level/Progression/Targets/CraftItemProgressionTarget.h"

#include "engine/core/GameObject.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::Level::Progression
{

CraftItemProgressionTarget::CraftItemProgressionTarget()
    : _countChanged([this](MetaStorages::IMetaStorage&, WorldResources::WorldResourceType& resourceType, int count)
                    { OnCountChanged(resourceType, count); })
{
}

void CraftItemProgressionTarget::CompleteTarget()
{
    StopFollowing();
    MarkOpenedAndComplete();
}

void CraftItemProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_resourcesToCraftCount", _resourcesToCraftCount);
    visitor("_resourceToCraft", _resourceToCraft);
}

void CraftItemProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                               Quorvane::Progression::LevelProgression&,
                                               engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
    // A failed lookup is not reported here but in OnInitialized, so later methods can dereference
    // the storage.
    _mainMetaStorage.Reset(Core::LevelServices::GetService<MetaStorages::IMainMetaStorage>());
}

void CraftItemProgressionTarget::OnInitialized()
{
    if (!_resourceToCraft)
        Helpers::ThrowMisconfigured(*this, "CraftItemProgressionTarget", "has no _resourceToCraft");
    if (!_mainMetaStorage)
        Helpers::ThrowMisconfigured(*this, "CraftItemProgressionTarget", "found no main meta storage in its scene");
}

void CraftItemProgressionTarget::OnBecameActiveTarget()
{
    MetaStorages::IMainMetaStorage& storage = *_mainMetaStorage;
    _countChanged.Add(storage.StoredResourcesCountChanged());
    // Items stored before the activation raise no event for this step, so the count is read once
    // by hand.
    const int count = storage.StoredResourcesCountOfType(*_resourceToCraft);
    UpdateMission(count);
    // With a target of 5 and 7 already stored, the mission gets 7 of 5 and the step completes
    // later, which lets the activation in progress finish first.
    if (count >= _resourcesToCraftCount)
        CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { CompleteTarget(); });
}

void CraftItemProgressionTarget::OnDestroy()
{
    // The inventory may go first at the scene's end; then there is nothing left to leave.
    while (_countChanged.Count() > 0 && _mainMetaStorage)
        StopFollowing();
}

void CraftItemProgressionTarget::OnCountChanged(WorldResources::WorldResourceType& resourceType, int count)
{
    // Kinds are compared by address, so two separate objects are different kinds even with equal
    // contents.
    if (&resourceType != _resourceToCraft.Get())
        return;
    // The count is used as a total, not added up here, so it may also fall: with a target of 5,
    // counts of 4, 3 and 5 complete the step at the 5.
    UpdateMission(count);
    if (count >= _resourcesToCraftCount)
        CompleteTarget();
}

void CraftItemProgressionTarget::UpdateMission(int count)
{
    if (Missions::CountingMissionData* mission = OwnMission())
        mission->UpdateMissionCounting(count, _resourcesToCraftCount);
}

void CraftItemProgressionTarget::StopFollowing()
{
    // Without the storage nothing is removed, which is why OnDestroy tests the reference in its
    // loop condition.
    if (MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get())
        _countChanged.Remove(storage->StoredResourcesCountChanged());
}

} // namespace Quorvane::Level::Progression
