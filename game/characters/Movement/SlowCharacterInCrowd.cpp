/*
 * Turns the number of characters in a trigger into a speed factor for the owner's movement.
 * Construct stores the references, and Initialize, which must follow it, subscribes to the
 * trigger. Enter and exit events adjust a count and from it the target factor; Update, run each
 * frame, eases the current factor to that target and hands it to the movement.
 */
#include "game/characters/Movement/SlowCharacterInCrowd.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/combat/Combat/Contracts/CombatTeam.h"
#include "game/core/Triggers/CharacterTrigger.h"

namespace Quorvane::Characters
{

SlowCharacterInCrowd::~SlowCharacterInCrowd()
{
    // The trigger may outlive the hero at a scene's end.
    if (Triggers::CharacterTrigger* trigger = _crowdTrigger.Get(); trigger && _subscribed)
    {
        trigger->ItemEntered().Unsubscribe(this, &SlowCharacterInCrowd::OnCharacterEntered);
        trigger->ItemExited().Unsubscribe(this, &SlowCharacterInCrowd::OnCharacterExited);
    }
}

SlowCharacterInCrowd& SlowCharacterInCrowd::operator=(const SlowCharacterInCrowd& other)
{
    _minSpeedMultiplier = other._minSpeedMultiplier;
    _charactersToReachMinSpeed = other._charactersToReachMinSpeed;
    _multiplierChangeSpeed = other._multiplierChangeSpeed;
    return *this;
}

void SlowCharacterInCrowd::Construct(Character& owner, Triggers::CharacterTrigger* crowdTrigger)
{
    _owner.Reset(&owner);
    _characterMovement.Reset(owner.Movement());
    _crowdTrigger.Reset(crowdTrigger);
}

void SlowCharacterInCrowd::Initialize()
{
    Triggers::CharacterTrigger* trigger = _crowdTrigger.Get();
    // The flag keeps a second call from subscribing twice, which would count each character
    // double.
    if (!trigger || _subscribed)
        return;
    _subscribed = true;
    trigger->ItemEntered().Subscribe(this, &SlowCharacterInCrowd::OnCharacterEntered);
    trigger->ItemExited().Subscribe(this, &SlowCharacterInCrowd::OnCharacterExited);
}

void SlowCharacterInCrowd::Update(float deltaTime)
{
    // At the default 2 per second, the way from 1 down to 0.5 takes 0.25 s.
    const float next =
        engine::Mathf::MoveTowards(_currentMultiplier, _targetMultiplier, _multiplierChangeSpeed * deltaTime);
    // Once the target is reached the step changes nothing, so the movement is not given the same
    // factor again.
    if (next == _currentMultiplier)
        return;
    _currentMultiplier = next;
    if (CharacterMovementBase* movement = _characterMovement.Get())
        movement->MovementSpeedMultiplier().AddMultiplier(this, next);
}

void SlowCharacterInCrowd::SetIgnoreTeammates(bool value)
{
    _ignoreTeammates = value;
    // Counted afresh from the trigger, because the old count was made under the previous rule and
    // later exits would subtract characters it never held.
    _enteredCharactersCount = 0;
    if (const Triggers::CharacterTrigger* trigger = _crowdTrigger.Get())
        for (int i = 0; i < trigger->EnteredItemsCount(); ++i)
            if (Counts(trigger->GetEnteredItem(i)))
                ++_enteredCharactersCount;
    RecalculateTarget();
}

bool SlowCharacterInCrowd::Counts(const Character& character) const
{
    const Character* owner = _owner.Get();
    if (&character == owner)
        return false;
    if (!_ignoreTeammates)
        return true;
    const Combat::CombatTeam* ownTeam = owner ? owner->Team() : nullptr;
    // With teammates ignored, an owner without a team counts nobody.
    return ownTeam && ownTeam->IsEnemy(character.Team());
}

void SlowCharacterInCrowd::OnCharacterEntered(Character& character)
{
    if (!Counts(character))
        return;
    ++_enteredCharactersCount;
    RecalculateTarget();
}

void SlowCharacterInCrowd::OnCharacterExited(Character& character)
{
    // The same filter as on entry: a character left out there must not be subtracted here.
    if (!Counts(character))
        return;
    --_enteredCharactersCount;
    RecalculateTarget();
}

void SlowCharacterInCrowd::RecalculateTarget()
{
    // The casts avoid integer division, which would give 0 for anything below the full crowd. With
    // the defaults, 2 of 4 characters give 0.5 and a target of 1 - 0.5 * 0.5 = 0.75; 6 characters
    // clamp to 1 and give 0.5.
    const float crowd = static_cast<float>(_enteredCharactersCount) / static_cast<float>(_charactersToReachMinSpeed);
    _targetMultiplier =
        DEFAULT_SPEED_MULTIPLIER + (_minSpeedMultiplier - DEFAULT_SPEED_MULTIPLIER) * engine::Mathf::Clamp01(crowd);
}

void SlowCharacterInCrowd::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_minSpeedMultiplier", _minSpeedMultiplier);
    visitor("_charactersToReachMinSpeed", _charactersToReachMinSpeed);
    visitor("_multiplierChangeSpeed", _multiplierChangeSpeed);
}

} // namespace Quorvane::Characters
