#pragma once

// The squad sandbox with a dialog of the content at hand, steps completed by the test's hand and a look at what a
// character says, for the main city's scripted pieces beside its steps.

#include "engine/core/GameObject.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"
#include "game/ui/SpeechBubbles/Contracts/SpeechBubble.h"
#include "tests/game/core/support/HandStep.h"
#include "tests/game/level/Progression/CharacterSteps/CharacterStepsFixture.h"

namespace QuorvaneTests
{

class ScriptedPiecesTest : public CharacterStepsTest
{
protected:
    void Started() override
    {
        dialog = engine::AssetDatabase::Current().Load<Quorvane::Dialogs::DialogData>("dialogs/Sandbox/ZoneLine");
    }

    HandStep& MakeHandStep(const char* name, bool opened)
    {
        auto& step = Scene().CreateGameObject(name).AddComponent<HandStep>();
        step.opened = opened;
        return step;
    }

    // The dialog in the bubble over the character; null while he shows none.
    static const Quorvane::Dialogs::DialogData* Saying(Character& character)
    {
        Quorvane::UI::SpeechBubbles::DialogPlayer* speaker = character.GetDialogPlayer();
        Quorvane::UI::SpeechBubbles::SpeechBubble* bubble = speaker ? speaker->SpeechBubble() : nullptr;
        return speaker && speaker->HasSpeechBubble() && bubble ? bubble->CurrentDialog() : nullptr;
    }

    engine::Ref<Quorvane::Dialogs::DialogData> dialog;
};

} // namespace QuorvaneTests
