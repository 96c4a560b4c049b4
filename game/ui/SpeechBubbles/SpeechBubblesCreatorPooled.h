#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class IMainCameraProvider;
}

namespace Quorvane::UI::SpeechBubbles
{

// The pool of speech bubbles. So far it keeps the camera and audio the bubbles will use and shows none.
class SpeechBubblesCreatorPooled final : public engine::Component, public ISpeechBubbleCreator
{
public:
    void Construct(CameraStuff::IMainCameraProvider& mainCameraProvider, Audio::IGlobalAudioPlayer& audioPlayer);
    void Initialize() {}

    int ShownBubblesCount() const override { return 0; }
    // Bubbles have no visuals yet: a dialog asked for shows nothing.
    void CreateSpeechBubble(const Dialogs::DialogData&, IDialogPlayerProvider&) override {}

private:
    engine::Ref<CameraStuff::IMainCameraProvider> _mainCameraProvider;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
};

} // namespace Quorvane::UI::SpeechBubbles
