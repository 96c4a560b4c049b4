/*
 * Runs a progression step in which the player walks up to a character and hears a dialog.
 * Initialization leaves the trigger prepared but off, and activation turns it on and schedules the
 * character's placement. The player's entry switches the trigger off and asks the bubble creator
 * for a speech bubble, whose release completes the step. When no bubble can be made, the entry
 * completes the step directly.
 */
#include "game/level/Progression/Targets/TalkToCharacterProgressionTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Cutscenes/Contracts/CharacterProviderBase.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/level/Progression/Contracts/MissionData.h"
#include "game/ui/SpeechBubbles/Contracts/DialogPlayer.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "game/ui/SpeechBubbles/Contracts/SpeechBubble.h"

namespace Quorvane::Level::Progression
{

using UI::SpeechBubbles::SpeechBubble;

void TalkToCharacterProgressionTarget::CompleteTarget()
{
    // On the usual path the player's entry has already turned the trigger off; this covers a step
    // completed before anyone entered.
    if (Triggers::PlayerTrigger* trigger = _targetTrigger.Get())
        trigger->DisableLogic();
    MarkOpened();
    InvokeCompleted();
}

void TalkToCharacterProgressionTarget::OnConstructed(engine::Ref<WorldResources::IWorldResourceCreator>,
                                                     Quorvane::Progression::LevelProgression&,
                                                     engine::Ref<Core::SaveLoad::ISaveLoadSystem>)
{
    _speechBubblesCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
}

void TalkToCharacterProgressionTarget::OnInitialized()
{
    if (!_characterProvider)
        Helpers::ThrowMisconfigured(*this, "TalkToCharacterProgressionTarget", "has no _characterProvider");
    if (!_dialog)
        Helpers::ThrowMisconfigured(*this, "TalkToCharacterProgressionTarget", "has no _dialog");
    Triggers::PlayerTrigger* trigger = _targetTrigger.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, "TalkToCharacterProgressionTarget", "has no _targetTrigger");
    // Initialized here and then switched off, so that the player's entry does not count before the
    // step is active.
    trigger->Initialize();
    trigger->DisableLogic();
}

void TalkToCharacterProgressionTarget::OnBecameActiveTarget()
{
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { ActivateCharacter(); });
    if (Triggers::PlayerTrigger* trigger = _targetTrigger.Get())
    {
        // Subscribed before the trigger is enabled, so an entry reported as soon as it comes on
        // already has its listener.
        trigger->ItemEntered().Subscribe(this, &TalkToCharacterProgressionTarget::OnPlayerEntered);
        trigger->EnableLogic();
    }
}

void TalkToCharacterProgressionTarget::ActivateCharacter()
{
    Cutscenes::CharacterProviderBase* provider = _characterProvider.Get();
    if (!provider)
        return;
    Characters::Character& character = provider->GetCharacter();
    Characters::CharacterMovementBase* movement = character.Movement();
    if (!movement)
        return;
    // Ordering him to the spot and facing he already has replaces any earlier destination, which
    // is how he is made to stop.
    movement->MoveTo(character.Position(), character.Forward());
    // Comes after the stop, so that he is not left with an order to walk back to where he stood
    // before the teleport.
    if (_teleportCharacterToThisPoint)
        movement->TeleportTo(GetTransform().Position(), GetTransform().Forward());
}

void TalkToCharacterProgressionTarget::OnPlayerEntered(Characters::Player&)
{
    Triggers::PlayerTrigger* trigger = _targetTrigger.Get();
    if (trigger)
    {
        // Switched off and unsubscribed before the bubble is made, so that stepping out and in
        // again does not start a second talk.
        trigger->DisableLogic();
        trigger->ItemEntered().Unsubscribe(this, &TalkToCharacterProgressionTarget::OnPlayerEntered);
    }
    Cutscenes::CharacterProviderBase* provider = _characterProvider.Get();
    UI::SpeechBubbles::ISpeechBubbleCreator* bubbles = _speechBubblesCreator.Get();
    UI::SpeechBubbles::DialogPlayer* speaker = provider ? provider->GetCharacter().GetDialogPlayer() : nullptr;
    // A missing creator, speaker or dialog gives null here, just as a creator that returns no
    // bubble does, and all of them take the branch below.
    SpeechBubble* bubble = bubbles && speaker && _dialog ? bubbles->CreateSpeechBubble(*_dialog, *speaker) : nullptr;
    if (!bubble)
    {
        // Nothing to wait for: the hero would stand before a mute character with the trigger off for good.
        engine::Log::Warning("TalkToCharacterProgressionTarget '" + GetGameObject().Name() +
                                 "' could show no speech bubble: the talk is over at once",
                             this);
        CompleteTarget();
        return;
    }
    // Kept so that OnDestroy can unsubscribe if the step goes away in the middle of the talk.
    _speechBubble.Reset(bubble);
    bubble->Released().Subscribe(this, &TalkToCharacterProgressionTarget::OnSpeechBubbleReleased);
}

void TalkToCharacterProgressionTarget::OnSpeechBubbleReleased(SpeechBubble& bubble)
{
    // The bubble goes back to a pool and may serve another dialog, whose release would otherwise
    // complete this step again.
    bubble.Released().Unsubscribe(this, &TalkToCharacterProgressionTarget::OnSpeechBubbleReleased);
    // Forgotten before completion, since the bubble is no longer this step's to follow.
    _speechBubble.Reset();
    CompleteTarget();
}

void TalkToCharacterProgressionTarget::OnDestroy()
{
    // Both references are tested because the trigger or the bubble may be gone before the step,
    // and there is no bubble outside a talk.
    if (Triggers::PlayerTrigger* trigger = _targetTrigger.Get())
        trigger->ItemEntered().UnsubscribeAll(this);
    if (SpeechBubble* bubble = _speechBubble.Get())
        bubble->Released().UnsubscribeAll(this);
}

void TalkToCharacterProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_teleportCharacterToThisPoint", _teleportCharacterToThisPoint);
    visitor("_characterProvider", _characterProvider);
    visitor("_dialog", _dialog);
    visitor("_targetTrigger", _targetTrigger);
}

} // namespace Quorvane::Level::Progression
