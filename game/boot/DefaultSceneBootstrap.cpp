/*
 * Starts a scene: it checks the designer's references, fetches the project services, merges the
 * resource catalogues, and then runs two passes over the scene's objects. Construct gives the
 * objects their collaborators, and Initialize starts them and restores saved state in a fixed
 * order. Only after both is the hero placed, the camera attached and the music chosen, since
 * placing him may depend on the restored progression. The getters serve later steps of the same
 * scene, such as the combat set-up. A missing reference or service ends the start with an error
 * before Construct is reached.
 */
#include "game/boot/DefaultSceneBootstrap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldLimits.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/AI/RestPoints/LevelRestPoints.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/GlobalPlayerProgression.h"
#include "game/characters/Player/PlayerJoystickInput.h"
#include "game/characters/Player/PlayerProviderDefault.h"
#include "game/combat/Combat/Feedback/CharactersCombatPopUps.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/CameraController.h"
#include "game/core/Camera/NextTargetHighlighter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/SpawnPoints/LevelSpawnPoints.h"
#include "game/core/SpawnPoints/SpawnPoint.h"
#include "game/core/VFX/GlobalInstancedParticlesPlayer.h"
#include "game/economy/IdleIncome/Contracts/IBusinessIdleIncome.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/PickUps/PickUpsCreator.h"
#include "game/economy/WorldJobs/LevelWorldJobs.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"
#include "game/level/Arrows/ArrowCreatorPooled.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Cutscenes/DefaultTimelineCutscenesPlayer.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/level/Tutorial/JoystickTutorial.h"
#include "game/level/Weather/LevelWeather.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Ads/GameInterstitialAdsPlayer.h"
#include "game/sdk/Analytics/Contracts/IGameAnalytics.h"
#include "game/sdk/Remote/Contracts/IGameRemote.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Input/Contracts/InputCanvas.h"
#include "game/ui/SpeechBubbles/SpeechBubblesCreatorPooled.h"
#include "game/ui/WorldWidgets/WorldPopUpCreator.h"

#include <algorithm>
#include <string>

namespace Quorvane::Boot
{

using namespace Core::AnalyticsAndAdvertisement;

// Lists what the scene's data sets. The input canvas instance, the merged resource list and the
// project services are filled by Bootstrap and so are not here. The names are the keys in that
// data: renaming one cuts it off from the values already stored under the old name.
void DefaultSceneBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_playerSprintIsEnabled", _playerSprintIsEnabled);
    // The limits are part of the field's declaration: 1 at the least, and at most what a resources
    // holder can carry.
    engine::LimitedField<1, WorldResources::WorldResourcesHolder::MAX_RESOURCES_COUNT>(visitor, "_playerMaxItemsInHand",
                                                                                       _playerMaxItemsInHand);
    visitor("_sceneStartMusic", _sceneStartMusic);
    visitor("_sceneStartAmbient", _sceneStartAmbient);
    // Optional: RequireFields does not ask for it, and CollectSceneResources skips it when it is
    // empty.
    visitor("_additionalSceneResources", _additionalSceneResources);
    visitor("_player", _player);
    visitor("_levelWorldJobs", _levelWorldJobs);
    visitor("_levelRestPoints", _levelRestPoints);
    visitor("_levelCharacters", _levelCharacters);
    visitor("_allGameWorldResources", _allGameWorldResources);
    visitor("_playerProvider", _playerProvider);
    visitor("_joystickInput", _joystickInput);
    visitor("_mainCameraFollow", _mainCameraFollow);
    visitor("_levelSpawnPoints", _levelSpawnPoints);
    visitor("_mainMetaStorage", _mainMetaStorage);
    visitor("_levelProgression", _levelProgression);
    visitor("_worldResourceCreator", _worldResourceCreator);
    visitor("_particlesPlayer", _particlesPlayer);
    visitor("_arrowCreator", _arrowCreator);
    visitor("_charactersCreator", _charactersCreator);
    visitor("_speechBubblesCreator", _speechBubblesCreator);
    visitor("_worldPopUpCreator", _worldPopUpCreator);
    visitor("_pickUpCreator", _pickUpCreator);
    visitor("_combatPopUps", _combatPopUps);
    visitor("_timelineCutscenesPlayer", _timelineCutscenesPlayer);
    visitor("_levelWeather", _levelWeather);
    visitor("_arrowPathVisualization", _arrowPathVisualization);
    visitor("_arrowsToLevelProgression", _arrowsToLevelProgression);
    visitor("_nextTargetHighlighter", _nextTargetHighlighter);
    visitor("_mainCanvas", _mainCanvas);
    visitor("_joystickTutorial", _joystickTutorial);
    visitor("_gameInterstitialAdsPlayer", _gameInterstitialAdsPlayer);
    visitor("_inputCanvasTemplate", _inputCanvasTemplate);
}

