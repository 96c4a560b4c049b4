/*
 * Fills a storage with one kind of resource, a frame after it is invoked. Setup gathers the
 * missing references into one error and throws it. The delayed step works out a count from the
 * mode and the storage's state, then creates and adds items one at a time while there is space.
 */
#include "game/level/Progression/Actions/SpawnItemsInStorageAction.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <algorithm>
#include <string>

namespace Quorvane::Level::Progression::Actions
{

void SpawnItemsInStorageAction::Construct()
{
    _resourceCreator.Reset(Core::LevelServices::GetService<WorldResources::IWorldResourceCreator>());
}

void SpawnItemsInStorageAction::Initialize()
{
    std::string problems;
    if (!_storage)
    {
        problems = "Storage is NULL In SpawnItemsInStorageAction " + GetGameObject().Name() + ". Select One!";
        engine::Log::Error(problems, this);
    }
    if (!_resourceToPut)
    {
        const std::string message =
            "Resources To Put is NULL In SpawnItemsInStorageAction " + GetGameObject().Name() + ". Select One!";
        engine::Log::Error(message, this);
        // Both checks run before the throw, so one run reports both gaps; the space is added only
        // when the storage message is already there.
        problems += problems.empty() ? message : " " + message;
    }
    // Left to run, the spawn would reach through the missing reference a frame later.
    if (!problems.empty())
        throw engine::ConfigurationError(problems);
}

void SpawnItemsInStorageAction::InvokeAction()
{
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { SpawnItems(); });
}

void SpawnItemsInStorageAction::SpawnItems()
{
    WorldResources::WorldResourcesHolder* storage = _storage.Get();
    WorldResources::WorldResourceType* resource = _resourceToPut.Get();
    WorldResources::IWorldResourceCreator* creator = _resourceCreator.Get();
    if (!storage || !resource || !creator)
        return;
    int count = _itemsCount;
    // With 10 wanted and 7 stored this leaves 3 to add; with 12 stored the difference of -2
    // becomes 0, so nothing is added or taken away.
    if (_spawnAction == SpawnAction::SetStorageSize)
        count = std::max(0, _itemsCount - storage->StoredResourcesCount());
    // This caps by the whole capacity, and the loop's own test deals with the space left: adding
    // 50 to a storage for 20 that holds 15 is cut to 20 here and ends after 5 items.
    count = std::min(count, storage->MaxResourcesCount());
    for (int spawned = 0; spawned < count && storage->HasSpaceForNewResources(); ++spawned)
    {
        // Asked for anew on each pass, before the add, because the place of the next item can
        // change with each one stored.
        const WorldResources::ItemPose pose = storage->GetPositionAndRotationForNextItem(resource);
        storage->TryAddResource(creator->CreateResource(*resource, pose.position, pose.rotation));
    }
}

void SpawnItemsInStorageAction::Reflect(engine::FieldVisitor& visitor)
{
    ProgressionAction::Reflect(visitor);
    visitor("_storage", _storage);
    visitor("_resourceToPut", _resourceToPut);
    visitor("_spawnAction", _spawnAction);
    visitor("_itemsCount", _itemsCount);
}

} // namespace Quorvane::Level::Progression::Actions
