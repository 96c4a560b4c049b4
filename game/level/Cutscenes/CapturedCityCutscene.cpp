#include "game/level/Cutscenes/CapturedCityCutscene.h"

#include "game/combat/CombatStuff/Contracts/ICombatStuffCreator.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Level::Cutscenes
{

void CapturedCityCutscene::Construct(CameraStuff::ICameraController* cameraController,
                                     Environment::Projectiles::ICombatStuffCreator* combatStuffCreator,
                                     UI::SpeechBubbles::ISpeechBubbleCreator* speechBubbleCreator,
                                     Audio::IGlobalAudioPlayer* audioPlayer)
{
    _cameraController.Reset(cameraController);
    _combatStuffCreator.Reset(combatStuffCreator);
    _speechBubbleCreator.Reset(speechBubbleCreator);
    _audioPlayer.Reset(audioPlayer);
}

} // namespace Quorvane::Level::Cutscenes
