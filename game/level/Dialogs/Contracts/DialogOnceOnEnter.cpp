/*
 * Waits for one trigger event and answers it with a speech bubble and an optional head turn. Start
 * finds the bubble service and the trigger and subscribes; OnItemEntered unsubscribes before doing
 * anything else, plays the dialog and deactivates the object. OnDestroy drops the subscription if
 * the hero never came.
 */
#include "game/level/Dialogs/Contracts/DialogOnceOnEnter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Animation/HeadLookAt.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/characters/Visuals/CharacterVisual.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/level/Dialogs/Contracts/DialogData.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"

namespace Quorvane::Environment
{

void DialogOnceOnEnter::Start()
{
    _speechBubblesCreator.Reset(Core::LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>());
    // A trigger found on the object is stored in _trigger, so both later unsubscribes reach the
    // same one that was subscribed to.
    if (!_trigger)
        _trigger.Reset(GetGameObject().GetComponent<Triggers::PlayerTrigger>());
    Triggers::PlayerTrigger* trigger = _trigger.Get();
    if (!trigger)
    {
        engine::Log::Warning("DialogOnceOnEnter '" + GetGameObject().Name() +
                                 "' has no _trigger and none on its object: it stays silent",
                             this);
        return;
    }
    trigger->Initialize();
    trigger->ItemEntered().Subscribe(this, &DialogOnceOnEnter::OnItemEntered);
}

void DialogOnceOnEnter::OnItemEntered(Characters::Player& hero)
{
    // Once per scene load, even when the trigger is elsewhere and stays on.
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->ItemEntered().Unsubscribe(this, &DialogOnceOnEnter::OnItemEntered);
    Dialogs::DialogData* dialog = _dialogToPlay.Get();
    Characters::Character* speaker = _dialogOwner.Get();
    if (dialog && speaker)
    {
        // A missing bubble service skips only the bubble; the head can still turn.
        if (UI::SpeechBubbles::ISpeechBubbleCreator* bubbles = _speechBubblesCreator.Get())
            bubbles->CreateSpeechBubble(*dialog, *speaker);
        Characters::HeadLookAt* head = nullptr;
        Characters::Visual::CharacterVisual* visual = speaker->Visual();
        // The order matters: visual is checked before it is called, and head is filled by that
        // call before it is tested.
        if (_lookAtPlayer && visual && visual->TryGetHeadLookAt(head) && head)
            head->SetLookTarget(hero, _lookTime);
    }
    // Outside the condition above, so the object goes inactive even when nothing was said, along
    // with its other components.
    GetGameObject().SetActive(false);
}

void DialogOnceOnEnter::OnDestroy()
{
    // A trigger on another object may outlive this component and would otherwise call into a
    // destroyed listener.
    if (Triggers::PlayerTrigger* trigger = _trigger.Get())
        trigger->ItemEntered().Unsubscribe(this, &DialogOnceOnEnter::OnItemEntered);
}

void DialogOnceOnEnter::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_dialogToPlay", _dialogToPlay);
    visitor("_dialogOwner", _dialogOwner);
    visitor("_lookAtPlayer", _lookAtPlayer);
    visitor("_lookTime", _lookTime);
    visitor("_trigger", _trigger);
}

} // namespace Quorvane::Environment
