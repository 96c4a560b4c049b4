#pragma once

#include "game/economy/WorldResources/Contracts/IWorldResourceHolderProvider.h"

namespace Quorvane::Characters
{
class WorkType;
}

namespace Quorvane::MetaStorages
{
class MetaResourcesSpendPoint;
}

namespace Quorvane::WorldJobs::JobResults
{

// Who completes a job state: a character, or a storage that is its own worker. Its ResourcesHolder is the pile
// the state's results take from or add to.
class IJobWorker : public WorldResources::IWorldResourceHolderProvider
{
public:
    virtual bool CanDoThisJob(const Characters::WorkType* workType) const = 0;
    virtual bool HasMetaStorageSpendPoint() const = 0;
    // Null for workers without a spend point.
    virtual MetaStorages::MetaResourcesSpendPoint* MetaResourcesSpendPoint() const = 0;
};

} // namespace Quorvane::WorldJobs::JobResults
