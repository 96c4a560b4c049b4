/*
 * Takes each pick-up through one cycle: on entering the trigger it is checked, switched off,
 * handed to the mover and counted under its type, and on arrival it is applied, released and
 * uncounted. The counts limit how many of a type fly at once. Initialize has to run first, since
 * it makes the subscriptions that drive the cycle.
 */
#include "game/characters/Characters/CharacterPickUpAbsorber.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"

namespace Quorvane::Characters
{

void CharacterPickUpAbsorber::Initialize()
{
    if (_initialized)
        return;
    // The guard keeps the handlers from being subscribed twice.
    _initialized = true;
    _itemMover.Initialize(&GetTransform());
    _itemMover.ItemMovedToDestination().Subscribe(this, &CharacterPickUpAbsorber::OnItemArrived);
    if (Triggers::PickUpTrigger* trigger = _trigger.Get())
    {
        trigger->Initialize();
        trigger->ItemEntered().Subscribe(this, &CharacterPickUpAbsorber::OnPickUpEntered);
        trigger->FirstItemEntered().Subscribe(this, &CharacterPickUpAbsorber::OnFirstPickUpEntered);
        trigger->LastItemExited().Subscribe(this, &CharacterPickUpAbsorber::OnLastPickUpExited);
    }
    SetEnabled(false);
}

int CharacterPickUpAbsorber::MovingPickUpsOfType(PickUpType type) const
{
    // A type that never flew has no entry and counts as 0.
    const auto it = _movingPickUpsOfType.find(type);
    return it == _movingPickUpsOfType.end() ? 0 : it->second;
}

void CharacterPickUpAbsorber::OnPickUpEntered(PickUp& pickUp)
{
    // With a maximum of 2 and two of the type in flight, a third is turned away.
    if (pickUp.IsPickingUp() || MovingPickUpsOfType(pickUp.GetPickUpType()) >= pickUp.MaxPickUpsOfThisCountAtThisTime())
        return;
    if (!pickUp.ShouldBePickedUpBy(_character.Get()))
        return;
    // Switching its logic off also takes it out of the trigger, which may switch this off: it goes on below.
    pickUp.DisableLogic();
    _itemMover.MoveItemTo(pickUp, engine::Vector3{0.0f}, engine::Random::RotationUniform());
    ++_movingPickUpsOfType[pickUp.GetPickUpType()];
    SetEnabled(true);
}

void CharacterPickUpAbsorber::OnFirstPickUpEntered(PickUp&)
{
    SetEnabled(true);
}

void CharacterPickUpAbsorber::OnLastPickUpExited(PickUp&)
{
    // Items can still be flying when the trigger empties; switching off now would stop Update and
    // leave them hanging.
    if (_itemMover.MovingItemsCount() == 0)
        SetEnabled(false);
}

void CharacterPickUpAbsorber::Update()
{
    if (_initialized)
        _itemMover.UpdateItemMove(engine::Time::DeltaTime());
}

void CharacterPickUpAbsorber::OnItemArrived(PickUp& pickUp)
{
    if (Character* character = _character.Get())
    {
        pickUp.PlayParticles(*character);
        pickUp.ApplyPickedUpAction(*character);
    }
    pickUp.Release();
    int& moving = _movingPickUpsOfType[pickUp.GetPickUpType()];
    // Keeps the count from going below 0.
    if (moving > 0)
        --moving;
    if (_itemMover.MovingItemsCount() == 0)
        SetEnabled(false);
}

void CharacterPickUpAbsorber::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_itemMover", _itemMover);
    visitor("_trigger", _trigger);
}

} // namespace Quorvane::Characters
