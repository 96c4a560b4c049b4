/*
 * Takes the hero, audio, particles and camera from the default bootstrap and hands them to the
 * combat objects in two passes, Construct and then Initialize. The default bootstrap must have run
 * first, since the hero and the characters creator are read from it. The getters pass the same
 * objects on to later steps.
 */
#include "game/boot/CombatSceneBootstrap.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/CombatStuff/CombatStuffCreatorPooled.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Weapons/GameHandWeapons.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

#include <string>

namespace Quorvane::Boot
{

void CombatSceneBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_defaultSceneBootstrap", _defaultSceneBootstrap);
    visitor("_combatStuffCreator", _combatStuffCreator);
    visitor("_gameHandWeapons", _gameHandWeapons);
    visitor("_playerSquadCreator", _playerSquadCreator);
}

Environment::Projectiles::ICombatStuffCreator* CombatSceneBootstrap::CombatStuffCreator() const
{
    return _combatStuffCreator.Get();
}

// Null when the squad creator is not set, so a caller can ask without checking the creator first.
Combat::CombatSquad* CombatSceneBootstrap::PlayerSquad() const
{
    return _playerSquadCreator ? _playerSquadCreator->MainPlayerSquad() : nullptr;
}

Combat::Weapons::IGameHandWeapons* CombatSceneBootstrap::GameHandWeapons() const
{
    return _gameHandWeapons.Get();
}

// The text goes after "has no ", so callers may pass a phrase as well as a field name: "hero: its
// _defaultSceneBootstrap has not run" gives "has no hero: its _defaultSceneBootstrap has not run".
void CombatSceneBootstrap::RequireField(bool present, std::string_view field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "CombatSceneBootstrap", "has no " + std::string(field));
}

void CombatSceneBootstrap::LogStep(std::string_view step, std::string_view object) const
{
    engine::Log::Message("CombatSceneBootstrap " + std::string(step) + ": " + std::string(object), this);
}

void CombatSceneBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_defaultSceneBootstrap), "_defaultSceneBootstrap");
    RequireField(static_cast<bool>(_combatStuffCreator), "_combatStuffCreator");
    RequireField(static_cast<bool>(_gameHandWeapons), "_gameHandWeapons");
    RequireField(static_cast<bool>(_playerSquadCreator), "_playerSquadCreator");
    // This one comes from the project services and not from the scene, which is why Reflect does
    // not list it.
    _globalPlayerSquadData.Reset(Core::ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>());
    RequireField(static_cast<bool>(_globalPlayerSquadData), "GlobalPlayerSquadData among the project services");
    // The default bootstrap is used from here on, so its own check has to stay above.
    Characters::Player* player = _defaultSceneBootstrap->Player();
    RequireField(player != nullptr, "hero: its _defaultSceneBootstrap has not run");

    LogStep("Construct", "CombatStuffCreatorPooled");
    _combatStuffCreator->Construct(_defaultSceneBootstrap->GlobalAudioPlayer(),
                                   _defaultSceneBootstrap->ParticlesPlayer(),
                                   _defaultSceneBootstrap->MainCameraController());
    LogStep("Construct", "PlayerSquadCreator");
    Characters::ICharactersCreator* charactersCreator = _defaultSceneBootstrap->CharactersCreator();
    RequireField(charactersCreator != nullptr, "characters creator: its _defaultSceneBootstrap has not run");
    // These are passed as references, so each pointer must have been checked by now. The hand
    // weapons are handed over before their own Initialize.
    _playerSquadCreator->Construct(*player, *charactersCreator, *_gameHandWeapons, *_globalPlayerSquadData);

    LogStep("Initialize", "CombatStuffCreatorPooled");
    _combatStuffCreator->Initialize();
    LogStep("Initialize", "GameHandWeapons");
    _gameHandWeapons->Initialize();
    LogStep("Initialize", "PlayerSquadCreator");
    // The squad starts last because it was given the hand weapons, which are started just above.
    _playerSquadCreator->Initialize();
}

} // namespace Quorvane::Boot
