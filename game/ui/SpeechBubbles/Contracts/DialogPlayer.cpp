#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"

#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/SpeechBubble.h"

#include <algorithm>

namespace Quorvane::UI::SpeechBubbles
{

DialogPlayer::DialogPlayer(engine::Transform& transform, const engine::Vector3& additionalOffset, float scale)
    : _transform(transform), _additionalOffset(additionalOffset), _scale(scale)
{
    _onSpeechBubbleStartHiding =
        Helpers::Action<UI::SpeechBubbles::SpeechBubble&>::Bind<&DialogPlayer::OnSpeechBubbleStartHiding>(*this);
}

DialogPlayer::~DialogPlayer()
{
    // The bubble outlives a speaker destroyed mid-dialog: it must not call back into him.
    StopListening();
}

void DialogPlayer::SetSpeech(UI::SpeechBubbles::SpeechBubble& bubble)
{
    StopListening();
    _speechBubble.Reset(&bubble);
    _hasSpeechBubble = true;
    bubble.StartHiding.Add(_onSpeechBubbleStartHiding);
}

void DialogPlayer::AddNextDialog(const Dialogs::DialogData& dialog)
{
    if (!_transform)
        return;
    const UI::SpeechBubbles::SpeechBubble* bubble = _speechBubble.Get();
    if (bubble && bubble->CurrentDialog() == &dialog)
        return;
    const bool queued = std::any_of(_dialogs.begin(), _dialogs.end(),
                                    [&dialog](const engine::Ref<const Dialogs::DialogData>& waiting)
                                    { return waiting.Get() == &dialog; });
    if (!queued)
        _dialogs.emplace_back(&dialog);
}

void DialogPlayer::OnSpeechBubbleStartHiding(UI::SpeechBubbles::SpeechBubble& bubble)
{
    // A speaker whose anchor went has nobody to show the rest over: the bubble finishes and goes back alone.
    if (!_transform)
        _dialogs.clear();
    while (!_dialogs.empty())
    {
        const Dialogs::DialogData* next = _dialogs.front().Get();
        _dialogs.erase(_dialogs.begin());
        // A dialog asset unloaded while it waited is skipped.
        if (next)
        {
            bubble.ShowText(*next);
            return;
        }
    }
    StopListening();
    _speechBubble.Reset();
    _hasSpeechBubble = false;
}

void DialogPlayer::StopListening()
{
    if (UI::SpeechBubbles::SpeechBubble* bubble = _speechBubble.Get())
        bubble->StartHiding.Remove(_onSpeechBubbleStartHiding);
}

} // namespace Quorvane::UI::SpeechBubbles
