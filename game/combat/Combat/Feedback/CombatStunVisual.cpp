/*
 * Plays two kinds of effects from a character's combat events: looping through the stun events, it
 * starts and stops the stars, and on weapon damage it plays impact particles through a shared
 * player service. Start subscribes only when the character and that service both exist, so without
 * the service the stars stay off too. The stars also stop when the character's logic is disabled.
 */
#include "game/combat/Combat/Feedback/CombatStunVisual.h"

#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/combat/Combat/CloseAttackPerformer.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::Combat
{

// The duration is not used: the stars play until StopStunVisual is called, so the end of the stun
// has to be reported separately.
void CombatStunVisual::StartStunVisual(float, bool isFullStun)
{
    if (!isFullStun)
        return;
    // The star particles are optional; Start does not demand them, and without them a stun simply
    // shows nothing.
    if (engine::ParticleSystem* stars = _stunParticles.Get())
        stars->Play();
}

void CombatStunVisual::StopStunVisual()
{
    if (engine::ParticleSystem* stars = _stunParticles.Get())
        stars->Stop();
}

void CombatStunVisual::Start()
{
    CharacterCombat* combat = _characterCombat.Get();
    if (!combat)
        Helpers::ThrowMisconfigured(*this, "CombatStunVisual", "has no _characterCombat");
    Characters::Character* character = combat->Character();
    // A fighter that no scene start wired (a bare prefab copy) has nothing to show yet.
    if (!character)
        return;
    // The locator has logged the missing service; the character fights on without these effects.
    _particlesPlayer.Reset(Core::LevelServices::GetService<Quorvane::VFX::IInstancedParticlesPlayer>());
    if (!_particlesPlayer)
        return;
    // Remembered only once all conditions are met, so in OnDestroy an empty _character means that
    // nothing was subscribed on it.
    _character.Reset(character);
    combat->StunStarted.Subscribe(this, &CombatStunVisual::OnStunStarted);
    combat->StunEnded.Subscribe(this, &CombatStunVisual::OnStunEnded);
    // This event binds the method as a template argument, so the removal in OnDestroy has to name
    // the same method and object.
    character->LogicBecameDisabled().Add<&CombatStunVisual::OnLogicBecameDisabled>(*this);
    character->Health().DamagedByWeapon().Subscribe(this, &CombatStunVisual::OnDamagedByWeapon);
}

void CombatStunVisual::OnDestroy()
{
    if (CharacterCombat* combat = _characterCombat.Get())
    {
        combat->StunStarted.UnsubscribeAll(this);
        combat->StunEnded.UnsubscribeAll(this);
    }
    if (Characters::Character* character = _character.Get())
    {
        character->LogicBecameDisabled().Remove<&CombatStunVisual::OnLogicBecameDisabled>(*this);
        character->Health().DamagedByWeapon().UnsubscribeAll(this);
    }
}

void CombatStunVisual::OnStunStarted(CharacterCombat&, bool isFullStun, float stunTime)
{
    StartStunVisual(stunTime, isFullStun);
}

// Also runs after a partial stun, where no stars were started by it; the stop is sent regardless.
void CombatStunVisual::OnStunEnded(CharacterCombat&)
{
    StopStunVisual();
}

void CombatStunVisual::OnLogicBecameDisabled(engine::Object&)
{
    // Ends the stars here as well, so they do not go on playing if the logic is disabled in the
    // middle of a stun and no stun end follows.
    StopStunVisual();
}

void CombatStunVisual::OnDamagedByWeapon(Health::IDamageable&, int, const Weapons::AttackData& attackData)
{
    // The component's own particles come first, then those the attack adds: the single default
    // entry and an attack with two extras play three effects for one hit.
    for (const auto& particles : _impactParticles)
        PlayImpact(particles);
    for (const auto& particles : attackData.AdditionalHitParticles())
        PlayImpact(particles);
}

void CombatStunVisual::PlayImpact(const Quorvane::VFX::ParticlesTypeWithSize& particles)
{
    // The stored local placement is converted with this component's transform at the moment of the
    // hit, so the effect appears where the character is then.
    if (Quorvane::VFX::IInstancedParticlesPlayer* player = _particlesPlayer.Get())
        player->PlayParticlesColored(particles.ParticlesType, particles.TransformData.ToWorldData(GetTransform()),
                                     particles.Color);
}

// Visits the configured fields; _particlesPlayer and _character are left out because Start finds
// them anew.
void CombatStunVisual::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_characterCombat", _characterCombat);
    visitor("_stunParticles", _stunParticles);
    visitor("_impactParticles", _impactParticles);
}

} // namespace Quorvane::Combat
