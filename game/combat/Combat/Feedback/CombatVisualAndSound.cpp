/*
 * Turns a fighter's combat events into feedback: an attack start spawns slash particles and a
 * swing sound, while damage and death play one sound apiece. Start looks up the fighter and both
 * players first and subscribes last, so no handler runs on a half-prepared component. The handlers
 * fetch their references anew on every event and return silently when one is gone. Sounds prefer a
 * custom variant from the attack or the character's visual and fall back to a default from the
 * shared container. OnDestroy takes the subscriptions back.
 */
#include "game/combat/Combat/Feedback/CombatVisualAndSound.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/combat/Combat/CloseAttackPerformer.h"
#include "game/combat/Combat/Contracts/AttackData.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/GlobalSoundsContainer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::Combat::VFX
{

void CombatVisualAndSound::Start()
{
    CharacterCombat* combat = _characterCombat.Get();
    // The lines below use combat without another check, so they rely on this call not returning.
    if (!combat)
        Helpers::ThrowMisconfigured(*this, "CombatVisualAndSound", "has no _characterCombat");
    Characters::Character* character = combat->Character();
    // A fighter that no scene start wired (a bare prefab copy) has nothing to show yet.
    if (!character)
        return;
    // The locators have logged what is missing; the character fights on without these effects.
    _audioPlayer.Reset(Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    _particlesPlayer.Reset(Core::LevelServices::GetService<Quorvane::VFX::IInstancedParticlesPlayer>());
    // Both players are required before anything is subscribed: with only one of them present the
    // hurt and death sounds stay off too, although they need no particles.
    if (!_audioPlayer || !_particlesPlayer)
        return;
    // Set only after every early return, so a filled _character tells OnDestroy that there are
    // health events to leave.
    _character.Reset(character);
    combat->AttackStarted.Subscribe(this, &CombatVisualAndSound::OnAttackStarted);
    character->Health().Damaged().Subscribe(this, &CombatVisualAndSound::OnDamaged);
    character->Health().Died().Subscribe(this, &CombatVisualAndSound::OnDied);
}

void CombatVisualAndSound::OnDestroy()
{
    // This reference is serialized, so the branch also runs for a component whose Start gave up
    // before subscribing. The character is reached through its own Ref rather than through combat,
    // so one being gone does not stop the cleanup of the other.
    if (CharacterCombat* combat = _characterCombat.Get())
        combat->AttackStarted.UnsubscribeAll(this);
    if (Characters::Character* character = _character.Get())
    {
        character->Health().Damaged().UnsubscribeAll(this);
        character->Health().Died().UnsubscribeAll(this);
    }
}

void CombatVisualAndSound::OnAttackStarted(CharacterCombat&, const Weapons::AttackData& attackData)
{
    Characters::Character* character = _character.Get();
    Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get();
    Quorvane::VFX::IInstancedParticlesPlayer* particles = _particlesPlayer.Get();
    if (!character || !audio || !particles)
        return;
    // The slash follows the turning body, so it faces where the character swings.
    Characters::CharacterMovementBase* movement = character->Movement();
    // Without a movement or a rotation mesh the character's own transform is the origin. The
    // attack's particle position is local and becomes world data relative to whichever was picked.
    const engine::Transform* rotationMesh = movement ? movement->RotationMesh() : nullptr;
    const engine::Transform& origin = rotationMesh ? *rotationMesh : character->GetTransform();
    particles->PlayParticles(attackData.AttackParticlesType(), attackData.ParticlesPosition().ToWorldData(origin));
    Core::Sounds::SoundData* sound = attackData.RandomCustomSwingSoundOrNull();
    if (!sound)
        sound = audio->SoundsContainer().SwingSoundDefault();
    audio->TryPlaySoundIfVisible(sound, movement ? movement->Position() : character->Position());
}

void CombatVisualAndSound::OnDamaged(Health::IDamageable&, int)
{
    Characters::Character* character = _character.Get();
    Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get();
    if (!character || !audio)
        return;
    // A character without a visual ends up with the same default as one whose visual offers no
    // custom hit sound.
    Characters::CharacterVisual* visual = character->Visual();
    Core::Sounds::SoundData* sound = visual ? visual->RandomCustomHitSoundOrNull() : nullptr;
    if (!sound)
        sound = audio->SoundsContainer().HitSoundDefault();
    audio->TryPlaySoundIfVisible(sound, character->Position());
}

void CombatVisualAndSound::OnDied(Health::IDamageable&)
{
    Characters::Character* character = _character.Get();
    Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get();
    if (!character || !audio)
        return;
    Characters::CharacterVisual* visual = character->Visual();
    Core::Sounds::SoundData* sound = visual ? visual->RandomCustomDeathSoundOrNull() : nullptr;
    if (!sound)
        sound = audio->SoundsContainer().DeathSoundDefault();
    audio->TryPlaySoundIfVisible(sound, character->Position());
}

void CombatVisualAndSound::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    // Only this link is serialized; Start fills the other three Refs at run time.
    visitor("_characterCombat", _characterCombat);
}

} // namespace Quorvane::Combat::VFX
