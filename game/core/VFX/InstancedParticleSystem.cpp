/*
 * Plays an effect at the component's own transform by passing its type, pose and colour to the
 * level's particles player. It holds no particles itself; the pooled copy that plays belongs to
 * the player.
 */
#include "game/core/VFX/InstancedParticleSystem.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::VFX
{

void InstancedParticleSystem::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_color", _color);
    visitor("_particlesType", _particlesType);
}

void InstancedParticleSystem::Play()
{
    IInstancedParticlesPlayer* player = Core::LevelServices::GetService<IInstancedParticlesPlayer>();
    // Without a registered player the call does nothing and reports nothing.
    if (!player)
        return;
    const engine::Transform& transform = GetTransform();
    // The lossy scale includes the parents' scaling, which the pooled copy does not inherit from
    // this object.
    player->PlayParticlesColored(_particlesType, transform.Position(), transform.Rotation(), transform.LossyScale(),
                                 _color);
}

void InstancedParticleSystem::PlayMultiple(const std::vector<engine::Ref<InstancedParticleSystem>>& particleSystems)
{
    // Empty references are skipped, so one missing entry does not stop the rest.
    for (const auto& particleSystem : particleSystems)
        if (InstancedParticleSystem* system = particleSystem.Get())
            system->Play();
}

} // namespace Quorvane::VFX
