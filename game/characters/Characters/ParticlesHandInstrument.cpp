/*
 * Plays the referenced particle system when the instrument's additional effects are activated and
 * stops it when they are deactivated; with no particle system set, both calls do nothing.
 */
#include "game/characters/Characters/ParticlesHandInstrument.h"

#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::Characters
{

void ParticlesHandInstrument::ActivateAdditionalEffects()
{
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Play();
}

void ParticlesHandInstrument::DeactivateAdditionalEffects()
{
    if (engine::ParticleSystem* particles = _particles.Get())
        particles->Stop();
}

void ParticlesHandInstrument::Reflect(engine::FieldVisitor& visitor)
{
    HandInstrument::Reflect(visitor);
    visitor("_particles", _particles);
}

} // namespace Quorvane::Characters
