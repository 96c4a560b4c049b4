/*
 * Plays a configured particle effect where the interaction stands. ActivateInteraction gathers the
 * configured type and the current world pose, and PlayParticles decides whether the object's state
 * allows the play before it asks the level services for a player.
 */
#include "game/level/Interactions/PlayInstancedParticlesInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::Interactions
{

PlayInstancedParticlesInteraction::PlayInstancedParticlesInteraction()
    : _interactions{InteractionInfo("Play Particles", PLAY_DEFAULT_PARTICLES_ID)}
{
}

void PlayInstancedParticlesInteraction::ActivateInteraction(int interactionId, ActivationParameters)
{
    if (interactionId != PLAY_DEFAULT_PARTICLES_ID)
        return;
    // Read at each activation, so an object that has moved plays the effect at its new place.
    const engine::Transform& transform = GetTransform();
    PlayParticles(_particleType, transform.Position(), transform.Rotation(), transform.LossyScale(),
                  _ignoreGameObjectActive);
}

void PlayInstancedParticlesInteraction::PlayParticles(VFX::ParticlesType particlesType, const engine::Vector3& position,
                                                      const engine::Quaternion& rotation, const engine::Vector3& scale,
                                                      bool ignoreGameObjectActive)
{
    // The whole hierarchy counts: an object whose own flag is on still plays nothing under an
    // inactive parent.
    if (!ignoreGameObjectActive && !GetGameObject().ActiveInHierarchy())
        return;
    // Without a registered player the request is dropped silently.
    if (VFX::IInstancedParticlesPlayer* player = Core::LevelServices::GetService<VFX::IInstancedParticlesPlayer>())
        player->PlayParticles(particlesType, position, rotation, scale);
}

void PlayInstancedParticlesInteraction::Reflect(engine::FieldVisitor& visitor)
{
    Interaction::Reflect(visitor);
    visitor("_ignoreGameObjectActive", _ignoreGameObjectActive);
    visitor("_particleType", _particleType);
}

} // namespace Quorvane::Interactions
