/*
 * Puts a random number of newly created items into a storage, once, from Start. The time window,
 * the resource type and the storage are checked first; then a count is drawn between the minimum
 * and the capacity, and each item is created at the pose the storage gives for it and handed over.
 */
#include "game/economy/WorldJobs/StorageContentPreloader.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/serialize/FieldLimits.h"
#include "engine/serialize/FieldType.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/WorldJobs/WorldResourcesJobStorage.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <algorithm>

namespace Quorvane::WorldJobs
{

void StorageContentPreloader::Start()
{
    // Tested first, so an object that appears late logs no warnings about missing references
    // either.
    if (engine::Time::TimeSinceLevelLoad() >= PreloadWindow)
        return;
    WorldResources::WorldResourceType* type = _resourceToPreload.Get();
    if (!type)
    {
        engine::Log::Warning(NullResourceWarning, this);
        return;
    }
    WorldResourcesJobStorage* storage = _storage.Get();
    if (!storage)
    {
        engine::Log::WarningF("StorageContentPreloader on '{}' has no storage to preload", GetGameObject().Name());
        return;
    }
    const int capacity = storage->MaxResourcesCount();
    // With a minimum of 8 and a capacity of 5 the field itself becomes 5, which keeps the range
    // below from starting above the capacity.
    _minSpawnItemsCount = std::min(_minSpawnItemsCount, capacity);
    // With a capacity of 5 and a minimum of 2, the draw gives 2 to 5 if a full storage is allowed
    // and 2 to 4 if not.
    const int maxExcluded = _canSpawnMaxItemsCount ? capacity + 1 : capacity;
    // Random's integer range excludes its maximum and gives the minimum for an empty range.
    const int count = engine::Random::Range(_minSpawnItemsCount, maxExcluded);
    auto* creator = Core::LevelServices::GetService<WorldResources::IWorldResourceCreator>();
    if (!creator)
        return;
    // Space is checked on each pass, so a storage that already holds items is filled only as far
    // as it has room.
    for (int i = 0; i < count && storage->HasSpaceForNewResources(); ++i)
    {
        // Asked for again before each item, since the next place depends on what has been added so
        // far.
        const WorldResources::ItemPose pose = storage->GetPositionAndRotationForNextItem(type);
        storage->TryAddResource(creator->CreateResource(*type, pose.position, pose.rotation));
    }
}

void StorageContentPreloader::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_storage", _storage);
    visitor("_resourceToPreload", _resourceToPreload);
    engine::LimitedField<0, WorldResources::WorldResourcesHolder::MAX_RESOURCES_COUNT>(visitor, "_minSpawnItemsCount",
                                                                                       _minSpawnItemsCount);
    visitor("_canSpawnMaxItemsCount", _canSpawnMaxItemsCount);
}

} // namespace Quorvane::WorldJobs
