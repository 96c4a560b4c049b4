#pragma once

#include "engine/core/Ref.h"
#include "game/core/Audio/Contracts/AmbientSoundType.h"
#include "game/core/Audio/Contracts/MusicType.h"
#include "game/core/ServiceLocator/Bootstrapper.h"

#include <string_view>
#include <vector>

namespace Quorvane::Audio
{
class IAmbientSFXPlayer;
class IGlobalAudioPlayer;
} // namespace Quorvane::Audio

namespace Quorvane::CameraStuff
{
class CameraController;
class ICameraController;
class ICameraTargetHighlighter;
class NextTargetHighlighter;
} // namespace Quorvane::CameraStuff

namespace Quorvane::Characters
{
class DefaultCharactersCreator;
class GlobalPlayerProgression;
class ICharactersCreator;
class IPlayerInput;
class IPlayerProvider;
class LevelCharacters;
class LevelRestPoints;
class Player;
class PlayerJoystickInput;
class PlayerProviderDefault;
} // namespace Quorvane::Characters

namespace Quorvane::Core::Raids
{
class GlobalGameRaidsPlayer;
}

namespace Quorvane::Map
{
class IGlobalMap;
}

namespace Quorvane::Combat
{
class CharactersCombatPopUps;
namespace PlayerSquad
{
class GlobalPlayerSquadData;
}
} // namespace Quorvane::Combat

namespace Quorvane::VFX
{
class GlobalInstancedParticlesPlayer;
class IInstancedParticlesPlayer;
} // namespace Quorvane::VFX

namespace Quorvane::Core
{
class ISceneChanger;
namespace AnalyticsAndAdvertisement
{
class GameInterstitialAdsPlayer;
class IGameAds;
class IGameAnalytics;
class IGameRemote;
} // namespace AnalyticsAndAdvertisement
namespace GameProgression
{
class IGlobalGameProgression;
namespace IdleIncome
{
class IBusinessIdleIncome;
}
} // namespace GameProgression
namespace SaveLoad
{
class ISaveLoadSystem;
}
} // namespace Quorvane::Core

namespace Quorvane::Environment::PickUps
{
class PickUpsCreator;
}

namespace Quorvane::Environment::PointingArrows
{
class ArrowCreatorPooled;
class ArrowPathVisualization;
class ArrowsToLevelProgression;
} // namespace Quorvane::Environment::PointingArrows

namespace Quorvane::Level::TimelineCutscenes
{
class DefaultTimelineCutscenesPlayer;
class ITimelineCutscenesPlayer;
} // namespace Quorvane::Level::TimelineCutscenes

namespace Quorvane::Tutorial
{
class JoystickTutorial;
}

namespace Quorvane::Level
{
namespace SpawnPoints
{
class LevelSpawnPoints;
}
namespace Weather
{
class ILevelWeather;
class LevelWeather;
} // namespace Weather
} // namespace Quorvane::Level

namespace Quorvane::MetaStorages
{
class MainMetaStorage;
}

namespace Quorvane::Progression
{
class LevelProgression;
}

namespace Quorvane::UI
{
class InputCanvas;
class MainCanvas;
class WorldPopUpCreator;
namespace SpeechBubbles
{
class ISpeechBubbleCreator;
class SpeechBubblesCreatorPooled;
} // namespace SpeechBubbles
} // namespace Quorvane::UI

namespace Quorvane::WorldJobs
{
class LevelWorldJobs;
}

namespace Quorvane::WorldResources
{
class AllGameWorldResources;
class PoolWorldResourceCreator;
class WorldResourceType;
} // namespace Quorvane::WorldResources

namespace Quorvane::Boot
{

// The composition root of every gameplay scene, after the level binder and before the scene's own steps: it
// fetches the project services, gathers the scene's resource kinds, makes the input canvas, hands every level
// object its dependencies, then starts them in the order they depend on; it ties analytics and the interstitials
// to the scene, places the hero at the spawn point for where he came from, puts the camera on him at once, applies
// the scene's sprint switch and hand capacity, and starts the scene's music and ambience.
//
// Every designer-set reference is checked before anything is constructed: a missing one is an error naming this
// bootstrap and the field. Each construct and initialise step is logged ("DefaultSceneBootstrap Construct: ",
// "... Initialize: " and the object).
class DefaultSceneBootstrap final : public Core::Bootstrapper
{
public:
    int DefaultStartOrder() const override { return 0; }
    void Bootstrap() override;

