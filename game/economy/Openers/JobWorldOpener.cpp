/*
 * Lets an opener drive a single world job by forwarding each call to it. The calls reach the job
 * through CheckedJob, so a missing job is reported as a configuration error at first use instead
 * of being dereferenced as null.
 */
#include "game/economy/Openers/JobWorldOpener.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/Openers/Contracts/StaticOpenVisualData.h"
#include "game/economy/WorldJobs/Contracts/SpawnAnimation.h"
#include "game/economy/WorldJobs/WorldJob.h"

namespace Quorvane::WorldJobs::Openers
{

WorldJob& JobWorldOpener::CheckedJob() const
{
    WorldJob* job = _job.Get();
    // The throw must not return, since the pointer is dereferenced right after it.
    if (!job)
        Helpers::ThrowMisconfigured(*this, "JobWorldOpener", "has no _job");
    return *job;
}

SpawnAnimations::SpawnAnimation* JobWorldOpener::SpawnAnimation() const
{
    return CheckedJob().SpawnAnimation();
}

int JobWorldOpener::SubVisualsCount() const
{
    return CheckedJob().SubVisualsCount();
}

engine::Vector3 JobWorldOpener::Position() const
{
    return CheckedJob().Position();
}

void JobWorldOpener::ActivateVariant(int index)
{
    // The index goes on unchecked; keeping it from 0 to SubVisualsCount() - 1 is the caller's
    // duty.
    CheckedJob().ActivateVariant(index);
}

StaticOpenVisualData* JobWorldOpener::GetStaticVisualData(int index) const
{
    return CheckedJob().GetStaticVisualData(index);
}

void JobWorldOpener::SetObjectActive(bool value)
{
    CheckedJob().SetObjectActive(value);
}

void JobWorldOpener::StartWorking()
{
    CheckedJob().StartWorking();
}

void JobWorldOpener::Reflect(engine::FieldVisitor& visitor)
{
    OpenTarget::Reflect(visitor);
    visitor("_job", _job);
}

} // namespace Quorvane::WorldJobs::Openers
