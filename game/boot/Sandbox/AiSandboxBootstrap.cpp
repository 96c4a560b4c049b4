#include "game/boot/Sandbox/AiSandboxBootstrap.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/Contracts/IRestPointProvider.h"
#include "game/characters/AI/RestPoints/LevelRestPoints.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/combat/Weapons/Contracts/WeaponStaticData.h"
#include "game/combat/Weapons/GameHandWeapons.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/VFX/GlobalInstancedParticlesPlayer.h"
#include "game/economy/WorldJobs/Contracts/ILevelWorldJobs.h"
#include "game/economy/WorldJobs/LevelWorldJobs.h"

namespace Quorvane::Boot
{

void AiSandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_charactersCreator", _charactersCreator);
    visitor("_levelCharacters", _levelCharacters);
    visitor("_particlesPlayer", _particlesPlayer);
    visitor("_handWeapons", _handWeapons);
    visitor("_restPoints", _restPoints);
    visitor("_levelWorldJobs", _levelWorldJobs);
    visitor("_swordData", _swordData);
    visitor("_swordsmen", _swordsmen);
    visitor("_ledSquad", _ledSquad);
    visitor("_squadLeader", _squadLeader);
}

void AiSandboxBootstrap::RequireField(bool present, const std::string& field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "AiSandboxBootstrap", "has no " + field);
}

void AiSandboxBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");
    RequireField(static_cast<bool>(_levelCharacters), "_levelCharacters");
    RequireField(static_cast<bool>(_particlesPlayer), "_particlesPlayer");
    RequireField(static_cast<bool>(_handWeapons), "_handWeapons");
    RequireField(static_cast<bool>(_restPoints), "_restPoints");
    RequireField(static_cast<bool>(_levelWorldJobs), "_levelWorldJobs");
    RequireField(static_cast<bool>(_swordData), "_swordData");
    for (std::size_t i = 0; i < _swordsmen.size(); ++i)
    {
        const std::string field = "_swordsmen[" + std::to_string(i) + "]";
        RequireField(static_cast<bool>(_swordsmen[i]), field);
        RequireField(_swordsmen[i]->Combat() != nullptr, field + " with a combat component");
    }
    // Either both or neither: a leader without his squad, or a squad waiting for a leader, is a wiring slip.
    if (_ledSquad || _squadLeader)
    {
        RequireField(static_cast<bool>(_ledSquad), "_ledSquad for its _squadLeader");
        RequireField(static_cast<bool>(_squadLeader), "_squadLeader for its _ledSquad");
        RequireField(_squadLeader->Combat() != nullptr, "_squadLeader with a combat component");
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
    // Claims from an earlier start are forgotten before any fighter looks for a point.
    _restPoints->Initialize();

    // The yard's jobs produce nothing and pay nothing: they need neither resources nor an inventory, and no
    // progression opens anything here, so every job is visible and started from the start.
    _levelWorldJobs->Construct({}, {}, {}, {});
    Characters::IRestPointProvider& restPoints = *_restPoints;
    WorldJobs::ILevelWorldJobs& levelJobs = *_levelWorldJobs;
    _charactersCreator->Construct({}, {}, engine::Ref<WorldJobs::ILevelWorldJobs>(levelJobs),
                                  engine::Ref<Characters::IRestPointProvider>(restPoints));
    Characters::ICharactersCreator& creator = *_charactersCreator;
    _levelCharacters->Construct(engine::Ref<Characters::ICharactersCreator>(creator), {});
    // The leader is fixed once the squad starts, so it is given first; the squad needs its members constructed,
    // and its soldiers know their leader and fight bounds before their AIs start.
    if (Combat::CombatSquad* squad = _ledSquad.Get())
    {
        squad->SetLeader(*_squadLeader->Combat());
        squad->Initialize();
    }
    // The jobs start before the characters, so that each worker finds them running when its AI starts.
    _levelWorldJobs->Initialize();
    _levelCharacters->Initialize();
}

} // namespace Quorvane::Boot
