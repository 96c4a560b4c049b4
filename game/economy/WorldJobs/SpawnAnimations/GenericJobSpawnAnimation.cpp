/*
 * Plays a job's appearance effects on each Show, from two lists of particles and one animation,
 * where a missing entry is skipped.
 */
#include "game/economy/WorldJobs/SpawnAnimations/GenericJobSpawnAnimation.h"

#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/core/Animations/GenericAnimation.h"
#include "game/core/VFX/InstancedParticleSystem.h"

namespace Quorvane::WorldJobs::SpawnAnimations
{

void GenericJobSpawnAnimation::Show()
{
    for (const auto& particles : _spawnParticles)
        if (particles)
        {
            // Stopped before it is played, so a second Show restarts an effect that is still
            // running.
            particles->Stop(true);
            particles->Play(true);
        }
    for (const auto& particles : _instancedSpawnParticles)
        if (particles)
            particles->Play();
    if (GenericAnimations::GenericAnimation* animation = _spawnAnimation.Get())
    {
        // Runs on each Show, so the animation needs no earlier set-up from this class, but its
        // Initialize has to bear repeated calls.
        animation->Initialize();
        animation->Play();
    }
}

void GenericJobSpawnAnimation::Reflect(engine::FieldVisitor& visitor)
{
    SpawnAnimation::Reflect(visitor);
    visitor("_spawnAnimation", _spawnAnimation);
    visitor("_spawnParticles", _spawnParticles);
    visitor("_instancedSpawnParticles", _instancedSpawnParticles);
}

} // namespace Quorvane::WorldJobs::SpawnAnimations
