/*
 * Keeps the IK weight of the carrying hand in step with whether the character's resource holder
 * has anything stored. Holder events set a target of 0 or 1, and the after-animation step moves
 * the constraint toward it at a steady rate. The character must be set before Initialize, which
 * finds the holder through it.
 */
#include "game/characters/Animation/CharacterHandHoldAnimation.h"

#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"

namespace Quorvane::Characters
{

void CharacterHandHoldAnimation::SetNewCharacter(Character& character)
{
    _character.Reset(&character);
}

void CharacterHandHoldAnimation::Initialize()
{
    WorldResources::WorldResourcesHolder* holder = _character ? _character->FindResourcesHolder() : nullptr;
    if (!holder)
        return;
    // Initializing again with the same holder must not subscribe twice, so the subscriptions move
    // just when the holder differs. The target below is refreshed either way.
    if (_holder.Get() != holder)
    {
        if (WorldResources::WorldResourcesHolder* previous = _holder.Get())
        {
            previous->WorldResourceAdded().UnsubscribeAll(this);
            previous->WorldResourceRemoved().UnsubscribeAll(this);
        }
        holder->WorldResourceAdded().Subscribe(this, &CharacterHandHoldAnimation::OnWorldResourceAdded);
        holder->WorldResourceRemoved().Subscribe(this, &CharacterHandHoldAnimation::OnWorldResourceRemoved);
        _holder.Reset(holder);
    }
    _targetWeight = holder->HasStoredResources() ? 1.0f : 0.0f;
}

void CharacterHandHoldAnimation::OnWorldResourceAdded(WorldResources::WorldResourcesHolder&,
                                                      WorldResources::WorldResource&)
{
    StartHoldAnimation();
}

void CharacterHandHoldAnimation::OnWorldResourceRemoved(WorldResources::WorldResourcesHolder& holder,
                                                        WorldResources::WorldResource&)
{
    // Reads the holder's state at the moment of the event, so it depends on the item already being
    // out of the pile.
    if (!holder.HasStoredResources())
        StopHoldAnimation();
}

void CharacterHandHoldAnimation::AfterAnimationUpdate()
{
    engine::TwoBoneIKConstraint* constraint = _ikConstraint.Get();
    // Exact comparison is enough, because MoveTowards lands on the target itself once it is within
    // one step.
    if (!constraint || constraint->Weight() == _targetWeight)
        return;
    // At the default speed of 3, a frame of 0.02 s moves the weight by 0.06, so a full change
    // takes about a third of a second.
    constraint->SetWeight(
        engine::Mathf::MoveTowards(constraint->Weight(), _targetWeight, _animationSpeed * engine::Time::DeltaTime()));
}

void CharacterHandHoldAnimation::OnDestroy()
{
    if (WorldResources::WorldResourcesHolder* holder = _holder.Get())
    {
        holder->WorldResourceAdded().UnsubscribeAll(this);
        holder->WorldResourceRemoved().UnsubscribeAll(this);
    }
    _holder.Reset();
}

void CharacterHandHoldAnimation::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_ikConstraint", _ikConstraint);
    visitor("_animationSpeed", _animationSpeed);
}

} // namespace Quorvane::Characters
