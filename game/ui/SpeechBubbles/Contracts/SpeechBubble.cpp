/*
 * Takes a bubble through its states: ShowText starts a line, the text updater's end of line starts
 * the wait, and the timer's end starts the next line or the hide, after which the bubble is
 * released. AfterAnimationUpdate supplies the time, ticking the typing or the wait according to
 * the state, and then moves the bubble after its speaker. Construct and Initialize have to come
 * before the first dialog, because the handlers use the timer, label and displayer set up there.
 */
#include "game/ui/SpeechBubbles/Contracts/SpeechBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Animations/GenericMovement/SimpleSmoothMovement.h"
#include "game/core/Audio/Contracts/IGlobalAudioPlayer.h"
#include "game/core/Audio/Sounds/SoundData.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/Displayers/BaseDisplayer.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Timers/SimpleTimer.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Dialogs/DialogVisualsData.h"

#include <string>

namespace Quorvane::UI::SpeechBubbles
{

namespace
{
// The longest line the label holds without growing its text; longer ones grow it once.
constexpr std::size_t TextCapacity = 128;
} // namespace

// The movement exists from construction on because Reflect dereferences it without a check.
SpeechBubble::SpeechBubble() : _movement(std::make_unique<Environment::SimpleMovement::SimpleSmoothMovement>()) {}

// Defined here, where the movement and timer types are complete, as the unique_ptr members need to
// delete them.
SpeechBubble::~SpeechBubble() = default;

void SpeechBubble::Construct(const Dialogs::DialogVisualsData& visualsData,
                             CameraStuff::IMainCameraProvider& mainCameraProvider,
                             Audio::IGlobalAudioPlayer& audioPlayer)
{
    _visualsData = engine::Ref<const Dialogs::DialogVisualsData>(&visualsData);
    _mainCameraProvider = engine::Ref<CameraStuff::IMainCameraProvider>(mainCameraProvider);
    _audioPlayer = engine::Ref<Audio::IGlobalAudioPlayer>(audioPlayer);
}

void SpeechBubble::Initialize()
{
    // A second pass would subscribe the handlers again, and one finished line would then advance
    // the line index twice.
    if (_initialized)
        return;
    if (!_textLabel)
        Helpers::ThrowMisconfigured(*this, "SpeechBubble", "has no _textLabel");
    if (!_displayer)
        Helpers::ThrowMisconfigured(*this, "SpeechBubble", "has no _displayer");
    _initialized = true;
    _waitBeforeHideTimer = std::make_unique<Helpers::SimpleTimer>(0.0f);
    _waitBeforeHideTimer->Finished.Subscribe([this](Helpers::SimpleTimer&) { OnWaitFinished(); });
    // Taken before any speaker's scale is applied. SetMovementTarget multiplies this value, so
    // scales don't pile up as the bubble passes from speaker to speaker.
    _defaultScale = GetTransform().LocalScale();
    _movement->Initialize(GetTransform());
    // Lines are copied into the label's own text, which keeps its room from line to line.
    _textLabel->SetText(std::string(TextCapacity, ' '));
    _textLabel->SetText(std::string_view{});
    _textUpdater.TextUpdated.Subscribe(this, &SpeechBubble::OnTextUpdated);
    _textUpdater.AllMessageShowed.Subscribe(this, &SpeechBubble::OnAllMessageShowed);
    _autoSize.Initialize();
    _displayer->Initialize();
    _displayer->HideCompleted.Subscribe(this, &SpeechBubble::OnHideCompleted);
    _displayer->HideImmediate();
    _currentState = BubbleState::Hided;
}

void SpeechBubble::ResetData()
{
    // The text updater may still hold a half-typed line, but it gets no time in the Hided state
    // and the next ShowText restarts it.
    RemoveMoveTarget();
    _currentDialog.Reset();
    _currentState = BubbleState::Hided;
}

void SpeechBubble::Release()
{
    _released.Raise(*this);
}

void SpeechBubble::ShowText(const Dialogs::DialogData& dialog)
{
    _currentDialog = engine::Ref<const Dialogs::DialogData>(&dialog);
    // Checked before ShowLine changes the state. A bubble that is typing or waiting is up already
    // and only changes its text.
    if (_currentState == BubbleState::Hided || _currentState == BubbleState::Hiding)
        _displayer->Show();
    if (const Dialogs::DialogVisualsData* visuals = _visualsData.Get())
    {
        const engine::Color color = visuals->GetColorForSpeaker(dialog.Speaker());
        for (const engine::Ref<engine::Image>& image : _backgroundImages)
            if (engine::Image* background = image.Get())
                background->SetColor(color);
        _soundToPlay.Reset(visuals->GetSoundForSpeaker(dialog.Speaker()));
    }
    ShowLine(0);
}

void SpeechBubble::ShowLine(int index)
{
    // State and index are set before the updater starts, because an empty line finishes inside
    // that call: OnAllMessageShowed then moves on to WaitingBeforeHide and raises the index, and
    // setting them afterwards would undo both.
    _currentState = BubbleState::ShowingText;
    _currentDialogSpeech = index;
    const Dialogs::DialogData* dialog = _currentDialog.Get();
    const bool hasLine = dialog && index < static_cast<int>(dialog->Messages().size());
    // An empty line, or a dialog without lines, ends at once; the bubble still waits its time before hiding.
    _textUpdater.ShowText(hasLine ? std::string_view(dialog->Messages()[static_cast<std::size_t>(index)])
                                  : std::string_view{});
}

void SpeechBubble::OnTextUpdated(const std::string& text)
{
    _textLabel->SetText(text);
    // The empty text that clears the label makes no sound; otherwise the sound is tried once for
    // each character typed.
    if (text.empty())
        return;
    Audio::IGlobalAudioPlayer* audio = _audioPlayer.Get();
    if (!audio || !_soundToPlay)
        return;
    const engine::Transform* anchor = _moveWithTarget.Get();
    audio->TryPlaySoundIfVisible(_soundToPlay.Get(), anchor ? anchor->Position() : GetTransform().Position());
}

void SpeechBubble::OnAllMessageShowed(const std::string&)
{
    _currentState = BubbleState::WaitingBeforeHide;
    ++_currentDialogSpeech;
    const Dialogs::DialogData* dialog = _currentDialog.Get();
    _waitBeforeHideTimer->SetTimeLeft(dialog ? dialog->WaitTimeBeforeHide() : 0.0f);
}

void SpeechBubble::OnWaitFinished()
{
    const Dialogs::DialogData* dialog = _currentDialog.Get();
    if (dialog && _currentDialogSpeech < static_cast<int>(dialog->Messages().size()))
    {
        ShowLine(_currentDialogSpeech);
        return;
    }
    _currentState = BubbleState::Hiding;
    // The speaker hears first: a dialog it shows now keeps the bubble up, where a displayer that hides at once
    // would already have handed the bubble back to the pool.
    StartHiding.Invoke(*this);
    // A StartHiding listener may have called ShowText, which leaves the Hiding state; hiding now
    // would take the new dialog down.
    if (_currentState == BubbleState::Hiding)
        _displayer->Hide();
}

void SpeechBubble::OnHideCompleted()
{
    // Only the end of a dialog's hide gives the bubble back (not the hide at set-up, nor a hide that a new dialog
    // replaced).
    if (_currentState != BubbleState::Hiding)
        return;
    // Settled before Release, so that listeners of Released find the bubble in its hidden state.
    _currentState = BubbleState::Hided;
    Release();
}

void SpeechBubble::SetMovementTarget(engine::Transform& anchor, const engine::Vector3& additionalOffset, float scale)
{
    // The anchor and offset have to be stored before AimAtTarget reads them. The teleport then
    // skips the smoothing, so a reused bubble doesn't glide over from its last speaker.
    _moveWithTarget.Reset(&anchor);
    _additionalOffset = additionalOffset;
    _hasMovementTarget = true;
    AimAtTarget();
    _movement->TeleportToTargetPositionAndRotation();
    GetTransform().SetLocalScale(_defaultScale * scale);
}

void SpeechBubble::RemoveMoveTarget()
{
    _moveWithTarget.Reset();
    _hasMovementTarget = false;
}

void SpeechBubble::AimAtTarget()
{
    engine::Transform* anchor = _moveWithTarget.Get();
    if (!anchor)
        return;
    const CameraStuff::IMainCameraProvider* camera = _mainCameraProvider.Get();
    // Taking the camera's rotation keeps the text facing the viewer; without a camera the bubble
    // keeps its own.
    const engine::Quaternion rotation = camera ? camera->Rotation() : GetTransform().Rotation();
    // With an anchor at (2, 3, 0), the default offset (0, -1, 0) and an additional (0, 2.5, 0),
    // the goal is (2, 4.5, 0).
    _movement->MoveTo(anchor->Position() + _offset + _additionalOffset, rotation);
}

void SpeechBubble::AfterAnimationUpdate()
{
    const float deltaTime = engine::Time::DeltaTime();
    // One branch runs per frame, so a line that ends typing here starts its wait on the next
    // frame.
    if (_currentState == BubbleState::WaitingBeforeHide)
        _waitBeforeHideTimer->Update(deltaTime);
    else if (_currentState == BubbleState::ShowingText)
        _textUpdater.Update(deltaTime);
    // Comes after the typing step, so the size is worked out with this frame's text in the label.
    _autoSize.UpdateSize(deltaTime);
    if (!_hasMovementTarget)
        return;
    // A speaker destroyed meanwhile leaves the bubble where it was.
    if (!_moveWithTarget)
    {
        // Clears the flag too, so the lost anchor is dealt with once and later frames return
        // early.
        RemoveMoveTarget();
        return;
    }
    AimAtTarget();
    _movement->UpdateMovement(deltaTime);
}

void SpeechBubble::OnDestroy()
{
    // The displayer is a separate object and could otherwise still call into the destroyed bubble;
    // the updater and the timer are owned and go with it.
    if (Displayer::BaseDisplayer* displayer = _displayer.Get())
        displayer->HideCompleted.Unsubscribe(this, &SpeechBubble::OnHideCompleted);
    StartHiding.ClearAllActions();
}

void SpeechBubble::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_textLabel", _textLabel);
    visitor("_displayer", _displayer);
    visitor("_backgroundImages", _backgroundImages);
    visitor("_autoSize", _autoSize);
    visitor("_textUpdater", _textUpdater);
    visitor("_offset", _offset);
    visitor("_movement", *_movement);
}

} // namespace Quorvane::UI::SpeechBubbles
