#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Pools/ComponentStackPool.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "game/ui/SpeechBubbles/Contracts/SpeechBubble.h"

#include <memory>

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class IMainCameraProvider;
}

namespace Quorvane::Dialogs
{
class DialogVisualsData;
}

namespace Quorvane::UI::SpeechBubbles
{

// The scene's speech bubbles: a pool of copies of the bubble template, under this object, each shown over one
// speaker at a time and coloured and voiced by the visuals data.
class SpeechBubblesCreatorPooled final : public engine::Component, public ISpeechBubbleCreator
{
public:
    void Construct(CameraStuff::IMainCameraProvider& mainCameraProvider, Audio::IGlobalAudioPlayer& audioPlayer);
    // Throws after a log when the template or the visuals data is missing. Makes no bubble in advance.
    void Initialize();

    int ShownBubblesCount() const override { return _shownBubblesCount; }
    SpeechBubble* CreateSpeechBubble(const Dialogs::DialogData& dialog, DialogPlayer& speaker) override;
    SpeechBubble* CreateSpeechBubble(const Dialogs::DialogData& dialog, IDialogPlayerProvider& speaker) override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    void ConstructBubble(SpeechBubble& bubble);
    void OnBubbleReleased(SpeechBubble& bubble);

    engine::Ref<Dialogs::DialogVisualsData> _dialogVisualsData;
    engine::Ref<SpeechBubble> _bubbleTemplate;
    std::unique_ptr<Pool::ComponentStackPool<SpeechBubble>> _speechBubblesPool;
    engine::Ref<CameraStuff::IMainCameraProvider> _mainCameraProvider;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    int _shownBubblesCount = 0;
};

} // namespace Quorvane::UI::SpeechBubbles
