#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/core/Events/Action.h"

#include <vector>

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::UI::SpeechBubbles
{

class SpeechBubble;

// A speaker as the speech bubbles see it: the node its bubble follows, an offset from it and a scale, the one
// bubble it shows at a time and the dialogs waiting for that bubble, shown in arrival order in the same bubble.
class DialogPlayer
{
public:
    DialogPlayer(engine::Transform& transform, const engine::Vector3& additionalOffset, float scale);
    ~DialogPlayer();
    DialogPlayer(const DialogPlayer&) = delete;
    DialogPlayer& operator=(const DialogPlayer&) = delete;

    engine::Transform* Transform() const { return _transform.Get(); }
    // [Units: wu] added to the bubble's own offset.
    const engine::Vector3& AdditionalOffset() const { return _additionalOffset; }
    // Multiplies the bubble's own scale.
    float Scale() const { return _scale; }
    // True while a bubble is over the speaker: from SetSpeech until that bubble starts hiding with nothing queued,
    // or until the anchor goes (the speaker lets go of his bubble then, and of what waited for it).
    bool HasSpeechBubble() const { return _hasSpeechBubble && _transform; }
    // Marks the speaker busy or free without a bubble, for creators that show none (test doubles).
    void SetHasSpeechBubble(bool value) { _hasSpeechBubble = value; }
    // The bubble shown now; null when none, when the speaker was only marked busy, or once the anchor is gone.
    UI::SpeechBubbles::SpeechBubble* SpeechBubble() const { return _transform ? _speechBubble.Get() : nullptr; }

    // Takes the bubble and follows it until it starts hiding.
    void SetSpeech(UI::SpeechBubbles::SpeechBubble& bubble);
    // Queues the dialog unless it is queued already or is the one the bubble shows now; nothing once the anchor is
    // gone.
    void AddNextDialog(const Dialogs::DialogData& dialog);
    int QueuedDialogsCount() const { return static_cast<int>(_dialogs.size()); }

private:
    void OnSpeechBubbleStartHiding(UI::SpeechBubbles::SpeechBubble& bubble);
    void StopListening();

    engine::Ref<UI::SpeechBubbles::SpeechBubble> _speechBubble;
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _additionalOffset;
    float _scale;
    // First in, first out; a few at most, so the front is taken by shifting the rest.
    std::vector<engine::Ref<const Dialogs::DialogData>> _dialogs;
    Helpers::Action<UI::SpeechBubbles::SpeechBubble&> _onSpeechBubbleStartHiding;
    bool _hasSpeechBubble = false;
};

// Whatever speaks in speech bubbles.
class IDialogPlayerProvider
{
public:
    virtual ~IDialogPlayerProvider() = default;
    // Null before the speaker is constructed.
    virtual DialogPlayer* GetDialogPlayer() = 0;
};

} // namespace Quorvane::UI::SpeechBubbles
