#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/ProgressionAction.h"

namespace Quorvane::Characters
{
class Character;
}

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
}

namespace Quorvane::Level::Progression::Actions
{

// Shows a dialog in a speech bubble over a character. A missing character or dialog is only warned about, at
// start and at every invocation, and nothing is shown.
class PlayDialogProgressionAction final : public Quorvane::Progression::ProgressionAction
{
public:
    void Construct() override;
    void Initialize() override { Validate(); }
    void InvokeAction() override;

    void Reflect(engine::FieldVisitor& visitor) override;

private:
    bool Validate() const;

    engine::Ref<Characters::Character> _character;
    engine::Ref<Dialogs::DialogData> _dialog;
    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubbleCreator;
};

} // namespace Quorvane::Level::Progression::Actions
