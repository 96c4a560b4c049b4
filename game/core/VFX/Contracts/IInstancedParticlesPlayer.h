/*
 * Lets callers ask for an effect by type alone, without knowing the pool behind it.
 * GlobalInstancedParticlesPlayer implements it, and InstancedParticleSystem reaches it through
 * LevelServices.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/core/Helpers/Contracts/LocalTransformData.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"
#include "game/core/VFX/Contracts/ParticlesType.h"

namespace Quorvane::VFX
{

// Plays pooled effects at world poses, untinted or tinted; a type of None plays nothing.
class IInstancedParticlesPlayer : public ILevelService
{
public:
    virtual void PlayParticles(ParticlesType particlesType, const engine::Vector3& position,
                               const engine::Quaternion& rotation, const engine::Vector3& scale) = 0;
    // Same play with the pose in one value; the implementation unpacks it and forwards to the
    // overload above.
    virtual void PlayParticles(ParticlesType particlesType, const LocalTransformData::WorldData& positionData) = 0;
    // The implementation treats a colour within a tiny tolerance of white as no tint, so such a
    // call ends up like PlayParticles.
    virtual void PlayParticlesColored(ParticlesType particlesType, const engine::Vector3& position,
                                      const engine::Quaternion& rotation, const engine::Vector3& scale,
                                      const engine::Color& color) = 0;
    virtual void PlayParticlesColored(ParticlesType particlesType, const LocalTransformData::WorldData& positionData,
                                      const engine::Color& color) = 0;
};

} // namespace Quorvane::VFX
