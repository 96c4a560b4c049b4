#include "game/level/Cutscenes/DragonHitBridgeCutscene.h"

#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"

namespace Quorvane::Level::Cutscenes
{

void DragonHitBridgeCutscene::Construct(CameraStuff::ICameraController* cameraController,
                                        VFX::IInstancedParticlesPlayer* particlesPlayer,
                                        Audio::IAmbientSFXPlayer* ambientSFXPlayer,
                                        Audio::IGlobalAudioPlayer* audioPlayer)
{
    _cameraController.Reset(cameraController);
    _particlesPlayer.Reset(particlesPlayer);
    _ambientSFXPlayer.Reset(ambientSFXPlayer);
    _audioPlayer.Reset(audioPlayer);
}

} // namespace Quorvane::Level::Cutscenes