    // For the scene's own steps, once Bootstrap has run.
    Core::SaveLoad::ISaveLoadSystem* SaveLoadSystem() const { return _saveLoadSystem.Get(); }
    Audio::IGlobalAudioPlayer* GlobalAudioPlayer() const { return _globalAudioPlayer.Get(); }
    Characters::Player* Player() const { return _player.Get(); }
    Characters::IPlayerProvider* PlayerProvider() const;
    Progression::LevelProgression* LevelProgression() const { return _levelProgression.Get(); }
    Characters::IPlayerInput* JoystickInput() const;
    CameraStuff::ICameraController* MainCameraController() const;
    CameraStuff::ICameraTargetHighlighter* NextTargetHighlighter() const;
    UI::SpeechBubbles::ISpeechBubbleCreator* SpeechBubblesCreator() const;
    Characters::ICharactersCreator* CharactersCreator() const;
    VFX::IInstancedParticlesPlayer* ParticlesPlayer() const;
    Level::TimelineCutscenes::ITimelineCutscenesPlayer* TimelineCutscenesPlayer() const;
    Level::Weather::ILevelWeather* LevelWeather() const;
    Environment::PointingArrows::ArrowPathVisualization* ArrowPathVisualization() const
    {
        return _arrowPathVisualization.Get();
    }
    Environment::PointingArrows::ArrowsToLevelProgression* ArrowsToLevelProgression() const
    {
        return _arrowsToLevelProgression.Get();
    }
    UI::MainCanvas* MainCanvas() const { return _mainCanvas.Get(); }
    Tutorial::JoystickTutorial* JoystickTutorial() const { return _joystickTutorial.Get(); }
    Characters::LevelCharacters* LevelCharacters() const { return _levelCharacters.Get(); }
    Characters::GlobalPlayerProgression* GlobalPlayerProgression() const { return _globalPlayerProgression.Get(); }
    Combat::PlayerSquad::GlobalPlayerSquadData* GlobalPlayerSquadData() const { return _globalPlayerSquadData.Get(); }
    Core::Raids::GlobalGameRaidsPlayer* GlobalGameRaidsPlayer() const { return _globalGameRaidsPlayer.Get(); }
    // The scene's resource kinds: the game catalogue's, then the additional catalogue's, each once.
    const std::vector<engine::Ref<WorldResources::WorldResourceType>>& SceneResources() const
    {
        return _allSceneMainResources;
    }
    UI::InputCanvas* InputCanvas() const { return _inputCanvas.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void RequireField(bool present, std::string_view field) const;
    void RequireFields() const;
    void FetchProjectServices();
    void CollectSceneResources();
    void Construct();
    void Initialize();
    void TeleportPlayerToSpawnPoint();
    void LogStep(std::string_view step, std::string_view object) const;

    bool _playerSprintIsEnabled = true;
    // Carried items the hero holds at most. [Limit: 1 to WorldResourcesHolder::MAX_RESOURCES_COUNT]
    int _playerMaxItemsInHand = 3;
    Audio::MusicType _sceneStartMusic = Audio::MusicType::Calm;
    Audio::AmbientSoundType _sceneStartAmbient = Audio::AmbientSoundType::Nature;
    // May be empty.
    engine::Ref<WorldResources::AllGameWorldResources> _additionalSceneResources;

    engine::Ref<Characters::Player> _player;
    engine::Ref<WorldJobs::LevelWorldJobs> _levelWorldJobs;
    engine::Ref<Characters::LevelRestPoints> _levelRestPoints;
    engine::Ref<Characters::LevelCharacters> _levelCharacters;
    engine::Ref<WorldResources::AllGameWorldResources> _allGameWorldResources;
    engine::Ref<Characters::PlayerProviderDefault> _playerProvider;
    engine::Ref<Characters::PlayerJoystickInput> _joystickInput;
    engine::Ref<CameraStuff::CameraController> _mainCameraFollow;
    engine::Ref<Level::SpawnPoints::LevelSpawnPoints> _levelSpawnPoints;
    engine::Ref<MetaStorages::MainMetaStorage> _mainMetaStorage;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<WorldResources::PoolWorldResourceCreator> _worldResourceCreator;
    engine::Ref<VFX::GlobalInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<Environment::PointingArrows::ArrowCreatorPooled> _arrowCreator;
    engine::Ref<Characters::DefaultCharactersCreator> _charactersCreator;
    engine::Ref<UI::SpeechBubbles::SpeechBubblesCreatorPooled> _speechBubblesCreator;
    engine::Ref<UI::WorldPopUpCreator> _worldPopUpCreator;
    engine::Ref<Environment::PickUps::PickUpsCreator> _pickUpCreator;
    engine::Ref<Combat::CharactersCombatPopUps> _combatPopUps;
    engine::Ref<Level::TimelineCutscenes::DefaultTimelineCutscenesPlayer> _timelineCutscenesPlayer;
    engine::Ref<Level::Weather::LevelWeather> _levelWeather;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
    engine::Ref<Environment::PointingArrows::ArrowsToLevelProgression> _arrowsToLevelProgression;
    engine::Ref<CameraStuff::NextTargetHighlighter> _nextTargetHighlighter;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    engine::Ref<Tutorial::JoystickTutorial> _joystickTutorial;
    engine::Ref<Core::AnalyticsAndAdvertisement::GameInterstitialAdsPlayer> _gameInterstitialAdsPlayer;
    engine::Ref<UI::InputCanvas> _inputCanvasTemplate;

    std::vector<engine::Ref<WorldResources::WorldResourceType>> _allSceneMainResources;
    engine::Ref<UI::InputCanvas> _inputCanvas;
    engine::Ref<Core::SaveLoad::ISaveLoadSystem> _saveLoadSystem;
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<Core::GameProgression::IGlobalGameProgression> _globalGameProgression;
    engine::Ref<Core::GameProgression::IdleIncome::IBusinessIdleIncome> _idleIncome;
    engine::Ref<Audio::IGlobalAudioPlayer> _globalAudioPlayer;
    engine::Ref<Map::IGlobalMap> _globalMap;
    engine::Ref<Audio::IAmbientSFXPlayer> _ambientSFXPlayer;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAnalytics> _gameAnalytics;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
    engine::Ref<Core::AnalyticsAndAdvertisement::IGameRemote> _remote;
    engine::Ref<Characters::GlobalPlayerProgression> _globalPlayerProgression;
    engine::Ref<Combat::PlayerSquad::GlobalPlayerSquadData> _globalPlayerSquadData;
    engine::Ref<Core::Raids::GlobalGameRaidsPlayer> _globalGameRaidsPlayer;
};

} // namespace Quorvane::Boot
