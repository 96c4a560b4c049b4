/*
 * Stores the player, scene changer, particles player and camera controller handed to Construct.
 */
#include "game/level/Restart/SceneRestartAfterDeath.h"

#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/SceneChanger/Contracts/ISceneChanger.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::Level::Restart
{

void SceneRestartAfterDeath::Construct(Characters::Player& player, Core::ISceneChanger& sceneChanger,
                                       Core::VFX::IInstancedParticlesPlayer* particlesPlayer,
                                       CameraStuff::ICameraController* cameraController)
{
    // The player and scene changer come as references and must exist, while the other two are
    // pointers and may be null, so code using them has to check first.
    _player.Reset(&player);
    _sceneChanger.Reset(&sceneChanger);
    _particlesPlayer.Reset(particlesPlayer);
    _cameraController.Reset(cameraController);
}

} // namespace Quorvane::Level::Restart
