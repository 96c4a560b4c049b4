/*
 * Bootstrap starts a raid scene in passes: it checks its references, fetches services and scene
 * objects, hands the raid components their collaborators through Construct, and only then calls
 * Initialize on them. The raid it settles on stays in _raidData and its completion count in
 * _completedRaidsCount, which later steps read. The default and combat bootstraps must have run
 * first, since the hero, the creators and the weapons come from them. Last, it subscribes to the
 * boss fight, so that OnFightCompleted can report _raidData to the global raids player; OnDestroy
 * ends the subscription.
 */
#include "game/boot/RaidBootstrap.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/boot/CombatSceneBootstrap.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/characters/Movement/SlowCharacterInCrowd.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Combat/Feedback/RandomCombatPhrases.h"
#include "game/combat/Raid/BossFight.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/CreateAdditionalEnemiesOnNewRaids.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/combat/Raid/SceneRestartAfterDeath.h"
#include "game/combat/Squad/Contracts/PlayerSquadCreator.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Weapons/PlayerWeaponLoader.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Weather/RandomRaidWeather.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/CharacterUI/Contracts/OpenGlobalMapButton.h"

#include <string>
#include <vector>

namespace Quorvane::Boot
{

// _raidData is the one visited field that Bootstrap may overwrite, so a visitor that comes after
// the start can find the raid being played there instead of the scene's own. The services, the
// count and the subscription flag are not visited, because Bootstrap sets them.
void RaidBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_defaultSceneBootstrap", _defaultSceneBootstrap);
    visitor("_combatBootstrap", _combatBootstrap);
    visitor("_raidData", _raidData);
    visitor("_bossFight", _bossFight);
    visitor("_playerWeaponLoader", _playerWeaponLoader);
    visitor("_createAdditionalEnemies", _createAdditionalEnemies);
    visitor("_restartAfterDeath", _restartAfterDeath);
    visitor("_randomRaidWeather", _randomRaidWeather);
    visitor("_randomCombatPhrases", _randomCombatPhrases);
}

// The field text completes a sentence, so it can be a bare name or a phrase: a missing scene
// changer gives "has no ISceneChanger among the project services". Bootstrap dereferences what it
// has checked without testing it again, so it relies on ThrowMisconfigured not returning.
void RaidBootstrap::RequireField(bool present, std::string_view field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "RaidBootstrap", "has no " + std::string(field));
}

// Called with "Construct" and "BossFight", it logs "RaidBootstrap Construct: BossFight". Calls
// come before the work they name, so when a start breaks off in these passes, the last such line
// points to the step under way.
void RaidBootstrap::LogStep(std::string_view step, std::string_view object) const
{
    engine::Log::Message("RaidBootstrap " + std::string(step) + ": " + std::string(object), this);
}

