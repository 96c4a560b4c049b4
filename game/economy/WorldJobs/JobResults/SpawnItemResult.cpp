/*
 * Turns a completed job state into a new item in the world. Initialization caches the job's item
 * factory and registers the item kind with it. Completion reads both references again, creates the
 * item and reports the finish within the same call, so no per-frame work is involved.
 */
#include "game/economy/WorldJobs/JobResults/SpawnItemResult.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/JobResults/ResultWarnings.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/WorldResourceType.h"

namespace Quorvane::WorldJobs::JobResults
{

void SpawnItemResult::OnInitialized(WorldJob& worldJob)
{
    _resourceCreator = worldJob.ResourceCreator();
    // Either reference may be empty. Registration is then skipped without a message, and
    // completion repeats the test.
    if (WorldResources::IWorldResourceCreator* creator = _resourceCreator.Get())
        if (WorldResources::WorldResourceType* type = _resourceToSpawnType.Get())
            creator->RegisterResource(*type);
}

void SpawnItemResult::JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker*)
{
    WorldResources::IWorldResourceCreator* creator = _resourceCreator.Get();
    WorldResources::WorldResourceType* type = _resourceToSpawnType.Get();
    if (!creator || !type)
    {
        WarnNotPerformed(jobState, *this, "it has no item kind or no item factory");
        // Leaving before InvokeFinished is what keeps this result unfinished.
        return;
    }
    creator->CreateResource(*type, GetTransform().Position(), GetTransform().Rotation());
    InvokeFinished();
}

void SpawnItemResult::Reflect(engine::FieldVisitor& visitor)
{
    JobResult::Reflect(visitor);
    visitor("_resourceToSpawnType", _resourceToSpawnType);
}

} // namespace Quorvane::WorldJobs::JobResults
