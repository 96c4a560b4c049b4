/*
 * Tracks which members of one squad are inside a character trigger, and reports when the whole
 * squad is in and when it no longer is. Construct may supply the squad, Initialize then subscribes
 * to the squad and the trigger, and from there entries, exits and deaths update one list whose
 * size is compared with the squad's member count. _allInside remembers the last reported state, so
 * staying complete or incomplete is not reported again.
 */
#include "game/core/Triggers/WholeSquadTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Combat/Contracts/CharacterCombat.h"
#include "game/combat/Squad/Contracts/CombatSquad.h"
#include "game/core/Helpers/Misconfigured.h"

namespace Quorvane::Triggers
{

using Combat::CharacterCombat;

// Ignored once initialized: the death handler is attached to the current squad, and OnDestroy
// detaches it through the same reference.
void WholeSquadTrigger::Construct(Combat::CombatSquad& squad)
{
    if (_initialized)
        return;
    _squad = engine::Ref<Combat::CombatSquad>(squad);
}

void WholeSquadTrigger::Initialize()
{
    if (_initialized)
        return;
    Combat::CombatSquad* squad = _squad.Get();
    CharacterTrigger* trigger = _trigger.Get();
    if (!squad)
        Helpers::ThrowMisconfigured(*this, "WholeSquadTrigger",
                                    "has no _squad: set it, or call Construct before it starts");
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, "WholeSquadTrigger", "has no _trigger");
    // Set after both checks, so an attempt that failed for lack of a squad can be repeated after
    // Construct.
    _initialized = true;
    _enteredCharacters.reserve(static_cast<std::size_t>(squad->OnlySoldiersCount() + 1));
    squad->MemberDied().Subscribe(this, &WholeSquadTrigger::OnMemberDied);
    trigger->ItemEntered().Subscribe(this, &WholeSquadTrigger::OnCharacterEntered);
    trigger->ItemExited().Subscribe(this, &WholeSquadTrigger::OnCharacterExited);
    // Does nothing if the trigger has set itself up already; otherwise it is made ready here
    // without waiting for its own Awake.
    trigger->Initialize();
}

void WholeSquadTrigger::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_squad", _squad);
    visitor("_trigger", _trigger);
}

void WholeSquadTrigger::OnDestroy()
{
    if (!_initialized)
        return;
    if (Combat::CombatSquad* squad = _squad.Get())
        squad->MemberDied().UnsubscribeAll(this);
    if (CharacterTrigger* trigger = _trigger.Get())
    {
        trigger->ItemEntered().UnsubscribeAll(this);
        trigger->ItemExited().UnsubscribeAll(this);
    }
}

void WholeSquadTrigger::OnCharacterEntered(Characters::Character& character)
{
    Combat::CombatSquad* squad = _squad.Get();
    CharacterCombat* combat = character.Combat();
    // Characters without a combat part and those of other squads are not counted.
    if (!squad || !combat || !squad->HasMember(*combat))
        return;
    _enteredCharacters.emplace_back(*combat);
    // Checked before the member's own event: when the third of three enters, listeners hear that
    // the whole squad is in first, and of that member second.
    CheckAllInside();
    _squadMemberEntered.Raise(*combat);
}

void WholeSquadTrigger::OnCharacterExited(Characters::Character& character)
{
    CharacterCombat* combat = character.Combat();
    if (!combat)
        return;
    const int index = IndexOf(*combat);
    // Covers strangers to the squad and members that OnMemberDied has already taken off the list,
    // so a late exit of a dead member raises nothing.
    if (index < 0)
        return;
    _enteredCharacters.erase(_enteredCharacters.begin() + index);
    CheckExited();
    _squadMemberExited.Raise(*combat);
}

// The squad has dropped the member already: one that was inside takes both counts down by one, one that was
// outside may leave the members inside as the whole squad.
void WholeSquadTrigger::OnMemberDied(CharacterCombat& member)
{
    // With three of three inside, a death leaves two of two and the squad still counts as inside,
    // with no event. With two of three inside, the death of the third makes it two of two and
    // raises the whole-squad entry.
    const int index = IndexOf(member);
    if (index >= 0)
        _enteredCharacters.erase(_enteredCharacters.begin() + index);
    else
        CheckAllInside();
    _squadMemberDied.Raise(member);
}

int WholeSquadTrigger::IndexOf(const CharacterCombat& member) const
{
    for (std::size_t i = 0; i < _enteredCharacters.size(); ++i)
        if (_enteredCharacters[i].Get() == &member)
            return static_cast<int>(i);
    return -1;
}

void WholeSquadTrigger::CheckAllInside()
{
    Combat::CombatSquad* squad = _squad.Get();
    const int inside = static_cast<int>(_enteredCharacters.size());
    // The zero test keeps a squad with no members left from matching an empty list and counting as
    // inside.
    if (!squad || inside != squad->TotalMembersCount() || inside == 0 || _allInside)
        return;
    // Changed before the raise, so a handler that leads back into this check does not report the
    // same entry twice.
    _allInside = true;
    _allSquadEntered.Raise(*squad);
}

void WholeSquadTrigger::CheckExited()
{
    Combat::CombatSquad* squad = _squad.Get();
    const int inside = static_cast<int>(_enteredCharacters.size());
    // When one of three leaves, two no longer match three and the exit is raised; when the second
    // leaves, _allInside is already false and nothing more is reported.
    if (!squad || inside == squad->TotalMembersCount() || !_allInside)
        return;
    _allInside = false;
    _squadExited.Raise(*squad);
}

} // namespace Quorvane::Triggers
