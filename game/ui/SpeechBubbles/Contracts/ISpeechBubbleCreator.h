#pragma once

#include "game/core/ServiceLocator/Contracts/ILevelService.h"

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::UI::SpeechBubbles
{

class DialogPlayer;
class IDialogPlayerProvider;
class SpeechBubble;

// The scene's speech bubbles over speaking characters, a level service.
class ISpeechBubbleCreator : public ILevelService
{
public:
    // Bubbles handed out and not yet back in the pool.
    virtual int ShownBubblesCount() const = 0;
    // Shows the dialog in a bubble over the speaker and returns that bubble. A speaker with a bubble already gets
    // the dialog queued in it (unless it shows or holds that dialog) and the same bubble back. Null when nothing
    // is shown: a speaker without its dialog player or whose node is gone.
    virtual SpeechBubble* CreateSpeechBubble(const Dialogs::DialogData& dialog, DialogPlayer& speaker) = 0;
    // The same with the provider's dialog player.
    virtual SpeechBubble* CreateSpeechBubble(const Dialogs::DialogData& dialog, IDialogPlayerProvider& speaker) = 0;
};

} // namespace Quorvane::UI::SpeechBubbles
