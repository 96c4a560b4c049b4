/*
 * Matches the particle system of the listed results to the job's selected look. The look is read
 * only once the job has started: at once in Start if it already has, otherwise when StartedWorking
 * is raised.
 */
#include "game/economy/WorldJobs/JobAdditions/ChangeParticlesOnJobVariant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/VisualResults/PlayParticlesAtThisPositionResult.h"
#include "game/economy/WorldJobs/WorldJob.h"

namespace Quorvane::WorldJobs::JobAdditions
{

void ChangeParticlesOnJobVariant::Start()
{
    WorldJob* job = _mainJob.Get();
    if (!job)
        return;
    if (job->JobStarted())
        Apply(*job);
    else
        job->StartedWorking.Subscribe(this, &ChangeParticlesOnJobVariant::OnJobStarted);
}

void ChangeParticlesOnJobVariant::OnJobStarted(WorldJob& job)
{
    // Unsubscribes first, so a later start of the same job does not apply the look again.
    job.StartedWorking.Unsubscribe(this, &ChangeParticlesOnJobVariant::OnJobStarted);
    Apply(job);
}

void ChangeParticlesOnJobVariant::Apply(const WorldJob& job)
{
    const int index = job.SelectedVisualIndex();
    // With three variants, looks 0 to 2 pass; -1 or 3 is logged and the results keep their
    // particles.
    if (index < 0 || index >= static_cast<int>(_particleVariants.size()))
    {
        engine::Log::ErrorF("'{}' has no particles for look {} of job '{}' ({} listed); its particles stay as they are",
                            GetGameObject().Name(), index, job.GetGameObject().Name(), _particleVariants.size());
        return;
    }
    // An empty entry within range is not an error here: every listed result then receives null.
    engine::ParticleSystem* particles = _particleVariants[static_cast<std::size_t>(index)].Get();
    for (const auto& result : _playParticlesVisualResults)
        if (result)
            result->SetParticles(particles);
}

void ChangeParticlesOnJobVariant::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_mainJob", _mainJob);
    visitor("_particleVariants", _particleVariants);
    visitor("_playParticlesVisualResults", _playParticlesVisualResults);
}

} // namespace Quorvane::WorldJobs::JobAdditions
