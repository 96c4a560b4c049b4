/*
 * Copies this result's pose onto the particle node, starts the system and completes within Play.
 */
#include "game/economy/WorldJobs/VisualResults/PlayParticlesAtThisPositionResult.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldJobs::VisualResults
{

void PlayParticlesAtThisPositionResult::Play()
{
    if (engine::ParticleSystem* particles = _particles.Get())
    {
        engine::Transform& node = particles->GetTransform();
        // Local values are copied unchanged, so the two poses coincide only when both nodes have
        // the same parent space.
        node.SetLocalPosition(GetTransform().LocalPosition());
        node.SetLocalRotation(GetTransform().LocalRotation());
        node.SetLocalScale(GetTransform().LocalScale());
        particles->Play();
    }
    // Raised without a particle system too, so an unset reference does not keep the result active.
    InvokeCompleted();
}

void PlayParticlesAtThisPositionResult::SetParticles(engine::ParticleSystem* particles)
{
    _particles.Reset(particles);
}

void PlayParticlesAtThisPositionResult::Reflect(engine::FieldVisitor& visitor)
{
    VisualResult::Reflect(visitor);
    visitor("_particles", _particles);
}

} // namespace Quorvane::WorldJobs::VisualResults
