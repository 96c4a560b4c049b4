#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/Events/NonAllocEvent.h"
#include "game/core/Pools/Contracts/IInitializable.h"
#include "game/core/Pools/Contracts/IReleaseable.h"
#include "game/core/Pools/Contracts/IResetable.h"
#include "game/ui/SpeechBubbles/Contracts/CopyRectSize.h"
#include "game/ui/SpeechBubbles/Contracts/SmoothTextUpdater.h"

#include <memory>
#include <vector>

namespace engine
{
class Image;
class Text;
class Transform;
} // namespace engine

namespace Quorvane::Audio
{
class IGlobalAudioPlayer;
}

namespace Quorvane::CameraStuff
{
class IMainCameraProvider;
}

namespace Quorvane::Core::Sounds
{
class SoundData;
}

namespace Quorvane::Dialogs
{
class DialogData;
class DialogVisualsData;
} // namespace Quorvane::Dialogs

namespace Quorvane::Displayer
{
class BaseDisplayer;
}

namespace Quorvane::Environment::SimpleMovement
{
class SimpleSmoothMovement;
}

namespace Quorvane::Helpers
{
class SimpleTimer;
}

namespace Quorvane::UI::SpeechBubbles
{

// One pooled bubble over a speaker, facing the camera. It types a dialog's lines one after the other, tinted for
// the speaker and voiced with his sound while he is on screen, its background sized to the text; after a line it
// waits the dialog's WaitTimeBeforeHide, then types the next line or starts hiding (StartHiding), and once hidden
// it goes back to its pool (Released). A dialog shown while it hides brings it back up. A speaker gone meanwhile
// leaves the bubble where it was, to finish and go back.
class SpeechBubble final : public engine::Component,
                           public Pool::IInitializable,
                           public Pool::IResetable,
                           public Pool::IReleaseable<SpeechBubble>
{
public:
    enum class BubbleState
    {
        Hided = 0,
        ShowingText = 1,
        WaitingBeforeHide = 2,
        Hiding = 3,
    };

    using BubbleEvent = Helpers::NonAllocEvent<SpeechBubble&>;

    SpeechBubble();
    ~SpeechBubble() override;

    // Given by the creator before Initialize.
    void Construct(const Dialogs::DialogVisualsData& visualsData, CameraStuff::IMainCameraProvider& mainCameraProvider,
                   Audio::IGlobalAudioPlayer& audioPlayer);
    // Once: checks the template's wiring (throws after a log naming what is missing) and hides the bubble.
    void Initialize() override;
    // Forgets the speaker; the bubble stands hidden.
    void ResetData() override;
    // Raises Released, which gives the bubble back to its pool.
    void Release() override;
    Pool::ReleasedEvent<SpeechBubble>& Released() override { return _released; }

    // Shows the dialog from its first line, replacing whatever the bubble showed.
    void ShowText(const Dialogs::DialogData& dialog);
    // Follows the anchor from now on, placed at once: anchor + the bubble's offset + `additionalOffset` [Units: wu],
    // its scale the bubble's own times `scale`.
    void SetMovementTarget(engine::Transform& anchor, const engine::Vector3& additionalOffset, float scale);
    void RemoveMoveTarget();

    const Dialogs::DialogData* CurrentDialog() const { return _currentDialog.Get(); }
    // The anchor followed now; null once it is gone or removed.
    engine::Transform* MovementTarget() const { return _moveWithTarget.Get(); }
    BubbleState CurrentState() const { return _currentState; }
    // The index of the line shown, and once it is shown whole, of the next one.
    int CurrentDialogSpeech() const { return _currentDialogSpeech; }
    // Raised when the last line's wait is over, before the bubble's hide starts: the speaker may show its next
    // dialog in it.
    BubbleEvent StartHiding;

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void AfterAnimationUpdate() override;
    void OnDestroy() override;

private:
    void ShowLine(int index);
    void OnTextUpdated(const std::string& text);
    void OnAllMessageShowed(const std::string& message);
    void OnWaitFinished();
    void OnHideCompleted();
    void AimAtTarget();

    engine::Ref<engine::Text> _textLabel;
    engine::Ref<Displayer::BaseDisplayer> _displayer;
    std::vector<engine::Ref<engine::Image>> _backgroundImages;
    CopyRectSize _autoSize;
    SmoothTextUpdater _textUpdater;
    // [Units: wu] from the anchor.
    engine::Vector3 _offset{0.0f, -1.0f, 0.0f};
    std::unique_ptr<Environment::SimpleMovement::SimpleSmoothMovement> _movement;
    std::unique_ptr<Helpers::SimpleTimer> _waitBeforeHideTimer;
    engine::Vector3 _defaultScale{1.0f};
    BubbleState _currentState = BubbleState::Hided;
    engine::Ref<const Dialogs::DialogData> _currentDialog;
    int _currentDialogSpeech = 0;
    bool _hasMovementTarget = false;
    engine::Ref<engine::Transform> _moveWithTarget;
    engine::Vector3 _additionalOffset{0.0f};
    engine::Ref<Core::Sounds::SoundData> _soundToPlay;
    engine::Ref<const Dialogs::DialogVisualsData> _visualsData;
    engine::Ref<CameraStuff::IMainCameraProvider> _mainCameraProvider;
    engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    Pool::ReleasedEvent<SpeechBubble> _released;
    bool _initialized = false;
};

} // namespace Quorvane::UI::SpeechBubbles
