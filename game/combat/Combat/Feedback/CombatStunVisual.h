#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/VFX/ParticlesTypeWithSize.h"

#include <vector>

namespace engine
{
class Object;
class ParticleSystem;
} // namespace engine

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Combat::Health
{
class IDamageable;
}

namespace Quorvane::Combat::Weapons
{
class AttackData;
}

namespace Quorvane::Combat
{

class CharacterCombat;

// Stars over a fully stunned character, and impact particles on it at every weapon hit, stunning or not. It
// listens from its start to its destruction and changes nothing of the fight. In a scene without the particles
// player it stays inert.
class CombatStunVisual final : public engine::Component
{
public:
    // The stars for a full stun; a partial one shows none. [Units: s for stunTime]
    void StartStunVisual(float stunTime, bool isFullStun);
    void StopStunVisual();

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnStunStarted(CharacterCombat& combat, bool isFullStun, float stunTime);
    void OnStunEnded(CharacterCombat& combat);
    void OnLogicBecameDisabled(engine::Object& sender);
    void OnDamagedByWeapon(Health::IDamageable& sender, int damage, const Weapons::AttackData& attackData);
    void PlayImpact(const Quorvane::VFX::ParticlesTypeWithSize& particles);

    engine::Ref<CharacterCombat> _characterCombat;
    engine::Ref<engine::ParticleSystem> _stunParticles;
    std::vector<Quorvane::VFX::ParticlesTypeWithSize> _impactParticles{Quorvane::VFX::ParticlesTypeWithSize(
        Quorvane::VFX::ParticlesType::StunStarExplosion, LocalTransformData::Default())};

    engine::Ref<Quorvane::VFX::IInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<Characters::Character> _character;
};

} // namespace Quorvane::Combat
