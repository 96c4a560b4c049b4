/*
 * Gives each speaker a pooled bubble, or passes the dialog on to a speaker who is already busy.
 * Initialize builds the pool, whose set-up callback wires every bubble to the camera, audio and
 * visuals and listens for its release. The shown count rises when a bubble is handed out and falls
 * when that bubble raises Released.
 */
#include "game/ui/SpeechBubbles/SpeechBubblesCreatorPooled.h"

#include "engine/serialize/FieldType.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Dialogs/DialogVisualsData.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"

namespace Quorvane::UI::SpeechBubbles
{

void SpeechBubblesCreatorPooled::Construct(CameraStuff::IMainCameraProvider& mainCameraProvider,
                                           Audio::IGlobalAudioPlayer& audioPlayer)
{
    _mainCameraProvider = engine::Ref<CameraStuff::IMainCameraProvider>(mainCameraProvider);
    _audioPlayer = engine::Ref<Audio::IGlobalAudioPlayer>(audioPlayer);
}

void SpeechBubblesCreatorPooled::Initialize()
{
    if (!_bubbleTemplate)
        Helpers::ThrowMisconfigured(*this, "SpeechBubblesCreatorPooled", "has no _bubbleTemplate");
    if (!_dialogVisualsData)
        Helpers::ThrowMisconfigured(*this, "SpeechBubblesCreatorPooled", "has no _dialogVisualsData");
    _speechBubblesPool = Pool::ComponentStackPool<SpeechBubble>::CreateInitializableFast(
        _bubbleTemplate.Get(), 0, &GetTransform(), true, [this](SpeechBubble& bubble) { ConstructBubble(bubble); });
}

void SpeechBubblesCreatorPooled::ConstructBubble(SpeechBubble& bubble)
{
    // Both references are dereferenced just below, so Construct has to come before the first
    // bubble is set up.
    if (!_mainCameraProvider || !_audioPlayer)
        Helpers::ThrowMisconfigured(*this, "SpeechBubblesCreatorPooled", "is asked for a bubble before Construct");
    bubble.Construct(*_dialogVisualsData, *_mainCameraProvider, *_audioPlayer);
    bubble.Released().Subscribe(this, &SpeechBubblesCreatorPooled::OnBubbleReleased);
}

SpeechBubble* SpeechBubblesCreatorPooled::CreateSpeechBubble(const Dialogs::DialogData& dialog, DialogPlayer& speaker)
{
    // A speaker only marked busy has no bubble, so this path can return null even though the
    // dialog was passed to him.
    if (speaker.HasSpeechBubble())
    {
        speaker.AddNextDialog(dialog);
        return speaker.SpeechBubble();
    }
    engine::Transform* anchor = speaker.Transform();
    // The pool is null until Initialize has run; a request before that shows nothing.
    if (!anchor || !_speechBubblesPool)
        return nullptr;
    SpeechBubble& bubble = _speechBubblesPool->GetItem();
    ++_shownBubblesCount;
    // The target goes first because ShowText types the first character at once, and its sound is
    // placed at the anchor. In the other order it would play at the bubble's old position.
    bubble.SetMovementTarget(*anchor, speaker.AdditionalOffset(), speaker.Scale());
    bubble.ShowText(dialog);
    speaker.SetSpeech(bubble);
    return &bubble;
}

SpeechBubble* SpeechBubblesCreatorPooled::CreateSpeechBubble(const Dialogs::DialogData& dialog,
                                                             IDialogPlayerProvider& speaker)
{
    DialogPlayer* dialogPlayer = speaker.GetDialogPlayer();
    return dialogPlayer ? CreateSpeechBubble(dialog, *dialogPlayer) : nullptr;
}

void SpeechBubblesCreatorPooled::OnBubbleReleased(SpeechBubble&)
{
    // Pairs with the increment in CreateSpeechBubble; a dialog queued in a bubble already up
    // changes neither side.
    --_shownBubblesCount;
}

void SpeechBubblesCreatorPooled::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_dialogVisualsData", _dialogVisualsData);
    visitor("_bubbleTemplate", _bubbleTemplate);
}

} // namespace Quorvane::UI::SpeechBubbles
