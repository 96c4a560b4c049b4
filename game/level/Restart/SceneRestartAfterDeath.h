#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Quorvane::CameraStuff
{
class ICameraController;
}

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Core
{
class ISceneChanger;
namespace VFX
{
class IInstancedParticlesPlayer;
}
} // namespace Quorvane::Core

namespace Quorvane::Level::Restart
{

// Offers a revive when the hero dies, else restarts the scene. It stands so far as the scene steps use it: it
// keeps what it is handed and whether it has started; the revive screen and the restart come with the level flow.
class SceneRestartAfterDeath final : public engine::Component
{
public:
    void Construct(Characters::Player& player, Core::ISceneChanger& sceneChanger,
                   Core::VFX::IInstancedParticlesPlayer* particlesPlayer,
                   CameraStuff::ICameraController* cameraController);
    void Initialize() { _initialized = true; }

    bool IsInitialized() const { return _initialized; }

private:
    engine::Ref<Characters::Player> _player;
    engine::Ref<Core::ISceneChanger> _sceneChanger;
    engine::Ref<Core::VFX::IInstancedParticlesPlayer> _particlesPlayer;
    engine::Ref<CameraStuff::ICameraController> _cameraController;
    bool _initialized = false;
};

} // namespace Quorvane::Level::Restart