// This getter and those below return a concrete object as its interface. The conversion needs the
// full class definition, which the includes above provide.
Characters::IPlayerProvider* DefaultSceneBootstrap::PlayerProvider() const
{
    return _playerProvider.Get();
}
Characters::IPlayerInput* DefaultSceneBootstrap::JoystickInput() const
{
    return _joystickInput.Get();
}
CameraStuff::ICameraController* DefaultSceneBootstrap::MainCameraController() const
{
    return _mainCameraFollow.Get();
}
CameraStuff::ICameraTargetHighlighter* DefaultSceneBootstrap::NextTargetHighlighter() const
{
    return _nextTargetHighlighter.Get();
}
UI::SpeechBubbles::ISpeechBubbleCreator* DefaultSceneBootstrap::SpeechBubblesCreator() const
{
    return _speechBubblesCreator.Get();
}
Characters::ICharactersCreator* DefaultSceneBootstrap::CharactersCreator() const
{
    return _charactersCreator.Get();
}
VFX::IInstancedParticlesPlayer* DefaultSceneBootstrap::ParticlesPlayer() const
{
    return _particlesPlayer.Get();
}
Level::TimelineCutscenes::ITimelineCutscenesPlayer* DefaultSceneBootstrap::TimelineCutscenesPlayer() const
{
    return _timelineCutscenesPlayer.Get();
}
Level::Weather::ILevelWeather* DefaultSceneBootstrap::LevelWeather() const
{
    return _levelWeather.Get();
}

// The text completes "has no ...", so RequireField(false, "_player") reports "has no _player". The
// callers word their longer phrases to fit.
void DefaultSceneBootstrap::RequireField(bool present, std::string_view field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "DefaultSceneBootstrap", "has no " + std::string(field));
}

// Lets the rest of the class dereference these fields without a test of its own. A new required
// field needs a line here as well as in Reflect. The additional resources, the start music and the
// start ambience are left out, so they may be unset.
void DefaultSceneBootstrap::RequireFields() const
{
    // A count of 0 is refused here with the message "has no _playerMaxItemsInHand of 1 or more".
    RequireField(_playerMaxItemsInHand >= 1, "_playerMaxItemsInHand of 1 or more");
    RequireField(static_cast<bool>(_player), "_player");
    RequireField(static_cast<bool>(_levelWorldJobs), "_levelWorldJobs");
    RequireField(static_cast<bool>(_levelRestPoints), "_levelRestPoints");
    RequireField(static_cast<bool>(_levelCharacters), "_levelCharacters");
    RequireField(static_cast<bool>(_allGameWorldResources), "_allGameWorldResources");
    RequireField(static_cast<bool>(_playerProvider), "_playerProvider");
    RequireField(static_cast<bool>(_joystickInput), "_joystickInput");
    RequireField(static_cast<bool>(_mainCameraFollow), "_mainCameraFollow");
    RequireField(static_cast<bool>(_levelSpawnPoints), "_levelSpawnPoints");
    RequireField(static_cast<bool>(_mainMetaStorage), "_mainMetaStorage");
    RequireField(static_cast<bool>(_levelProgression), "_levelProgression");
    RequireField(static_cast<bool>(_worldResourceCreator), "_worldResourceCreator");
    RequireField(static_cast<bool>(_particlesPlayer), "_particlesPlayer");
    RequireField(static_cast<bool>(_arrowCreator), "_arrowCreator");
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");
    RequireField(static_cast<bool>(_speechBubblesCreator), "_speechBubblesCreator");
    RequireField(static_cast<bool>(_worldPopUpCreator), "_worldPopUpCreator");
    RequireField(static_cast<bool>(_pickUpCreator), "_pickUpCreator");
    RequireField(static_cast<bool>(_combatPopUps), "_combatPopUps");
    RequireField(static_cast<bool>(_timelineCutscenesPlayer), "_timelineCutscenesPlayer");
    RequireField(static_cast<bool>(_levelWeather), "_levelWeather");
    RequireField(static_cast<bool>(_arrowPathVisualization), "_arrowPathVisualization");
    RequireField(static_cast<bool>(_arrowsToLevelProgression), "_arrowsToLevelProgression");
    RequireField(static_cast<bool>(_nextTargetHighlighter), "_nextTargetHighlighter");
    RequireField(static_cast<bool>(_mainCanvas), "_mainCanvas");
    RequireField(static_cast<bool>(_joystickTutorial), "_joystickTutorial");
    RequireField(static_cast<bool>(_gameInterstitialAdsPlayer), "_gameInterstitialAdsPlayer");
    RequireField(static_cast<bool>(_inputCanvasTemplate), "_inputCanvasTemplate");
    // This check and the next look inside objects, so they must stay below the checks of
    // _levelSpawnPoints and _player. The default point is the last resort of
    // TeleportPlayerToSpawnPoint, which uses its result without a test.
    RequireField(_levelSpawnPoints->GetDefaultSpawnPoint() != nullptr, "_defaultSpawnPoint on its _levelSpawnPoints");
    // Bootstrap uses the movement for the teleport, the camera and SetCanSpring, without testing
    // it again.
    RequireField(_player->Movement() != nullptr, "movement on its _player");
}

