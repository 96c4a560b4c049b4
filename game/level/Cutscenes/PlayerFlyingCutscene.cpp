#include "game/level/Cutscenes/PlayerFlyingCutscene.h"

#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"

namespace Quorvane::Level::Cutscenes
{

void PlayerFlyingCutscene::Construct(CameraStuff::ICameraController* cameraController,
                                     Audio::IGlobalAudioPlayer* audioPlayer)
{
    _cameraController.Reset(cameraController);
    _audioPlayer.Reset(audioPlayer);
}

void PlayerFlyingCutscene::StartPlayerFlying(Characters::Player& player)
{
    _flyingPlayer.Reset(&player);
}

Characters::Player* PlayerFlyingCutscene::FlyingPlayer() const
{
    return _flyingPlayer.Get();
}

} // namespace Quorvane::Level::Cutscenes
