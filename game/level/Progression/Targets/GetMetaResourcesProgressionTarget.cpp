/*
 * Completes the step once the main meta storage holds at least the required count of one resource
 * kind. The count is read when the step becomes active and again after each addition of that kind,
 * so both earlier stock and later gains are counted. The storage is looked up at construction and
 * checked at initialization, which is why the later methods use it without a null check.
 */
#include "game/level/Progression/Targets/GetMetaResourcesProgressionTarget.h"

#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::Level::Progression
{

GetMetaResourcesProgressionTarget::GetMetaResourcesProgressionTarget()
    : _resourceAdded([this](MetaStorages::IMetaStorage&, WorldResources::WorldResourceType& resourceType)
                     { OnResourceAdded(resourceType); })
{
}

// Following ends before the completion is announced, so additions made in response to it do not
// re-enter this step.
void GetMetaResourcesProgressionTarget::CompleteTarget()
{
    StopFollowing();
    MarkOpenedAndComplete();
}

void GetMetaResourcesProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_resourcesCountToComplete", _resourcesCountToComplete);
    visitor("_resourceType", _resourceType);
}

void GetMetaResourcesProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                                      Quorvane::Progression::LevelProgression&,
                                                      engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
    _mainMetaStorage.Reset(Core::LevelServices::GetService<MetaStorages::IMainMetaStorage>());
}

void GetMetaResourcesProgressionTarget::OnInitialized()
{
    if (!_resourceType)
        Helpers::ThrowMisconfigured(*this, "GetMetaResourcesProgressionTarget", "has no _resourceType");
    if (!_mainMetaStorage)
        Helpers::ThrowMisconfigured(*this, "GetMetaResourcesProgressionTarget",
                                    "found no main meta storage in its scene");
}

void GetMetaResourcesProgressionTarget::OnBecameActiveTarget()
{
    // Units stored before activation raise no further event here, so the stock is checked before
    // subscribing.
    if (HasEnough())
    {
        CompleteTarget();
        return;
    }
    _resourceAdded.Add(_mainMetaStorage->AddedNewResource());
}

void GetMetaResourcesProgressionTarget::OnDestroy()
{
    // Repeats because the subscription can be held more than once. The storage test also ends the
    // loop, since StopFollowing does nothing without a storage and the count would never drop.
    while (_resourceAdded.Count() > 0 && _mainMetaStorage)
        StopFollowing();
}

bool GetMetaResourcesProgressionTarget::HasEnough() const
{
    // With 5 required, a stock of 4 is not enough while 5 or 8 is.
    return _mainMetaStorage->StoredResourcesCountOfType(*_resourceType) >= _resourcesCountToComplete;
}

void GetMetaResourcesProgressionTarget::OnResourceAdded(WorldResources::WorldResourceType& resourceType)
{
    // Kinds are compared by address, so another kind is turned away before the stock is read.
    if (&resourceType == _resourceType.Get() && HasEnough())
        CompleteTarget();
}

void GetMetaResourcesProgressionTarget::StopFollowing()
{
    if (MetaStorages::IMainMetaStorage* storage = _mainMetaStorage.Get())
        _resourceAdded.Remove(storage->AddedNewResource());
}

} // namespace Quorvane::Level::Progression
