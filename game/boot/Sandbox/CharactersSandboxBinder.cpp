/*
 * BindServices gives the player provider its hero and then registers the camera provider, the
 * input, the characters creator and the player provider as level services. Five references are
 * checked but four objects are bound: the hero is not bound here and is passed on through the
 * provider.
 */
#include "game/boot/Sandbox/CharactersSandboxBinder.h"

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

#include <string>

namespace Quorvane::Boot
{

void CharactersSandboxBinder::Reflect(engine::FieldVisitor& visitor)
{
    ServiceBinder::Reflect(visitor);
    visitor("_mainCameraProvider", _mainCameraProvider);
    visitor("_playerInput", _playerInput);
    visitor("_charactersCreator", _charactersCreator);
    visitor("_playerProvider", _playerProvider);
    visitor("_player", _player);
}

// The text passed in follows "has no ", as in "has no _playerProvider". Execution must not
// continue past a failed check, because BindServices dereferences the bound objects directly.
void CharactersSandboxBinder::RequireField(bool present, const char* field) const
{
    if (!present)
        Helpers::ThrowMisconfigured(*this, "CharactersSandboxBinder", std::string("has no ") + field);
}

void CharactersSandboxBinder::BindServices()
{
    RequireField(static_cast<bool>(_mainCameraProvider), "_mainCameraProvider");
    RequireField(static_cast<bool>(_playerInput), "_playerInput");
    RequireField(static_cast<bool>(_charactersCreator), "_charactersCreator");
    RequireField(static_cast<bool>(_playerProvider), "_playerProvider");
    // SetPlayer takes a pointer, so an empty reference would reach the provider as null; this
    // check rules that out before the provider is bound.
    RequireField(static_cast<bool>(_player), "_player");

    // The provider answers with the hero from the first ask on.
    _playerProvider->SetPlayer(_player.Get());
    BindAs<CameraStuff::DefaultMainCameraProvider, CameraStuff::IMainCameraProvider>(*_mainCameraProvider);
    BindAs<Characters::PlayerJoystickInput, Characters::IPlayerInput>(*_playerInput);
    BindAs<Characters::DefaultCharactersCreator, Characters::ICharactersCreator>(*_charactersCreator);
    BindAs<Characters::PlayerProviderDefault, Characters::IPlayerProvider>(*_playerProvider);
}

} // namespace Quorvane::Boot