// Callers log just before they act, so when a start fails, the last of these lines names the step
// that was running or the last logged one before it.
void DefaultSceneBootstrap::LogStep(std::string_view step, std::string_view object) const
{
    engine::Log::Message("DefaultSceneBootstrap " + std::string(step) + ": " + std::string(object), this);
}

// The order is the contract here: checks, services, resources and the input canvas come first
// because Construct dereferences or passes on all of them.
void DefaultSceneBootstrap::Bootstrap()
{
    RequireFields();
    FetchProjectServices();
    // The main storage receives this merged list in Construct, so it has to be filled by then.
    CollectSceneResources();
    // The scene holds only a template. The joystick input and its tutorial are constructed with
    // this instance, so it must exist before Construct.
    _inputCanvas.Reset(&engine::Instantiate(*_inputCanvasTemplate));
    // Takes the canvas out from under its parent and makes it a root of its own.
    _mainCanvas->GetTransform().SetParent(nullptr, true);

    // The whole Construct pass ends before the first Initialize, so an object being started finds
    // its neighbours already supplied with what they need.
    Construct();
    Initialize();

    // Analytics joins after Initialize, when the saved progression has been restored, and loads
    // its own data before it is bound to that progression.
    _gameAnalytics->LoadSavedData();
    _gameAnalytics->BindToCurrentLevelProgression(*_levelProgression);
    TeleportPlayerToSpawnPoint();
    // Comes after the teleport, so the camera takes up the hero at his spawn point and not where
    // the scene had placed him.
    _mainCameraFollow->FollowCharacterTarget(*_player->Movement(), true);
    _player->Movement()->SetCanSpring(_playerSprintIsEnabled);
    // A hero without a resources holder is allowed; the limit then goes unused.
    if (WorldResources::WorldResourcesHolder* hands = _player->FindResourcesHolder())
        hands->SetMaxResourcesCount(_playerMaxItemsInHand);
    LogStep("Initialize", "GameInterstitialAdsPlayer");
    // Kept out of the Initialize pass, so it starts once the hero stands in place and analytics is
    // bound.
    _gameInterstitialAdsPlayer->Initialize();
    _ambientSFXPlayer->ChangeMusicTheme(_sceneStartMusic);
    _ambientSFXPlayer->ChangeMainAmbianceTheme(_sceneStartAmbient);
}

