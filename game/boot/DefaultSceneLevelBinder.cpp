/*
 * Publishes a scene's level objects as services in one pass. Reflect exposes the references, and
 * BindServices tests them through RequireField, takes two further objects out of them (the
 * bootstrap's hero and the camera controller's provider) and only then starts to change anything.
 * The order matters because those two are read through references that must already have been
 * tested. Fourteen objects are bound under an interface and four under their own type.
 */
#include "game/boot/DefaultSceneLevelBinder.h"

#include "engine/serialize/FieldType.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/characters/Player/PlayerJoystickInput.h"
#include "game/characters/Player/PlayerProviderDefault.h"
#include "game/core/Camera/CameraController.h"
#include "game/core/Camera/DefaultMainCameraProvider.h"
#include "game/core/Camera/NextTargetHighlighter.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/VFX/GlobalInstancedParticlesPlayer.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/PickUps/PickUpsCreator.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Cutscenes/DefaultTimelineCutscenesPlayer.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Weather/LevelWeather.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/SpeechBubbles/SpeechBubblesCreatorPooled.h"
#include "game/ui/WorldWidgets/WorldPopUpCreator.h"

#include <string>

namespace Quorvane::Boot
{

// Visits the base class's fields first, then each reference under its member's exact name.
// BindServices passes the same names to RequireField for its messages, so renaming a member means
// changing the string in both places, and a new reference needs a visit here as well as a check
// there.
void DefaultSceneLevelBinder::Reflect(engine::FieldVisitor& visitor)
{
    ServiceBinder::Reflect(visitor);
    visitor("_defaultBootstrap", _defaultBootstrap);
    visitor("_cameraController", _cameraController);
    visitor("_playerInput", _playerInput);
    visitor("_mainMetaStorage", _mainMetaStorage);
    visitor("_worldResourceCreator", _worldResourceCreator);
    visitor("_particlesPlayer", _particlesPlayer);
    visitor("_charactersCreator", _charactersCreator);
    visitor("_worldPopUpCreator", _worldPopUpCreator);
    visitor("_bubblesCreator", _bubblesCreator);
    visitor("_pickUpsCreator", _pickUpsCreator);
    visitor("_timelineCutscenesPlayer", _timelineCutscenesPlayer);
    visitor("_nextTargetHighlighter", _nextTargetHighlighter);
    visitor("_levelWeather", _levelWeather);
    visitor("_levelProgression", _levelProgression);
    visitor("_mainCanvas", _mainCanvas);
    visitor("_playerProvider", _playerProvider);
    visitor("_arrowPathVisualization", _arrowPathVisualization);
    visitor("_arrowToLevelProgression", _arrowToLevelProgression);
}

// Takes a plain bool instead of a reference, so the same check serves the Ref members and the raw
// pointers derived from them. With present false and field "_cameraController", the message reads
// "has no _cameraController"; with present true nothing happens.
void DefaultSceneLevelBinder::RequireField(bool present, std::string_view field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "DefaultSceneLevelBinder", "has no " + std::string(field));
}

