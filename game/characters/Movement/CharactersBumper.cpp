/*
 * Turns the enter and exit events of a trigger into bumps and collision flags on the characters
 * passing through it. Start subscribes both handlers and OnDestroy removes them, with _subscribed
 * recording whether there is anything to remove. The handlers change the other character and
 * merely read the main one.
 */
#include "game/characters/Movement/CharactersBumper.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Triggers/CharacterTrigger.h"

namespace Quorvane::Characters
{

void CharactersBumper::Start()
{
    // Both references are checked before the first subscription, so a failed start leaves
    // _subscribed false and OnDestroy has nothing to undo.
    if (!_mainCharacter)
        Helpers::ThrowMisconfigured(*this, "CharactersBumper", "has no _mainCharacter");
    Triggers::CharacterTrigger* trigger = _characterTrigger.Get();
    if (!trigger)
        Helpers::ThrowMisconfigured(*this, "CharactersBumper", "has no _characterTrigger");
    trigger->ItemEntered().Subscribe(this, &CharactersBumper::OnCharacterEntered);
    trigger->ItemExited().Subscribe(this, &CharactersBumper::OnCharacterExited);
    _subscribed = true;
}

void CharactersBumper::OnDestroy()
{
    if (!_subscribed)
        return;
    _subscribed = false;
    // The trigger is looked up again because it may already be gone at this point.
    if (Triggers::CharacterTrigger* trigger = _characterTrigger.Get())
    {
        trigger->ItemEntered().UnsubscribeAll(this);
        trigger->ItemExited().UnsubscribeAll(this);
    }
}

void CharactersBumper::OnCharacterEntered(Character& character)
{
    Character* main = _mainCharacter.Get();
    if (!main || &character == main)
        return;
    const CharacterMovementBase* movement = main->Movement();
    // PositionDelta is a velocity in wu/s, not a distance; a main character without movement bumps
    // with zero velocity.
    const engine::Vector3 velocity = movement ? movement->PositionDelta() : engine::Vector3{0.0f};
    character.Bump(main->Position(), velocity, main);
    character.SetIsCollidedWithCharacter(true);
}

void CharactersBumper::OnCharacterExited(Character& character)
{
    // The main character leaves its own trigger when its logic goes off; it never started a collision there.
    if (&character == _mainCharacter.Get())
        return;
    character.SetIsCollidedWithCharacter(false);
}

void CharactersBumper::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_mainCharacter", _mainCharacter);
    visitor("_characterTrigger", _characterTrigger);
}

} // namespace Quorvane::Characters
