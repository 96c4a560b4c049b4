#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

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
} // namespace Quorvane::Combat

namespace Quorvane::Combat::VFX
{

// A character's slash particles and swing sound when its hit window opens, and its hurt and death sounds; sounds
// play only on screen. It listens from its start to its destruction and changes nothing of the fight. In a scene
// without the audio player or the particles player it stays inert.
class CombatVisualAndSound final : public engine::Component
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAttackStarted(CharacterCombat& combat, const Weapons::AttackData& attackData);
    void OnDamaged(Health::IDamageable& sender, int damage);
    void OnDied(Health::IDamageable& sender);

    engine::Ref<CharacterCombat> _characterCombat;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    engine::Ref<Quorvane::VFX::IInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<Characters::Character> _character;
};

} // namespace Quorvane::Combat::VFX
