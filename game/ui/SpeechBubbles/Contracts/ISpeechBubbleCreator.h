#pragma once

#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::UI::SpeechBubbles
{

class IDialogPlayerProvider;

// The scene's speech bubbles over speaking characters, a level service.
class ISpeechBubbleCreator : public ILevelService
{
public:
    virtual int ShownBubblesCount() const = 0;
    // Shows the dialog in a bubble over the speaker; the speaker's DialogPlayer tells while one is shown.
    virtual void CreateSpeechBubble(const Dialogs::DialogData& dialog, IDialogPlayerProvider& speaker) = 0;
};

} // namespace Quorvane::UI::SpeechBubbles
