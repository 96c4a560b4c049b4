/*
 * Asks a shared particle player to show an effect at this node's pose and completes within Play.
 */
#include "game/economy/WorldJobs/VisualResults/PlayParticlesInstancedResult.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::WorldJobs::VisualResults
{

void PlayParticlesInstancedResult::OnInitialized()
{
    // Looked up once and kept; Play does not look again.
    _particlesPlayer = Core::LevelServices::GetService<VFX::IInstancedParticlesPlayer>();
}

void PlayParticlesInstancedResult::Play()
{
    // World values are passed, so the poses of the parent nodes count as well. Without a player
    // the effect is left out, yet completion still follows.
    if (VFX::IInstancedParticlesPlayer* player = _particlesPlayer.Get())
        player->PlayParticles(_particlesType, GetTransform().Position(), GetTransform().Rotation(),
                              GetTransform().LossyScale());
    InvokeCompleted();
}

void PlayParticlesInstancedResult::Reflect(engine::FieldVisitor& visitor)
{
    VisualResult::Reflect(visitor);
    visitor("_particlesType", _particlesType);
}

} // namespace Quorvane::WorldJobs::VisualResults
