#include "game/boot/Sandbox/BossSandboxBootstrap.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/boot/Sandbox/SandboxOrbSender.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/CombatStuff/CombatStuffCreatorPooled.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/GameHandWeapons.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/VFX/GlobalInstancedParticlesPlayer.h"

namespace Quorvane::Boot
{

void BossSandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_charactersCreator", _charactersCreator);
    visitor("_levelCharacters", _levelCharacters);
    visitor("_particlesPlayer", _particlesPlayer);
    visitor("_handWeapons", _handWeapons);
    visitor("_combatStuffCreator", _combatStuffCreator);
    visitor("_orbSender", _orbSender);
    visitor("_swordData", _swordData);
    visitor("_bowData", _bowData);
    visitor("_flaskData", _flaskData);
    visitor("_swordsmen", _swordsmen);
    visitor("_archer", _archer);
    visitor("_boss", _boss);
}

void BossSandboxBootstrap::RequireField(bool present, const std::string& field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "BossSandboxBootstrap", std::string("has no ") + field);
}

void BossSandboxBootstrap::RequireFighter(const engine::Ref<Characters::Character>& fighter,
                                          const std::string& field) const
{
    RequireField(static_cast<bool>(fighter), field);
    RequireField(fighter->Combat() != nullptr, field + " with a combat component");
}

void BossSandboxBootstrap::Arm(Characters::Character& fighter, Combat::WeaponStaticData& weaponData) const
{
    Combat::WeaponInstrument* weapon = _handWeapons->GetWeapon(weaponData);
    if (!weapon)
        RequireField(false, "weapon in its _handWeapons for '" + weaponData.UniqueName() + "'");
    fighter.Combat()->ChangeWeapon(weapon);
}

void BossSandboxBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");
    RequireField(static_cast<bool>(_levelCharacters), "_levelCharacters");
    RequireField(static_cast<bool>(_particlesPlayer), "_particlesPlayer");
    RequireField(static_cast<bool>(_handWeapons), "_handWeapons");
    RequireField(static_cast<bool>(_combatStuffCreator), "_combatStuffCreator");
    RequireField(static_cast<bool>(_orbSender), "_orbSender");
    RequireField(static_cast<bool>(_swordData), "_swordData");
    RequireField(static_cast<bool>(_bowData), "_bowData");
    RequireField(static_cast<bool>(_flaskData), "_flaskData");
    for (std::size_t i = 0; i < _swordsmen.size(); ++i)
        RequireFighter(_swordsmen[i], "_swordsmen[" + std::to_string(i) + "]");
    RequireFighter(_archer, "_archer");
    RequireFighter(_boss, "_boss");

    _particlesPlayer->Initialize();
    Core::VFX::IInstancedParticlesPlayer& particles = *_particlesPlayer;
    _combatStuffCreator->Construct(
        engine::Ref<Audio::IGlobalAudioPlayer>(Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>()),
        engine::Ref<Core::VFX::IInstancedParticlesPlayer>(particles), {});
    _combatStuffCreator->Initialize();
    _handWeapons->Initialize();
    // Handed over before the characters start, so each starts with his weapon ready.
    for (const engine::Ref<Characters::Character>& swordsman : _swordsmen)
        Arm(*swordsman, *_swordData);
    Arm(*_archer, *_bowData);
    Arm(*_boss, *_flaskData);

    _charactersCreator->Construct({}, {}, {}, {});
    Characters::ICharactersCreator& creator = *_charactersCreator;
    _levelCharacters->Construct(engine::Ref<Characters::ICharactersCreator>(creator), {});
    _levelCharacters->Initialize();
    _orbSender->Initialize(particles);
}

} // namespace Quorvane::Boot
