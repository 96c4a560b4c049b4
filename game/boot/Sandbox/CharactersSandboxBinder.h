#pragma once

#include "engine/core/Ref.h"
#include "game/core/ServiceLocator/Binders/ServiceBinder.h"
#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::CameraStuff
{
class DefaultMainCameraProvider;
}

namespace Quorvane::Characters
{
class DefaultCharactersCreator;
class Player;
class PlayerJoystickInput;
class PlayerProviderDefault;
} // namespace Quorvane::Characters

namespace Quorvane::Boot
{

// The characters sandbox's level services: the main camera, the player input, the characters creator and the
// player provider, handed the placed hero first. All four fields are required.
class CharactersSandboxBinder final : public Core::Binders::ServiceBinder<ILevelService>
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void BindServices() override;

private:
    void RequireField(bool present, const char* field) const;

    engine::Ref<CameraStuff::DefaultMainCameraProvider> _mainCameraProvider;
    engine::Ref<Characters::PlayerJoystickInput> _playerInput;
    engine::Ref<Characters::DefaultCharactersCreator> _charactersCreator;
    engine::Ref<Characters::PlayerProviderDefault> _playerProvider;
    engine::Ref<Characters::Player> _player;
};

} // namespace Quorvane::Boot