// Fetches all the services before testing them, so that one failed start reports each missing
// service and not just the first. A service added here must join the condition below too, or
// Construct may dereference an empty reference.
void DefaultSceneBootstrap::FetchProjectServices()
{
    using Core::ProjectServices;
    _saveLoadSystem.Reset(ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>());
    _sceneChanger.Reset(ProjectServices::GetService<Core::ISceneChanger>());
    _globalGameProgression.Reset(ProjectServices::GetService<Core::GameProgression::IGlobalGameProgression>());
    _idleIncome.Reset(ProjectServices::GetService<Core::GameProgression::IdleIncome::IBusinessIdleIncome>());
    _globalAudioPlayer.Reset(ProjectServices::GetService<Audio::IGlobalAudioPlayer>());
    _globalMap.Reset(ProjectServices::GetService<Map::IGlobalMap>());
    _ambientSFXPlayer.Reset(ProjectServices::GetService<Audio::IAmbientSFXPlayer>());
    _gameAnalytics.Reset(ProjectServices::GetService<IGameAnalytics>());
    _gameAds.Reset(ProjectServices::GetService<IGameAds>());
    _remote.Reset(ProjectServices::GetService<IGameRemote>());
    _globalPlayerProgression.Reset(ProjectServices::GetService<Characters::GlobalPlayerProgression>());
    _globalPlayerSquadData.Reset(ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>());
    _globalGameRaidsPlayer.Reset(ProjectServices::GetService<Core::Raids::GlobalGameRaidsPlayer>());
    // The locator has logged which one is missing; the scene cannot start without any of them.
    RequireField(_saveLoadSystem && _sceneChanger && _globalGameProgression && _idleIncome && _globalAudioPlayer &&
                     _globalMap && _ambientSFXPlayer && _gameAnalytics && _gameAds && _remote &&
                     _globalPlayerProgression && _globalPlayerSquadData && _globalGameRaidsPlayer,
                 "project service it needs (see the error before this one)");
}

// Merges the main catalogue with the additional one and keeps the order of first appearance. With
// wood, stone and an empty entry in the first and stone and iron in the second, the list becomes
// wood, stone, iron.
void DefaultSceneBootstrap::CollectSceneResources()
{
    // Starts afresh, so a second run would not keep kinds left from the first.
    _allSceneMainResources.clear();
    for (const WorldResources::AllGameWorldResources* catalogue :
         {_allGameWorldResources.Get(), _additionalSceneResources.Get()})
    {
        // Only the additional catalogue can be missing at this point; RequireFields has checked
        // the main one.
        if (!catalogue)
            continue;
        // Empty entries are skipped, and a kind already in the list is not added again. The search
        // is linear, which keeps the list in catalogue order without a second container.
        for (const engine::Ref<WorldResources::WorldResourceType>& kind : catalogue->AllResourcesAsSpan())
            if (kind && std::find(_allSceneMainResources.begin(), _allSceneMainResources.end(), kind) ==
                            _allSceneMainResources.end())
                _allSceneMainResources.push_back(kind);
    }
}

