/*
 * Restarts a particle system, turned against the character's facing, whenever the movement reports
 * the start of a sprint. Start checks both references before it subscribes, so _subscribed is true
 * only when there is a handler for OnDestroy to remove.
 */
#include "game/characters/Visuals/SprintParticles.h"

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Characters::Visual
{

void SprintParticles::Start()
{
    if (!_particles)
        Helpers::ThrowMisconfigured(*this, "SprintParticles", "has no _particles");
    CharacterMovementBase* movement = _directionMovement.Get();
    if (!movement)
        Helpers::ThrowMisconfigured(*this, "SprintParticles", "has no _directionMovement");
    movement->SprintingStarted.Add<&SprintParticles::OnSprintingStarted>(*this);
    _subscribed = true;
}

void SprintParticles::OnSprintingStarted(CharacterMovementBase& movement)
{
    engine::ParticleSystem* particles = _particles.Get();
    if (!particles)
        return;
    // Ends the earlier burst's emission first, so that Play begins a new one even if the system
    // was still running; StopEmitting leaves the living particles alone.
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    const engine::Transform* body = movement.RotationMesh();
    // The body mesh can face another way than the root, so its direction wins; without a mesh the
    // movement's own transform is used. Facing (0, 0, 1) turns the particles towards (0, 0, -1).
    const engine::Vector3 forward = (body ? *body : movement.GetTransform()).Forward();
    particles->GetTransform().SetRotation(engine::Quat::LookRotation(-forward));
    particles->Play();
}

void SprintParticles::OnDestroy()
{
    if (!_subscribed)
        return;
    _subscribed = false;
    if (CharacterMovementBase* movement = _directionMovement.Get())
        movement->SprintingStarted.Remove<&SprintParticles::OnSprintingStarted>(*this);
}

void SprintParticles::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_directionMovement", _directionMovement);
    visitor("_particles", _particles);
}

} // namespace Quorvane::Characters::Visual
