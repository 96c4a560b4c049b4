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

namespace Quorvane::Environment::PickUps
{
class PickUpsCreator;
}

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
}

namespace Quorvane::WorldResources
{
class PoolWorldResourceCreator;
}

namespace Quorvane::Boot
{

// The economy sandbox's level services, the economy's and the hero's share of a gameplay scene's: the main camera,
// the player input, the inventory, the resource creator, the characters creator, the pick-ups creator, the player
// provider (which answers with the hero from the first ask on), the level progression and the main canvas, whose
// floating windows show the bench's order, each under the interface the rest of the game asks for.
class EconomySandboxBinder final : public Core::Binders::ServiceBinder<ILevelService>
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void BindServices() override;

private:
    void RequireField(bool present, const char* field) const;

    engine::Ref<CameraStuff::DefaultMainCameraProvider> _mainCameraProvider;
    engine::Ref<Characters::PlayerJoystickInput> _playerInput;
    engine::Ref<MetaStorages::MainMetaStorage> _mainMetaStorage;
    engine::Ref<WorldResources::PoolWorldResourceCreator> _worldResourceCreator;
    engine::Ref<Characters::DefaultCharactersCreator> _charactersCreator;
    engine::Ref<Characters::PlayerProviderDefault> _playerProvider;
    engine::Ref<Characters::Player> _player;
    engine::Ref<Environment::PickUps::PickUpsCreator> _pickUpsCreator;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<UI::MainCanvas> _mainCanvas;
};

} // namespace Quorvane::Boot
