/*
 * Compares the storage's current item count with a serialized limit and leaves the worker argument
 * unused.
 */
#include "game/economy/WorldJobs/JobConditions/StorageHasItemsLessThan.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/WorldResourcesJobStorage.h"

namespace Quorvane::WorldJobs::JobConditions
{

bool StorageHasItemsLessThan::CanBeCompletedBy(JobResults::IJobWorker*) const
{
    const WorldResourcesJobStorage* storage = _storage.Get();
    // With the default limit of 6, five stored items pass and six fail.
    return storage && storage->StoredResourcesCount() < _maxItemsCount;
}

void StorageHasItemsLessThan::Reflect(engine::FieldVisitor& visitor)
{
    JobCondition::Reflect(visitor);
    visitor("_storage", _storage);
    visitor("_maxItemsCount", _maxItemsCount);
}

} // namespace Quorvane::WorldJobs::JobConditions
