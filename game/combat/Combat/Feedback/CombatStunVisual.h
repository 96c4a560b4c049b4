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

namespace Quorvane::Core::VFX
{
class IInstancedParticlesPlayer;
}

namespace Quorvane::Combat
{

class AttackData;
class CharacterCombat;
class IDamageable;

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
    void OnDamagedByWeapon(IDamageable& sender, int damage, const AttackData& attackData);
    void PlayImpact(const Core::VFX::ParticlesTypeWithSize& particles);

    engine::Ref<CharacterCombat> _characterCombat;
    engine::Ref<engine::ParticleSystem> _stunParticles;
    std::vector<Core::VFX::ParticlesTypeWithSize> _impactParticles{
        Core::VFX::ParticlesTypeWithSize(Core::VFX::ParticlesType::StunStarExplosion, LocalTransformData::Default())};

    engine::Ref<Core::VFX::IInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<Characters::Character> _character;
};

} // namespace Quorvane::Combat
