/*
 * Builds a fighter from a template plus the overrides set on this component, and announces his
 * arrival with particles and sound. GetCharacter carries the whole flow: it returns the kept
 * character while he exists, otherwise it gathers the overrides, creates him, keeps the reference
 * and then plays the effects. The effects therefore belong to a creation, not to a request.
 */
#include "game/level/Cutscenes/CharacterProviderWarrior.h"

#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/CharacterOverrideCreationData.h"
#include "game/characters/Movement/Contracts/MovementData.h"
#include "game/characters/Visuals/CharacterData.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/combat/Weapons/Contracts/IGameHandWeapons.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/WeaponInstrument.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/level/Cutscenes/CharacterProviderCreation.h"

namespace Quorvane::Level::Cutscenes
{

Characters::Character& CharacterProviderWarrior::GetCharacter()
{
    if (Characters::Character* character = _character.Get())
        return *character;
    Characters::CharacterOverrideCreationData creationData;
    creationData.VisualData = _customCharacterData;
    creationData.MovementData = _customMovementData;
    creationData.Team = _customTeam;
    // Without weapon data or without the hand weapons service, Weapon stays as the creation data
    // was constructed.
    if (const Combat::Weapons::WeaponStaticData* weapon = _customWeapon.Get())
        if (auto* handWeapons = Core::LevelServices::GetService<Combat::Weapons::IGameHandWeapons>())
            creationData.Weapon.Reset(handWeapons->GetWeapon(*weapon));
    // Switched off, the start health keeps the creation data's own default; switched on,
    // _healthAmount is passed as it is, 100 unless edited.
    if (_changeHealth)
        creationData.StartHealthAmount = _healthAmount;
    Characters::Character& created = CharacterProviderCreation::Create(*this, "CharacterProviderWarrior",
                                                                       _characterPrefab.Get(), nullptr, creationData);
    // The effects below use this provider's transform, not the new character's, so they appear at
    // the provider even if he is moved during creation.
    _character.Reset(&created);
    if (HasParticles())
        if (auto* particles = Core::LevelServices::GetService<VFX::IInstancedParticlesPlayer>())
            particles->PlayParticles(_spawnParticles, _localParticlesTransform.ToWorldData(GetTransform()));
    // Both sounds are handed over with the position; the audio player makes the choice between
    // them.
    if (auto* audio = Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>())
        audio->PlaySoundOrDistant(_spawnSound.Get(), _outOfCameraSpawnSound.Get(), GetTransform().Position());
    return created;
}

void CharacterProviderWarrior::TestSpawn()
{
    // While a warrior from an earlier call still exists, this changes nothing and plays no
    // effects.
    GetCharacter();
}

void CharacterProviderWarrior::Reflect(engine::FieldVisitor& visitor)
{
    CharacterProviderBase::Reflect(visitor);
    visitor("_characterPrefab", _characterPrefab);
    visitor("_customCharacterData", _customCharacterData);
    visitor("_customMovementData", _customMovementData);
    visitor("_customWeapon", _customWeapon);
    visitor("_customTeam", _customTeam);
    visitor("_changeHealth", _changeHealth);
    visitor("_healthAmount", _healthAmount);
    visitor("_spawnParticles", _spawnParticles);
    visitor("_localParticlesTransform", _localParticlesTransform);
    visitor("_spawnSound", _spawnSound);
    visitor("_outOfCameraSpawnSound", _outOfCameraSpawnSound);
}

} // namespace Quorvane::Level::Cutscenes
