/*
 * Hands the listed particle types to the level's particles player, which is fetched at
 * construction. Without a player or with an empty list an invocation does nothing.
 */
#include "game/level/Progression/Actions/PlayInstancedParticlesProgressionAction.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::Level::Progression::Actions
{

void PlayInstancedParticlesProgressionAction::Construct()
{
    _particlesPlayer.Reset(Core::LevelServices::GetService<VFX::IInstancedParticlesPlayer>());
}

void PlayInstancedParticlesProgressionAction::InvokeAction()
{
    VFX::IInstancedParticlesPlayer* player = _particlesPlayer.Get();
    if (!player || _particlesToPlay.empty())
        return;
    const engine::Transform& transform = GetTransform();
    const engine::Vector3 position = transform.Position();
    const engine::Quaternion rotation = transform.Rotation();
    // The pose is read once before the loop, so all effects of one invocation share it. The scale
    // is the local one, which leaves out any scaling by a parent.
    const engine::Vector3 scale = transform.LocalScale();
    // Types go out in list order, and one listed twice is played twice.
    for (VFX::ParticlesType type : _particlesToPlay)
        player->PlayParticles(type, position, rotation, scale);
}

void PlayInstancedParticlesProgressionAction::Reflect(engine::FieldVisitor& visitor)
{
    ProgressionAction::Reflect(visitor);
    visitor("_particlesToPlay", _particlesToPlay);
}

} // namespace Quorvane::Level::Progression::Actions
