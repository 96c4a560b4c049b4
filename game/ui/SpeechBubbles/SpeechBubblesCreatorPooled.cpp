#include "game/ui/SpeechBubbles/SpeechBubblesCreatorPooled.h"

#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"

namespace Quorvane::UI::SpeechBubbles
{

void SpeechBubblesCreatorPooled::Construct(CameraStuff::IMainCameraProvider& mainCameraProvider,
                                           Audio::IGlobalAudioPlayer& audioPlayer)
{
    _mainCameraProvider = engine::Ref<CameraStuff::IMainCameraProvider>(mainCameraProvider);
    _audioPlayer = engine::Ref<Audio::IGlobalAudioPlayer>(audioPlayer);
}

} // namespace Quorvane::UI::SpeechBubbles
