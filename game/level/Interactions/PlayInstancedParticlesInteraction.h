#pragma once

#include "engine/math/Vector.h"
#include "game/core/VFX/Contracts/ParticlesType.h"
#include "game/level/Interactions/Contracts/Interaction.h"

#include <vector>

namespace Quorvane::Interactions
{

// Plays a pooled particle effect at the interaction's world pose and accumulated scale, through the scene's
// particles player (looked up at each play). An inactive object plays nothing unless told to ignore that.
class PlayInstancedParticlesInteraction final : public Interaction
{
public:
    static constexpr int PLAY_DEFAULT_PARTICLES_ID = 1;

    PlayInstancedParticlesInteraction();

    const std::vector<InteractionInfo>& GetAllInteractions() const override { return _interactions; }
    void ActivateInteraction(int interactionId, ActivationParameters parameters) override;

    // Plays when `ignoreGameObjectActive` is set or the object is active in the hierarchy.
    void PlayParticles(VFX::ParticlesType particlesType, const engine::Vector3& position,
                       const engine::Quaternion& rotation, const engine::Vector3& scale, bool ignoreGameObjectActive);

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    bool _ignoreGameObjectActive = false;
    VFX::ParticlesType _particleType = VFX::ParticlesType::None;

    std::vector<InteractionInfo> _interactions;
};

} // namespace Quorvane::Interactions