// Hands each object its collaborators. Some are passed on before their own Construct has run:
// LevelCharacters gets the weather well before LevelWeather is constructed. So a Construct called
// here may store what it is given but must not count on it being ready; work that needs a ready
// neighbour belongs in Initialize.
void DefaultSceneBootstrap::Construct()
{
    // These names view the concrete objects through their interfaces, so that the calls below can
    // build an engine::Ref of the interface type from them.
    CameraStuff::IMainCameraProvider& mainCameraProvider = _mainCameraFollow->MainCameraProvider();
    MetaStorages::IMetaStorage& inventory = *_mainMetaStorage;
    WorldResources::IWorldResourceCreator& creator = *_worldResourceCreator;
    Characters::ICharactersCreator& charactersCreator = *_charactersCreator;
    Characters::IRestPointProvider& restPoints = *_levelRestPoints;
    Level::Weather::ILevelWeather& weather = *_levelWeather;
    UI::IWorldPopUpCreator& popUps = *_worldPopUpCreator;

    LogStep("Construct", "PoolWorldResourceCreator");
    _worldResourceCreator->Construct(_allGameWorldResources.Get());
    LogStep("Construct", "MainMetaStorage");
    // Gets both the main catalogue and the merged list, so the scene's additional kinds reach the
    // storage only through the last argument.
    _mainMetaStorage->Construct(_saveLoadSystem, _idleIncome, _allGameWorldResources, _allSceneMainResources);
    LogStep("Construct", "ArrowCreatorPooled");
    _arrowCreator->Construct(*_particlesPlayer);
    LogStep("Construct", "DefaultCharactersCreator");
    _charactersCreator->Construct(engine::Ref<MetaStorages::IMetaStorage>(inventory),
                                  engine::Ref<WorldResources::IWorldResourceCreator>(creator), _levelWorldJobs,
                                  engine::Ref<Characters::IRestPointProvider>(restPoints));
    LogStep("Construct", "LevelCharacters");
    _levelCharacters->Construct(engine::Ref<Characters::ICharactersCreator>(charactersCreator),
                                engine::Ref<Level::Weather::ILevelWeather>(weather));
    LogStep("Construct", "LevelProgression");
    _levelProgression->Construct(engine::Ref<WorldResources::IWorldResourceCreator>(creator), _saveLoadSystem,
                                 _globalGameProgression);
    LogStep("Construct", "LevelWorldJobs");
    // Takes the progression, which was constructed just above.
    _levelWorldJobs->Construct(engine::Ref<WorldResources::IWorldResourceCreator>(creator),
                               engine::Ref<MetaStorages::IMetaStorage>(inventory), _levelProgression, _saveLoadSystem);
    LogStep("Construct", "PlayerJoystickInput");
    // The remote setting is read once, here, and the result is handed over. The input canvas is
    // the instance made in Bootstrap, not the template.
    _joystickInput->Construct(mainCameraProvider, *_inputCanvas, *_player, _remote->BlockUserUpperJoystickInput());
    LogStep("Construct", "ArrowPathVisualization");
    _arrowPathVisualization->Construct(*_arrowCreator);
    LogStep("Construct", "ArrowsToLevelProgression");
    _arrowsToLevelProgression->Construct(*_player, *_levelProgression, *_arrowPathVisualization);
    // Its selection screen is what opens a paid opener.
    _mainCanvas->Construct(*_levelProgression, *_mainMetaStorage, mainCameraProvider, *_gameAds, *_globalMap,
                           *_globalAudioPlayer, *_remote, *_globalPlayerProgression, *_globalPlayerSquadData,
                           *_globalGameRaidsPlayer);
    LogStep("Construct", "NextTargetHighlighter");
    _nextTargetHighlighter->Construct(*_mainCameraFollow, *_levelProgression, *_player);
    LogStep("Construct", "CharactersCombatPopUps");
    _combatPopUps->Construct(engine::Ref<UI::IWorldPopUpCreator>(popUps), *_levelCharacters, *_player);
    LogStep("Construct", "SpeechBubblesCreatorPooled");
    _speechBubblesCreator->Construct(mainCameraProvider, *_globalAudioPlayer);
    LogStep("Construct", "PickUpsCreator");
    // The cast picks the interface view of the particles player, so the reference is made for that
    // type and not for the concrete class.
    _pickUpCreator->Construct(
        engine::Ref<VFX::IInstancedParticlesPlayer>(static_cast<VFX::IInstancedParticlesPlayer&>(*_particlesPlayer)));
    LogStep("Construct", "DefaultTimelineCutscenesPlayer");
    _timelineCutscenesPlayer->Construct(*_joystickInput, *_mainCameraFollow, *_levelCharacters, *_mainCanvas,
                                        *_arrowPathVisualization);
    LogStep("Construct", "LevelWeather");
    // Like the joystick setting, the remote weather switch is read once, while the scene is being
    // constructed.
    _levelWeather->Construct(*_particlesPlayer, mainCameraProvider, _remote->AllGameWeatherEnabled());
    LogStep("Construct", "GameInterstitialAdsPlayer");
    _gameInterstitialAdsPlayer->Construct(*_gameAds, *_levelProgression, *_player, *_levelWorldJobs);
    LogStep("Construct", "JoystickTutorial");
    _joystickTutorial->Construct(*_inputCanvas, *_joystickInput);
    LogStep("Construct", "IGlobalAudioPlayer");
    // The audio player and the global map are project services and not objects of this scene, so
    // each scene that starts this way must hand them its own camera and input.
    _globalAudioPlayer->SetMainCameraProvider(mainCameraProvider);
    LogStep("Construct", "IGlobalMap");
    _globalMap->SetLevelServices(*_mainCameraFollow, *_joystickInput);
}

