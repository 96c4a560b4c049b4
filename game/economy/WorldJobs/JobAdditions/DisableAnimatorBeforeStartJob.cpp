/*
 * Keeps an animator off until its job starts: Awake disables it and subscribes, and the first
 * StartedWorking enables it again.
 */
#include "game/economy/WorldJobs/JobAdditions/DisableAnimatorBeforeStartJob.h"

#include "engine/animation/Animator.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/WorldJob.h"

namespace Quorvane::WorldJobs::JobAdditions
{

void DisableAnimatorBeforeStartJob::Awake()
{
    WorldJob* job = _mainJob.Get();
    // Without a job nothing would turn the animator back on, and a started job may not raise the
    // event again, so in both cases it is left as it is.
    if (!job || job->JobStarted())
        return;
    if (engine::Animator* animator = _animator.Get())
        animator->SetEnabled(false);
    job->StartedWorking.Subscribe(this, &DisableAnimatorBeforeStartJob::OnJobStarted);
}

void DisableAnimatorBeforeStartJob::OnJobStarted(WorldJob& job)
{
    job.StartedWorking.Unsubscribe(this, &DisableAnimatorBeforeStartJob::OnJobStarted);
    if (engine::Animator* animator = _animator.Get())
        animator->SetEnabled(true);
}

void DisableAnimatorBeforeStartJob::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_animator", _animator);
    visitor("_mainJob", _mainJob);
}

} // namespace Quorvane::WorldJobs::JobAdditions
