/*
 * Declares a binder that holds references to a scene's level objects and offers them as level
 * services through its ServiceBinder<ILevelService> base. Reflect and BindServices work on the
 * same set of references, so the references must be filled in before BindServices runs.
 * RequireField is the shared check that stops a bind on an empty one.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

#include <string_view>

namespace Quorvane::CameraStuff
{
// Forward declarations are enough for the Ref members below; the .cpp includes the full headers,
// which it needs for the member calls, the cast and the binds.
class CameraController;
class NextTargetHighlighter;
} // namespace Quorvane::CameraStuff

namespace Quorvane::Characters
{
class DefaultCharactersCreator;
class PlayerJoystickInput;
class PlayerProviderDefault;
} // namespace Quorvane::Characters

namespace Quorvane::VFX
{
class GlobalInstancedParticlesPlayer;
}

namespace Quorvane::Environment::PickUps
{
class PickUpsCreator;
}

namespace Quorvane::Environment::PointingArrows
{
class ArrowPathVisualization;
class ArrowsToLevelProgression;
} // namespace Quorvane::Environment::PointingArrows

namespace Quorvane::Level::TimelineCutscenes
{
class DefaultTimelineCutscenesPlayer;
}

namespace Quorvane::Level
{
namespace Weather
{
class LevelWeather;
}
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
class MainCanvas;
class WorldPopUpCreator;
namespace SpeechBubbles
{
class SpeechBubblesCreatorPooled;
}
} // namespace Quorvane::UI

namespace Quorvane::WorldResources
{
class PoolWorldResourceCreator;
}

namespace Quorvane::Boot
{

class DefaultSceneBootstrap;

// The level binder of every gameplay scene: hands the hero to the player provider, then registers the scene's
// services by the interfaces the rest of the game asks for. Every reference is checked before anything is bound.
class DefaultSceneLevelBinder final : public Core::Binders::ServiceBinder<ILevelService>
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    // Expects the references to be set already, and reports the first empty one in the order of
    // its checks.
    void BindServices() override;

private:
    void RequireField(bool present, std::string_view field) const;

    // The only reference that is not bound itself; it is here to supply the hero.
    engine::Ref<DefaultSceneBootstrap> _defaultBootstrap;
    // Supplies two services: the controller, and the main camera provider it exposes, which must
    // be a DefaultMainCameraProvider.
    engine::Ref<CameraStuff::CameraController> _cameraController;
    engine::Ref<Characters::PlayerJoystickInput> _playerInput;
    engine::Ref<MetaStorages::MainMetaStorage> _mainMetaStorage;
    engine::Ref<WorldResources::PoolWorldResourceCreator> _worldResourceCreator;
    engine::Ref<VFX::GlobalInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<Characters::DefaultCharactersCreator> _charactersCreator;
    engine::Ref<UI::WorldPopUpCreator> _worldPopUpCreator;
    engine::Ref<UI::SpeechBubbles::SpeechBubblesCreatorPooled> _bubblesCreator;
    engine::Ref<Environment::PickUps::PickUpsCreator> _pickUpsCreator;
    engine::Ref<Level::TimelineCutscenes::DefaultTimelineCutscenesPlayer> _timelineCutscenesPlayer;
    engine::Ref<CameraStuff::NextTargetHighlighter> _nextTargetHighlighter;
    engine::Ref<Level::Weather::LevelWeather> _levelWeather;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<UI::MainCanvas> _mainCanvas;
    // Receives the bootstrap's hero before it is bound, so the two references have to be set
    // together.
    engine::Ref<Characters::PlayerProviderDefault> _playerProvider;
    engine::Ref<Environment::PointingArrows::ArrowPathVisualization> _arrowPathVisualization;
    // Spelled with a singular "arrow", unlike the bootstrap's _arrowsToLevelProgression; Reflect
    // and the error text use this spelling.
    engine::Ref<Environment::PointingArrows::ArrowsToLevelProgression> _arrowToLevelProgression;
};

} // namespace Quorvane::Boot