// The order differs from that of Construct and must be kept on its own terms: starting an object
// and loading its saved state are separate steps for the storage, the progression and the world
// jobs.
void DefaultSceneBootstrap::Initialize()
{
    // The inventory loads its saved counts before the world jobs, the characters and the progression start; the
    // saved progression is restored once the characters, pick-ups, joystick and cut-scene player are ready, so
    // that the openers it re-opens find them; the craft benches load their orders after that.
    LogStep("Initialize", "GlobalInstancedParticlesPlayer");
    _particlesPlayer->Initialize();
    LogStep("Initialize", "LevelWeather");
    _levelWeather->Initialize();
    LogStep("Initialize", "InputCanvas");
    _inputCanvas->Initialize();
    LogStep("Initialize", "CameraController");
    _mainCameraFollow->Initialize();
    LogStep("Initialize", "MainMetaStorage");
    _mainMetaStorage->Initialize();
    // Loading follows directly on the storage's own start, so everything started below sees the
    // saved counts and not an empty inventory.
    _mainMetaStorage->LoadSavedResourcesAmount();
    LogStep("Initialize", "PoolWorldResourceCreator");
    _worldResourceCreator->Initialize();
    LogStep("Initialize", "ArrowCreatorPooled");
    _arrowCreator->Initialize();
    LogStep("Initialize", "LevelRestPoints");
    _levelRestPoints->Initialize();
    LogStep("Initialize", "LevelProgression");
    // Starts the progression only. Its saved state waits for LoadAndActivateProgression further
    // down.
    _levelProgression->Initialize();
    LogStep("Initialize", "LevelWorldJobs");
    // The craft benches stay idle until LoadAndTryStartCraftBenches, after the progression has
    // been restored.
    _levelWorldJobs->Initialize();
    LogStep("Initialize", "LevelCharacters");
    _levelCharacters->Initialize();
    LogStep("Initialize", "SpeechBubblesCreatorPooled");
    _speechBubblesCreator->Initialize();
    LogStep("Initialize", "WorldPopUpCreator");
    _worldPopUpCreator->Initialize();
    LogStep("Initialize", "PickUpsCreator");
    _pickUpCreator->Initialize();
    LogStep("Initialize", "PlayerJoystickInput");
    _joystickInput->Initialize();
    LogStep("Initialize", "DefaultTimelineCutscenesPlayer");
    _timelineCutscenesPlayer->Initialize();
    LogStep("Initialize", "LoadAndActivateProgression");
    // Everything above has to be ready by now, because restoring can set off the same objects that
    // play would. A system that openers rely on should be initialized above this line.
    _levelProgression->LoadAndActivateProgression();
    LogStep("Initialize", "LoadAndTryStartCraftBenches");
    _levelWorldJobs->LoadAndTryStartCraftBenches();
    LogStep("Initialize", "NextTargetHighlighter");
    // The highlighter and the arrows were constructed with the progression. Started after the
    // restore, they begin from the saved target and not from the first one.
    _nextTargetHighlighter->Initialize();
    LogStep("Initialize", "ArrowPathVisualization");
    _arrowPathVisualization->Initialize();
    LogStep("Initialize", "ArrowsToLevelProgression");
    // Follows the path visualization, which it was constructed with and which has to be ready
    // first.
    _arrowsToLevelProgression->Initialize();
    LogStep("Initialize", "CharactersCombatPopUps");
    _combatPopUps->Initialize();
    LogStep("Initialize", "JoystickTutorial");
    _joystickTutorial->Initialize();
    // The canvas has no log line of its own, so a failure in here shows up in the log after
    // "Initialize: JoystickTutorial".
    _mainCanvas->Initialize();
}

// Picks the hero's place in three steps: the point that belongs to the exit he left the previous
// scene by, else the point closest to the current target, else the default point. For example, on
// a first start with no previous scene and a current target, he appears at the point nearest to
// that target's LookShowPosition.
void DefaultSceneBootstrap::TeleportPlayerToSpawnPoint()
{
    Level::SpawnPoints::SpawnPoint* spawnPoint = nullptr;
    const engine::Ref<Core::SceneData> lastLoadedScene = _sceneChanger->PreviousScene();
    // The test for a previous scene comes first, so the lookup is never asked about a null scene.
    // A scene that is known but has no matching point for the exit index takes the same fallback.
    if (!lastLoadedScene || !_levelSpawnPoints->TryGetSpawnPointFromScene(
                                lastLoadedScene.Get(), _sceneChanger->PreviousSceneExitIndex(), spawnPoint))
    {
        // No current target leaves nothing to measure the distance to, so the default point is
        // taken.
        if (const Level::Progression::ProgressTarget* current = _levelProgression->CurrentTarget())
            spawnPoint = _levelSpawnPoints->GetSpawnPointClosestToPoint(current->LookShowPosition());
        else
            spawnPoint = _levelSpawnPoints->GetDefaultSpawnPoint();
    }
    // Sets the facing along with the position, so the hero looks the way the spawn point does.
    _player->Movement()->TeleportTo(spawnPoint->Position(), spawnPoint->Forward());
}

} // namespace Quorvane::Boot
