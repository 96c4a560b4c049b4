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
class PlayerJoystickInput;
}

namespace Quorvane::Core::VFX
{
class GlobalInstancedParticlesPlayer;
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

// The world sandbox's level services: the main camera (the construction sounds ask it what is on screen), the
// resource creator the spend zones and the stack offer are built with, the level progression, and what the stack
// offer needs: the hero's input, the inventory it pays into, the effects player and the main canvas with its claim
// screen.
class WorldSandboxBinder final : public Core::Binders::ServiceBinder<ILevelService>
{
public:
    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void BindServices() override;

private:
    void RequireField(bool present, const char* field) const;

    engine::Ref<CameraStuff::DefaultMainCameraProvider> _mainCameraProvider;
    engine::Ref<WorldResources::PoolWorldResourceCreator> _worldResourceCreator;
    engine::Ref<Progression::LevelProgression> _levelProgression;
    engine::Ref<Characters::PlayerJoystickInput> _playerInput;
    engine::Ref<MetaStorages::MainMetaStorage> _mainMetaStorage;
    engine::Ref<Core::VFX::GlobalInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<UI::MainCanvas> _mainCanvas;
};

} // namespace Quorvane::Boot