void RaidBootstrap::Bootstrap()
{
    // _raidData is not among these checks because the raid being played can still fill it; it is
    // checked once that has been tried.
    RequireField(static_cast<bool>(_defaultSceneBootstrap), "_defaultSceneBootstrap");
    RequireField(static_cast<bool>(_combatBootstrap), "_combatBootstrap");
    RequireField(static_cast<bool>(_bossFight), "_bossFight");
    RequireField(static_cast<bool>(_playerWeaponLoader), "_playerWeaponLoader");
    RequireField(static_cast<bool>(_createAdditionalEnemies), "_createAdditionalEnemies");
    RequireField(static_cast<bool>(_restartAfterDeath), "_restartAfterDeath");
    RequireField(static_cast<bool>(_randomRaidWeather), "_randomRaidWeather");
    RequireField(static_cast<bool>(_randomCombatPhrases), "_randomCombatPhrases");

    using Core::ProjectServices;
    _sceneChanger.Reset(ProjectServices::GetService<Core::ISceneChanger>());
    _ambientSFXPlayer.Reset(ProjectServices::GetService<Audio::IAmbientSFXPlayer>());
    _globalAudioPlayer.Reset(ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    _globalRaidsPlayer.Reset(ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>());
    // Only these two of the four services are required, as both are dereferenced below. The two
    // audio players are passed on as pointers and may be null.
    RequireField(static_cast<bool>(_sceneChanger), "ISceneChanger among the project services");
    RequireField(static_cast<bool>(_globalRaidsPlayer), "GlobalGameRaidsPlayer among the project services");

    Characters::Player* player = _defaultSceneBootstrap->Player();
    auto* handWeapons = _combatBootstrap->GameHandWeapons();
    auto* charactersCreator = _defaultSceneBootstrap->CharactersCreator();
    auto* levelCharacters = _defaultSceneBootstrap->LevelCharacters();
    // Testing these together before the first Construct turns a wrong start order into one clear
    // error, even for the squad creator, which is used only in the Initialize pass.
    RequireField(player && handWeapons && charactersCreator && levelCharacters &&
                     _combatBootstrap->PlayerSquadCreator(),
                 "scene objects: its _defaultSceneBootstrap and _combatBootstrap have not run");

    // The raid the hero is playing wins over the scene's own, which stands in when the scene is opened directly.
    if (Core::Raids::StaticRaidData* playing = _globalRaidsPlayer->CurrentPlayerPlayingRaid())
        _raidData.Reset(playing);
    RequireField(static_cast<bool>(_raidData), "_raidData, and no raid is being played");
    // Writing the raid back matters when none was being played: the scene's own raid then becomes
    // the current one.
    _globalRaidsPlayer->SetCurrentPlayerPlayingRaid(_raidData.Get());
    // The count is taken before this fight can be marked completed: after two earlier completions,
    // the extra enemies and the weather both get 2.
    _completedRaidsCount = _globalRaidsPlayer->GetCompletedRaidsCount(_raidData.Get());

    // The Construct calls all come before the first Initialize, so a component that starts working
    // finds the others already supplied.
    LogStep("Construct", "PlayerWeaponLoader");
    _playerWeaponLoader->Construct(_defaultSceneBootstrap->GlobalPlayerProgression(), *handWeapons, *player);
    LogStep("Construct", "SceneRestartAfterDeath");
    UI::MainCanvas* mainCanvas = _defaultSceneBootstrap->MainCanvas();
    _restartAfterDeath->Construct(*player, *_sceneChanger, mainCanvas ? mainCanvas->ReviveScreen() : nullptr,
                                  _defaultSceneBootstrap->ParticlesPlayer(),
                                  _defaultSceneBootstrap->MainCameraController());
    LogStep("Construct", "BossFight");
    _bossFight->Construct(*player, _combatBootstrap->PlayerSquad(), *_sceneChanger, _globalAudioPlayer.Get(),
                          _defaultSceneBootstrap->MainCameraController(),
                          _defaultSceneBootstrap->SpeechBubblesCreator(), _globalRaidsPlayer->PreviousScene());
    LogStep("Construct", "CreateAdditionalEnemiesOnNewRaids");
    _createAdditionalEnemies->Construct(*charactersCreator, _completedRaidsCount);
    LogStep("Construct", "RandomRaidWeather");
    _randomRaidWeather->Construct(_defaultSceneBootstrap->LevelWeather(), _ambientSFXPlayer.Get(), _completedRaidsCount,
                                  _raidData->CustomDefaultWeather());
    LogStep("Construct", "RandomCombatPhrases");
    const std::vector<Characters::Character*> excluded{player, _bossFight->Boss()};
    _randomCombatPhrases->Construct(*levelCharacters, _defaultSceneBootstrap->SpeechBubblesCreator(), player->Team(),
                                    excluded);

    LogStep("Initialize", "PlayerWeaponLoader");
    _playerWeaponLoader->Initialize();
    // The soldiers the player picked for the raid come with the hero.
    LogStep("Initialize", "PlayerSquad");
    // Without a roster the raid goes on, and no squad is created here.
    if (Combat::PlayerSquad::GlobalPlayerSquadData* roster = _combatBootstrap->GlobalPlayerSquadData())
        _combatBootstrap->PlayerSquadCreator()->CreatePlayerSquadNearHim(roster->SelectedSquadMembers());
    LogStep("Initialize", "SceneRestartAfterDeath");
    _restartAfterDeath->Initialize();
    LogStep("Initialize", "BossFight");
    _bossFight->Initialize();
    LogStep("Initialize", "CreateAdditionalEnemiesOnNewRaids");
    _createAdditionalEnemies->Initialize();
    LogStep("Initialize", "RandomRaidWeather");
    _randomRaidWeather->Initialize();
    LogStep("Initialize", "RandomCombatPhrases");
    _randomCombatPhrases->Initialize();
    // Subscribing after the Initialize pass means that a start broken off earlier leaves
    // _subscribed false, and OnDestroy then has nothing to undo.
    _bossFight->FightCompleted.Subscribe(this, &RaidBootstrap::OnFightCompleted);
    _subscribed = true;

    player->SlowCharacterInCrowd().SetIgnoreTeammates(true);
    // The map is no way out of a raid.
    if (mainCanvas && mainCanvas->OpenGlobalMapButton())
        mainCanvas->OpenGlobalMapButton()->Hide();
}

// The raid comes from _raidData, not from the fight passed in. _completedRaidsCount keeps the
// value read at the start.
void RaidBootstrap::OnFightCompleted(Environment::Raid::BossFight&)
{
    if (_globalRaidsPlayer && _raidData)
        _globalRaidsPlayer->MarkRaidAsCompleted(*_raidData);
}

void RaidBootstrap::OnDestroy()
{
    // The flag is cleared afterwards, so a second call does nothing.
    if (_subscribed && _bossFight)
        _bossFight->FightCompleted.Unsubscribe(this, &RaidBootstrap::OnFightCompleted);
    _subscribed = false;
}

} // namespace Quorvane::Boot
