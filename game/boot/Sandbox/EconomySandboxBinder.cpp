/*
 * Registers the economy sandbox's level services from components wired in the scene. BindServices
 * first checks all the references and the canvas's floating windows, then gives the hero to the
 * player provider, and only then binds. Seven services go in under an interface, while the level
 * progression and the main canvas go in under their own types. The checks, the handover and the
 * bindings depend on that order, because the later steps dereference what the earlier ones have
 * checked.
 */
#include "game/boot/Sandbox/EconomySandboxBinder.h"

#include "engine/core/ConfigurationError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/DefaultCharactersCreator.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Player/PlayerJoystickInput.h"
#include "game/characters/Player/PlayerProviderDefault.h"
#include "game/core/Camera/DefaultMainCameraProvider.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/economy/MetaStorages/MainMetaStorage.h"
#include "game/economy/PickUps/PickUpsCreator.h"
#include "game/economy/WorldResources/PoolWorldResourceCreator.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"

#include <string>

namespace Quorvane::Boot
{

void EconomySandboxBinder::Reflect(engine::FieldVisitor& visitor)
{
    ServiceBinder::Reflect(visitor);
    visitor("_mainCameraProvider", _mainCameraProvider);
    visitor("_playerInput", _playerInput);
    visitor("_mainMetaStorage", _mainMetaStorage);
    visitor("_worldResourceCreator", _worldResourceCreator);
    visitor("_charactersCreator", _charactersCreator);
    visitor("_playerProvider", _playerProvider);
    visitor("_player", _player);
    visitor("_pickUpsCreator", _pickUpsCreator);
    visitor("_levelProgression", _levelProgression);
    visitor("_mainCanvas", _mainCanvas);
}

// Callers pass the field's name, or a phrase such as "_floatingWindows on its _mainCanvas" when
// the gap lies one object further in.
void EconomySandboxBinder::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "EconomySandboxBinder", std::string("has no ") + field);
}

void EconomySandboxBinder::BindServices()
{
    RequireField(static_cast<bool>(_mainCameraProvider), "_mainCameraProvider");
    RequireField(static_cast<bool>(_playerInput), "_playerInput");
    RequireField(static_cast<bool>(_mainMetaStorage), "_mainMetaStorage");
    RequireField(static_cast<bool>(_worldResourceCreator), "_worldResourceCreator");
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");
    RequireField(static_cast<bool>(_playerProvider), "_playerProvider");
    // The hero is not bound as a service himself: he is needed here because the provider is given
    // him, and the game reaches him through it.
    RequireField(static_cast<bool>(_player), "_player");
    RequireField(static_cast<bool>(_pickUpsCreator), "_pickUpsCreator");
    RequireField(static_cast<bool>(_levelProgression), "_levelProgression");
    RequireField(static_cast<bool>(_mainCanvas), "_mainCanvas");
    // Must follow the check of _mainCanvas, which it dereferences. The windows get no binding of
    // their own and are reached through the canvas, so a canvas without them is refused here, at
    // binding time.
    RequireField(_mainCanvas->FloatingWindows() != nullptr, "_floatingWindows on its _mainCanvas");

    // In a gameplay scene's order.
    _playerProvider->SetPlayer(_player.Get());
    BindAs<CameraStuff::DefaultMainCameraProvider, CameraStuff::IMainCameraProvider>(*_mainCameraProvider);
    BindAs<Characters::PlayerJoystickInput, Characters::IPlayerInput>(*_playerInput);
    BindAs<MetaStorages::MainMetaStorage, MetaStorages::IMainMetaStorage>(*_mainMetaStorage);
    BindAs<WorldResources::PoolWorldResourceCreator, WorldResources::IWorldResourceCreator>(*_worldResourceCreator);
    BindAs<Characters::DefaultCharactersCreator, Characters::ICharactersCreator>(*_charactersCreator);
    BindAs<Environment::PickUps::PickUpsCreator, Environment::PickUps::IPickUpsCreator>(*_pickUpsCreator);
    // The provider already holds the hero by now, so a lookup made straight after this binding
    // gets an answer.
    BindAs<Characters::PlayerProviderDefault, Characters::IPlayerProvider>(*_playerProvider);
    // Bound under its own type, so callers ask for LevelProgression itself and not for an
    // interface.
    BindAsSelf<Progression::LevelProgression>(*_levelProgression);
    BindAsSelf<UI::MainCanvas>(*_mainCanvas);
}

} // namespace Quorvane::Boot
