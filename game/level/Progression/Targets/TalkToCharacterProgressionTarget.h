#pragma once

#include "engine/core/Ref.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/level/Progression/Targets/ProgressTargetWithRecord.h"

namespace Quorvane::Characters
{
class Player;
}

namespace Quorvane::Dialogs
{
class DialogData;
}

namespace Quorvane::Level::Cutscenes
{
class CharacterProviderBase;
}

namespace Quorvane::Triggers
{
class PlayerTrigger;
}

namespace Quorvane::UI::SpeechBubbles
{
class ISpeechBubbleCreator;
class SpeechBubble;
} // namespace Quorvane::UI::SpeechBubbles

namespace Quorvane::Level::Progression
{

// The step of walking up to a character and hearing him out: once it is active the character stands still (at the
// step's place, if asked) and the trigger waits for the hero; his arrival opens the dialog's bubble over the
// character, and the bubble's return to its pool completes the step.
class TalkToCharacterProgressionTarget final : public ProgressTargetWithRecord<Quorvane::Progression::MissionData>
{
public:
    bool CanSafelySkip() const override { return true; }
    void OpenFromLoadedData() override {}
    // The trigger goes off, then the step completes.
    void CompleteTarget() override;

    Triggers::PlayerTrigger* TargetTrigger() const { return _targetTrigger.Get(); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator> resourceCreator,
                       Quorvane::Progression::LevelProgression& levelProgression,
                       engine::Ref<Core::SaveLoad::ISaveLoadSystem> saveLoadSystem) override;
    // A step without its character provider, dialog or trigger is a configuration error; the trigger starts off.
    void OnInitialized() override;
    // The character is readied in the next frame; the trigger comes on now.
    void OnBecameActiveTarget() override;
    void OnDestroy() override;

private:
    // Made if need be, stopped where he stands, then moved to the step's place when asked.
    void ActivateCharacter();
    void OnPlayerEntered(Characters::Player& player);
    void OnSpeechBubbleReleased(UI::SpeechBubbles::SpeechBubble& bubble);
    bool _teleportCharacterToThisPoint = false;
    engine::Ref<Cutscenes::CharacterProviderBase> _characterProvider;
    engine::Ref<Dialogs::DialogData> _dialog;
    engine::Ref<Triggers::PlayerTrigger> _targetTrigger;

    engine::Ref<UI::SpeechBubbles::ISpeechBubbleCreator> _speechBubblesCreator;
    // The bubble whose release ends the talk, while it is awaited.
    engine::Ref<UI::SpeechBubbles::SpeechBubble> _speechBubble;
};

} // namespace Quorvane::Level::Progression
