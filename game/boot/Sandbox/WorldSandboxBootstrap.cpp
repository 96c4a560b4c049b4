#include "game/boot/Sandbox/WorldSandboxBootstrap.h"

#include "engine/core/Time.h"
#include "engine/serialize/FieldType.h"
#include "engine/serialize/Instantiate.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/characters/Characters/LevelCharacters.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/PlayerJoystickInput.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/DefaultMainCameraProvider.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/core/VFX/GlobalInstancedParticlesPlayer.h"
#include "game/economy/Building/BuildingOpener.h"
#include "game/economy/IdleIncome/Contracts/IBusinessIdleIncome.h"
#include "game/economy/InteractionZones/InteractionZone.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Input/Contracts/InputCanvas.h"
#include "game/ui/Screens/Contracts/OfferClaimUI.h"

#include <string>

namespace Quorvane::Boot
{

void WorldSandboxBootstrap::Reflect(engine::FieldVisitor& visitor)
{
    Core::Bootstrapper::Reflect(visitor);
    visitor("_mainCameraProvider", _mainCameraProvider);
    visitor("_allGameWorldResources", _allGameWorldResources);
    visitor("_worldResourceCreator", _worldResourceCreator);
    visitor("_levelProgression", _levelProgression);
    visitor("_tileStep", _tileStep);
    visitor("_buildingOpener", _buildingOpener);
    visitor("_completeTileStepAfter", _completeTileStepAfter);
    visitor("_completeBuildingOpenerAfter", _completeBuildingOpenerAfter);
    visitor("_player", _player);
    visitor("_joystickInput", _joystickInput);
    visitor("_inputCanvasTemplate", _inputCanvasTemplate);
    visitor("_levelCharacters", _levelCharacters);
    visitor("_charactersCreator", _charactersCreator);
    visitor("_mainMetaStorage", _mainMetaStorage);
    visitor("_particlesPlayer", _particlesPlayer);
    visitor("_mainCanvas", _mainCanvas);
}

void WorldSandboxBootstrap::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "WorldSandboxBootstrap", std::string("has no ") + field);
}

