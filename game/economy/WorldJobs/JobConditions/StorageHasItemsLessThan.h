#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/JobCondition.h"

namespace Quorvane::WorldJobs
{
class WorldResourcesJobStorage;
}

namespace Quorvane::WorldJobs::JobConditions
{

// The storage holds fewer items than the maximum (strictly); the worker does not matter. Without a storage set it
// fails.
class StorageHasItemsLessThan final : public JobCondition
{
public:
    bool CanBeCompletedBy(JobResults::IJobWorker* jobWorker) const override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    engine::Ref<WorldResourcesJobStorage> _storage;
    int _maxItemsCount = 6;
};

} // namespace Quorvane::WorldJobs::JobConditions
