#include "game/boot/Sandbox/CombatSandboxBootstrap.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/GameHandWeapons.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/VFX/GlobalInstancedParticlesPlayer.h"

#include <string>

namespace Quorvane::Boot
{

void CombatSandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_charactersCreator", _charactersCreator);
    visitor("_levelCharacters", _levelCharacters);
    visitor("_particlesPlayer", _particlesPlayer);
    visitor("_handWeapons", _handWeapons);
    visitor("_swordData", _swordData);
    visitor("_swordsmen", _swordsmen);
}

void CombatSandboxBootstrap::RequireField(bool present, const std::string& field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "CombatSandboxBootstrap", std::string("has no ") + field);
}

void CombatSandboxBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");
    RequireField(static_cast<bool>(_levelCharacters), "_levelCharacters");
    RequireField(static_cast<bool>(_particlesPlayer), "_particlesPlayer");
    RequireField(static_cast<bool>(_handWeapons), "_handWeapons");
    RequireField(static_cast<bool>(_swordData), "_swordData");
    for (std::size_t i = 0; i < _swordsmen.size(); ++i)
    {
        const std::string field = "_swordsmen[" + std::to_string(i) + "]";
        RequireField(static_cast<bool>(_swordsmen[i]), field);
        RequireField(_swordsmen[i]->Combat() != nullptr, field + " with a combat component");
    }

    _particlesPlayer->Initialize();
    _handWeapons->Initialize();
    // Handed over before the characters start, so each starts with his sword sheathed.
    for (const engine::Ref<Characters::Character>& swordsman : _swordsmen)
    {
        Combat::WeaponInstrument* sword = _handWeapons->GetWeapon(*_swordData);
        if (!sword)
            RequireField(false, "sword in its _handWeapons for the weapon '" + _swordData->UniqueName() + "'");
        swordsman->Combat()->ChangeWeapon(sword);
    }

    _charactersCreator->Construct({}, {}, {}, {});
    Characters::ICharactersCreator& creator = *_charactersCreator;
    _levelCharacters->Construct(engine::Ref<Characters::ICharactersCreator>(creator), {});
    _levelCharacters->Initialize();
}

} // namespace Quorvane::Boot
