/*
 * Restarts the particles in Play, then polls them on each update to find out when to complete.
 */
#include "game/economy/WorldJobs/VisualResults/PlayParticlesResult.h"

#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldJobs::VisualResults
{

void PlayParticlesResult::Play()
{
    if (engine::ParticleSystem* particles = _particles.Get())
    {
        particles->Stop(true);
        particles->Play(true);
    }
}

void PlayParticlesResult::UpdateVisualAnimation(float)
{
    const engine::ParticleSystem* particles = _particles.Get();
    // A long-lived child system holds completion back. A missing system counts as finished and
    // ends the result at its first update.
    if (!particles || !particles->IsAlive(true))
        InvokeCompleted();
}

void PlayParticlesResult::Reflect(engine::FieldVisitor& visitor)
{
    VisualResult::Reflect(visitor);
    visitor("_particles", _particles);
}

} // namespace Quorvane::WorldJobs::VisualResults