void WorldSandboxBootstrap::Bootstrap()
{
    RequireField(static_cast<bool>(_mainCameraProvider), "_mainCameraProvider");
    RequireField(static_cast<bool>(_allGameWorldResources), "_allGameWorldResources");
    RequireField(static_cast<bool>(_worldResourceCreator), "_worldResourceCreator");
    RequireField(static_cast<bool>(_levelProgression), "_levelProgression");
    RequireField(static_cast<bool>(_tileStep), "_tileStep");
    RequireField(static_cast<bool>(_buildingOpener), "_buildingOpener");
    RequireField(_tileStep->SpendZone() != nullptr, "_spendZone on its _tileStep");
    RequireField(_buildingOpener->SpendZone() != nullptr, "_spendZone on its _buildingOpener");
    RequireField(_completeTileStepAfter >= 0.0f, "_completeTileStepAfter of 0 or more");
    RequireField(_completeBuildingOpenerAfter >= 0.0f, "_completeBuildingOpenerAfter of 0 or more");
    RequireField(static_cast<bool>(_player), "_player");
    RequireField(static_cast<bool>(_joystickInput), "_joystickInput");
    RequireField(static_cast<bool>(_inputCanvasTemplate), "_inputCanvasTemplate");
    RequireField(static_cast<bool>(_levelCharacters), "_levelCharacters");
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");
    RequireField(static_cast<bool>(_mainMetaStorage), "_mainMetaStorage");
    RequireField(static_cast<bool>(_particlesPlayer), "_particlesPlayer");
    RequireField(static_cast<bool>(_mainCanvas), "_mainCanvas");
    UI::OfferClaimUI* claimScreen = _mainCanvas->OfferClaimScreen();
    RequireField(claimScreen != nullptr, "_offerClaimUI on its _mainCanvas");
    _saveLoadSystem = Core::ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
    RequireField(static_cast<bool>(_saveLoadSystem), "save system among the project services");
    auto* audioPlayer = Core::ProjectServices::GetService<Audio::IGlobalAudioPlayer>();
    RequireField(audioPlayer != nullptr, "audio player among the project services");
    auto* gameAds = Core::ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>();
    RequireField(gameAds != nullptr, "IGameAds among the project services");
    auto* idleIncome = Core::ProjectServices::GetService<Core::GameProgression::IdleIncome::IBusinessIdleIncome>();
    _allSceneMainResources.assign(_allGameWorldResources->AllResourcesAsSpan().begin(),
                                  _allGameWorldResources->AllResourcesAsSpan().end());
    _inputCanvas.Reset(&engine::Instantiate(*_inputCanvasTemplate));

    // Construct phase, in a gameplay scene's order.
    _worldResourceCreator->Construct(_allGameWorldResources.Get());
    _mainMetaStorage->Construct(_saveLoadSystem, engine::MakeRef(idleIncome), _allGameWorldResources,
                                _allSceneMainResources);
    MetaStorages::IMetaStorage& inventory = *_mainMetaStorage;
    WorldResources::IWorldResourceCreator& creator = *_worldResourceCreator;
    _charactersCreator->Construct(engine::Ref<MetaStorages::IMetaStorage>(inventory),
                                  engine::Ref<WorldResources::IWorldResourceCreator>(creator), {}, {});
    Characters::ICharactersCreator& charactersCreator = *_charactersCreator;
    _levelCharacters->Construct(engine::Ref<Characters::ICharactersCreator>(charactersCreator), {});
    _levelProgression->Construct(engine::Ref<WorldResources::IWorldResourceCreator>(creator), _saveLoadSystem);
    _joystickInput->Construct(*_mainCameraProvider, *_inputCanvas, *_player, false);
    claimScreen->Construct(engine::MakeRef(audioPlayer), engine::MakeRef(gameAds));
    audioPlayer->SetMainCameraProvider(*_mainCameraProvider);

    // Initialise phase: the inventory loads its saved counts before anything pays into it; each zone's patch of
    // ground is its owner's to start, before the zone listens to it; the progression then sets up and hides its
    // steps, re-opens what was opened and shows the next step. The player input starts after the characters, so
    // that it finds the hero's movement ready. The offer starts with the scene's objects, once these are up.
    _inputCanvas->Initialize();
    _mainCameraProvider->Initialize();
    _particlesPlayer->Initialize();
    _mainMetaStorage->Initialize();
    _mainMetaStorage->LoadSavedResourcesAmount();
    _worldResourceCreator->Initialize();
    for (SpendZones::ResourceSpendZone* zone : {_tileStep->SpendZone(), _buildingOpener->SpendZone()})
        if (InteractionZones::InteractionZone* interaction = zone->InteractionZone())
            interaction->Initialize();
    _levelProgression->Initialize();
    _levelCharacters->Initialize();
    _joystickInput->Initialize();
    _levelProgression->LoadAndActivateProgression();

    // Counted from here by this component's frames: the scene's objects are not active yet, so no routine can
    // wait for it.
    _passedTime = 0.0f;
    _tileStepDone = false;
    _buildingOpenerDone = false;
    SetEnabled(true);
}

void WorldSandboxBootstrap::Update()
{
    _passedTime += engine::Time::DeltaTime();
    if (!_tileStepDone && _passedTime >= _completeTileStepAfter)
    {
        _tileStepDone = true;
        CompleteIfNotOpened(*_tileStep);
    }
    if (!_buildingOpenerDone && _passedTime >= _completeBuildingOpenerAfter)
    {
        _buildingOpenerDone = true;
        CompleteIfNotOpened(*_buildingOpener);
    }
    if (_tileStepDone && _buildingOpenerDone)
        SetEnabled(false);
}

void WorldSandboxBootstrap::CompleteIfNotOpened(Progression::ProgressTarget& step)
{
    if (!step.IsOpened())
        step.CompleteTarget();
}

} // namespace Quorvane::Boot
