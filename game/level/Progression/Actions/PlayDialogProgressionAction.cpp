/*
 * Asks the level's speech bubble creator to show a dialog over a character. The creator is looked
 * up once, at construction, and one check of the two references serves both setup and each
 * invocation.
 */
#include "game/level/Progression/Actions/PlayDialogProgressionAction.h"

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Level::Progression::Actions
{

void PlayDialogProgressionAction::Construct()
{
    _speechBubbleCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
}

// Stops at the first gap: with both references missing only the character is reported, and the
// dialog's warning appears once a character is set.
bool PlayDialogProgressionAction::Validate() const
{
    if (!_character)
    {
        engine::Log::Warning("No Character In PlayDialogProgressionAction. Select one!", this);
        return false;
    }
    if (!_dialog)
    {
        engine::Log::Warning("No Dialog In PlayDialogProgressionAction. Select one!", this);
        return false;
    }
    return true;
}

void PlayDialogProgressionAction::InvokeAction()
{
    if (!Validate())
        return;
    // A missing creator is passed over without a warning, unlike the two references checked above.
    if (UI::SpeechBubbles::ISpeechBubbleCreator* creator = _speechBubbleCreator.Get())
        creator->CreateSpeechBubble(*_dialog, *_character);
}

void PlayDialogProgressionAction::Reflect(engine::FieldVisitor& visitor)
{
    ProgressionAction::Reflect(visitor);
    visitor("_character", _character);
    visitor("_dialog", _dialog);
}

} // namespace Quorvane::Level::Progression::Actions
