/*
 * Starts and stops particle effects held in two places, a list and a single reference. Both are
 * treated alike, the list first, and unset references are skipped.
 */
#include "game/economy/WorldJobs/UninterruptedAnimations/UninterruptedParticlesAnimation.h"

#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
{

void UninterruptedParticlesAnimation::StopAll()
{
    for (const auto& particles : _allParticles)
        if (particles)
            particles->Stop(true);
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Stop(true);
}

void UninterruptedParticlesAnimation::PlayAnimation()
{
    auto restart = [](engine::ParticleSystem& particles)
    {
        // Stopping first makes a system that is already running begin again instead of merely
        // carrying on. Both calls pass true to take the child systems along.
        particles.Stop(true);
        particles.Play(true);
    };
    for (const auto& particles : _allParticles)
        if (particles)
            restart(*particles);
    if (engine::ParticleSystem* particles = _particles.Get())
        restart(*particles);
}

void UninterruptedParticlesAnimation::Reflect(engine::FieldVisitor& visitor)
{
    UninterruptedAnimation::Reflect(visitor);
    visitor("_allParticles", _allParticles);
    visitor("_particles", _particles);
}

} // namespace Quorvane::WorldJobs::VisualResults::UninterruptedAnimations