// Works in three stages: the eighteen references, the two objects reached through them, then the
// hand-over and the binds. A new check belongs above SetPlayer, so that a misconfigured scene is
// reported while nothing has been altered yet.
void DefaultSceneLevelBinder::BindServices()
{
    RequireField(static_cast<bool>(_defaultBootstrap), "_defaultBootstrap");
    RequireField(static_cast<bool>(_cameraController), "_cameraController");
    RequireField(static_cast<bool>(_playerInput), "_playerInput");
    RequireField(static_cast<bool>(_mainMetaStorage), "_mainMetaStorage");
    RequireField(static_cast<bool>(_worldResourceCreator), "_worldResourceCreator");
    RequireField(static_cast<bool>(_particlesPlayer), "_particlesPlayer");
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");
    RequireField(static_cast<bool>(_worldPopUpCreator), "_worldPopUpCreator");
    RequireField(static_cast<bool>(_bubblesCreator), "_bubblesCreator");
    RequireField(static_cast<bool>(_pickUpsCreator), "_pickUpsCreator");
    RequireField(static_cast<bool>(_timelineCutscenesPlayer), "_timelineCutscenesPlayer");
    RequireField(static_cast<bool>(_nextTargetHighlighter), "_nextTargetHighlighter");
    RequireField(static_cast<bool>(_levelWeather), "_levelWeather");
    RequireField(static_cast<bool>(_levelProgression), "_levelProgression");
    RequireField(static_cast<bool>(_mainCanvas), "_mainCanvas");
    RequireField(static_cast<bool>(_playerProvider), "_playerProvider");
    RequireField(static_cast<bool>(_arrowPathVisualization), "_arrowPathVisualization");
    RequireField(static_cast<bool>(_arrowToLevelProgression), "_arrowToLevelProgression");
    // Calls through _defaultBootstrap, so it has to follow that reference's own check. The field
    // text names the owner too, giving "has no _player on its _defaultBootstrap", which points the
    // reader at the bootstrap and not at this binder.
    RequireField(_defaultBootstrap->Player() != nullptr, "_player on its _defaultBootstrap");
    // The controller exposes its provider by a general type, while the bind below needs the
    // concrete one. Casting the address yields nullptr for any other provider type, which
    // RequireField can report; casting the reference would throw std::bad_cast instead.
    auto* mainCameraProvider =
        dynamic_cast<CameraStuff::DefaultMainCameraProvider*>(&_cameraController->MainCameraProvider());
    RequireField(mainCameraProvider != nullptr, "DefaultMainCameraProvider on its _cameraController");

    // Player() merely returns the bootstrap's stored reference, so it can be read here although
    // Bootstrap runs after this binder. Setting the hero before the binds means the provider
    // already holds him when it is registered as IPlayerProvider.
    _playerProvider->SetPlayer(_defaultBootstrap->Player());
    // The first type is the concrete class and the second the interface it is bound under; the
    // object itself is passed by dereferencing, which relies on the checks above.
    BindAs<CameraStuff::CameraController, CameraStuff::ICameraController>(*_cameraController);
    // The one bound object without a field of its own here: it comes from the camera controller
    // through the cast above.
    BindAs<CameraStuff::DefaultMainCameraProvider, CameraStuff::IMainCameraProvider>(*mainCameraProvider);
    BindAs<Characters::PlayerJoystickInput, Characters::IPlayerInput>(*_playerInput);
    BindAs<MetaStorages::MainMetaStorage, MetaStorages::IMainMetaStorage>(*_mainMetaStorage);
    BindAs<WorldResources::PoolWorldResourceCreator, WorldResources::IWorldResourceCreator>(*_worldResourceCreator);
    BindAs<VFX::GlobalInstancedParticlesPlayer, VFX::IInstancedParticlesPlayer>(*_particlesPlayer);
    BindAs<Characters::DefaultCharactersCreator, Characters::ICharactersCreator>(*_charactersCreator);
    BindAs<UI::WorldPopUpCreator, UI::IWorldPopUpCreator>(*_worldPopUpCreator);
    BindAs<UI::SpeechBubbles::SpeechBubblesCreatorPooled, UI::SpeechBubbles::ISpeechBubbleCreator>(*_bubblesCreator);
    BindAs<Environment::PickUps::PickUpsCreator, Environment::PickUps::IPickUpsCreator>(*_pickUpsCreator);
    BindAs<CameraStuff::NextTargetHighlighter, CameraStuff::ICameraTargetHighlighter>(*_nextTargetHighlighter);
    BindAs<Level::Weather::LevelWeather, Level::Weather::ILevelWeather>(*_levelWeather);
    BindAs<Level::TimelineCutscenes::DefaultTimelineCutscenesPlayer,
           Level::TimelineCutscenes::ITimelineCutscenesPlayer>(*_timelineCutscenesPlayer);
    BindAs<Characters::PlayerProviderDefault, Characters::IPlayerProvider>(*_playerProvider);
    // These last four have no separate interface in this binder, so they are bound under their
    // concrete class.
    BindAsSelf<Progression::LevelProgression>(*_levelProgression);
    BindAsSelf<UI::MainCanvas>(*_mainCanvas);
    BindAsSelf<Environment::PointingArrows::ArrowPathVisualization>(*_arrowPathVisualization);
    BindAsSelf<Environment::PointingArrows::ArrowsToLevelProgression>(*_arrowToLevelProgression);
}

} // namespace Quorvane::Boot
