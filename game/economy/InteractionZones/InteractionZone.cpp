/*
 * Chooses the one character who works a zone and passes his arrival and departure to a subclass,
 * which turns them into job events. Trigger entries and exits drive the choice: Take and Drop are
 * the two places that change the desired character, and they also switch the per-frame work on and
 * off. The flag and the reference to that character must change together, before the subclass is
 * told. The visual is optional and follows along.
 */
#include "game/economy/InteractionZones/InteractionZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/WorkType.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/InteractionZones/InteractionZoneVisual.h"

namespace Quorvane::InteractionZones
{

using Characters::Character;

void InteractionZone::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    if (InteractionZoneVisual* visual = _visual.Get())
        visual->Initialize();
    _workConstrains.reserve(6);
    // Nobody is desired yet, so frames stay off until Take. This comes before the subscriptions,
    // so an entry cannot have its switch-on undone here.
    SetEnabled(false);
    if (Triggers::CharacterTrigger* trigger = _trigger.Get())
    {
        trigger->ItemEntered().Subscribe(this, &InteractionZone::OnCharacterEntered);
        trigger->ItemExited().Subscribe(this, &InteractionZone::OnCharacterExited);
    }
}

void InteractionZone::EnableLogic()
{
    if (Triggers::CharacterTrigger* trigger = _trigger.Get())
        trigger->EnableLogic();
    _logicBecameEnabled.Invoke(*this);
}

void InteractionZone::DisableLogic()
{
    // The trigger goes first, and its exits normally drop the desired character through
    // OnCharacterExited. The check further down catches one who is still held, for example when
    // there is no trigger.
    if (Triggers::CharacterTrigger* trigger = _trigger.Get())
        trigger->DisableLogic();
    AnimateToDefaultScale();
    if (_hasDesiredCharacter)
        Drop();
    _logicBecameDisabled.Invoke(*this);
}

void InteractionZone::Show()
{
    if (InteractionZoneVisual* visual = _visual.Get())
        visual->Show();
}

void InteractionZone::ShowImmediate()
{
    if (InteractionZoneVisual* visual = _visual.Get())
        visual->ShowImmediate();
}

void InteractionZone::Hide()
{
    if (InteractionZoneVisual* visual = _visual.Get())
        visual->Hide();
}

void InteractionZone::HideImmediate()
{
    if (InteractionZoneVisual* visual = _visual.Get())
        visual->HideImmediate();
}

// The work types are checked when a character enters or is offered the place; changing them here
// does not recheck the one already working.
void InteractionZone::AddConstrains(const std::vector<engine::Ref<Characters::WorkType>>& constrains)
{
    _hasConstrains = true;
    _workConstrains.insert(_workConstrains.end(), constrains.begin(), constrains.end());
}

void InteractionZone::RemoveAllConstrains()
{
    _hasConstrains = false;
    _workConstrains.clear();
}

bool InteractionZone::CharacterWorkTypeIsValid(const Character& character) const
{
    if (!_hasConstrains || _workConstrains.empty())
        return true;
    // Every listed type is required: with two types listed, a character able to do just one is
    // refused. A type listed twice is merely tested twice.
    for (const engine::Ref<Characters::WorkType>& workType : _workConstrains)
        if (!character.CanDoThisJob(workType.Get()))
            return false;
    return true;
}

engine::Vector3 InteractionZone::GetWorldTargetPoint() const
{
    return GetTransform().TransformPoint(_desiredLocalPosition);
}

engine::Vector3 InteractionZone::GetWorldTargetFacingRotation() const
{
    return GetTransform().TransformDirection(_desiredFacingRotation);
}

void InteractionZone::InvokeJobStarted()
{
    if (Character* character = _desiredCharacter.Get())
        CharacterStartedJob.Raise(*character);
}

void InteractionZone::InvokeJobUpdated(float passedTime)
{
    if (Character* character = _desiredCharacter.Get())
        CharacterDoingJob.Raise(*character, passedTime);
}

// Takes the character as an argument because Drop has already cleared the desired one when the
// subclass calls this.
void InteractionZone::InvokeJobAborted(Character& character)
{
    CharacterAbortedJob.Raise(character);
}

void InteractionZone::OnCharacterEntered(Character& character)
{
    // The hero displaces a working character only when he may work here himself: otherwise the worker would be
    // dropped and nobody taken.
    if (dynamic_cast<Characters::Player*>(&character) && _hasDesiredCharacter &&
        _desiredCharacter.Get() != &character && CharacterWorkTypeIsValid(character))
        Drop();
    // A hero who has just displaced a worker is taken here too, since Drop cleared the flag.
    if (!_hasDesiredCharacter && CharacterWorkTypeIsValid(character))
        Take(character);
    // The parts grow for the first one in; a second arrival does not restart the animation.
    if (Triggers::CharacterTrigger* trigger = _trigger.Get(); trigger && trigger->HasOnlyOneEnteredItem())
        AnimateToScaled();
}

void InteractionZone::OnCharacterExited(Character& character)
{
    Triggers::CharacterTrigger* trigger = _trigger.Get();
    if (trigger && !trigger->HasEnteredItemsInside())
        AnimateToDefaultScale();
    // Somebody else leaving does not disturb the character at work.
    if (!_hasDesiredCharacter || _desiredCharacter.Get() != &character)
        return;
    Drop();
    // A trigger being switched off lets everybody leave in turn while still listing them: nobody is taken then.
    if (!trigger || !trigger->GetGameObject().ActiveInHierarchy())
        return;
    for (int i = 0; i < trigger->EnteredItemsCount(); ++i)
    {
        Character& next = trigger->GetEnteredItem(i);
        // The one leaving may still be listed, and without this skip he could be taken again at
        // once.
        if (&next == &character)
            continue;
        // The successor goes through the normal entry path, so his work types are checked as for a
        // newcomer.
        OnCharacterEntered(next);
        break;
    }
}

void InteractionZone::Take(Character& character)
{
    // Both fields are set before the hook, because a subclass may raise the started event there,
    // and InvokeJobStarted reads the desired character.
    _desiredCharacter.Reset(&character);
    _hasDesiredCharacter = true;
    DesiredCharacterEntered(character);
    SetEnabled(true);
}

void InteractionZone::Drop()
{
    SetEnabled(false);
    // The pointer is copied before the reset so that the hook still has someone to report. The
    // hook runs last, so handlers of the aborted event find the zone already free.
    Character* character = _desiredCharacter.Get();
    _hasDesiredCharacter = false;
    _desiredCharacter.Reset();
    if (character)
        DesiredCharacterExited(*character);
}

void InteractionZone::AnimateToScaled()
{
    if (InteractionZoneVisual* visual = _visual.Get())
        visual->AnimateToScaled();
}

void InteractionZone::AnimateToDefaultScale()
{
    if (InteractionZoneVisual* visual = _visual.Get())
        visual->AnimateToDefaultScale();
}

void InteractionZone::OnDestroy()
{
    // Undoes the subscriptions of Initialize. The trigger is on its own object and could otherwise
    // call into a destroyed zone.
    if (Triggers::CharacterTrigger* trigger = _trigger.Get())
    {
        trigger->ItemEntered().UnsubscribeAll(this);
        trigger->ItemExited().UnsubscribeAll(this);
    }
}

void InteractionZone::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_trigger", _trigger);
    visitor("_visual", _visual);
    visitor("_desiredLocalPosition", _desiredLocalPosition);
    visitor("_desiredFacingRotation", _desiredFacingRotation);
    visitor("_hasConstrains", _hasConstrains);
    visitor("_workConstrains", _workConstrains);
}

} // namespace Quorvane::InteractionZones
