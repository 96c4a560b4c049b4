/*
 * Asks the worker's holder for an item of the configured type, after a null worker has already
 * failed the test. The type reference is handed on as it is, with no null check here.
 */
#include "game/economy/WorldJobs/JobConditions/HoldItemOfType.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::WorldJobs::JobConditions
{

bool HoldItemOfType::CanBeCompletedBy(JobResults::IJobWorker* jobWorker) const
{
    return jobWorker && jobWorker->ResourcesHolder().HasResourceOfType(_resourceType.Get());
}

void HoldItemOfType::Reflect(engine::FieldVisitor& visitor)
{
    JobCondition::Reflect(visitor);
    visitor("_resourceType", _resourceType);
}

} // namespace Quorvane::WorldJobs::JobConditions
