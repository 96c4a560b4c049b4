/*
 * Follows the death of one character and completes the step after a delay, or kills the character
 * itself when completion is forced. Activation either completes at once for a dead character or
 * subscribes to his death, whose handler schedules CompleteTarget. That method serves the natural
 * and the forced route alike and tells them apart by whether the character is still alive.
 */
#include "game/level/Progression/Targets/KillCharacterProgressionTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/CharacterHealth.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/core/Maker/CoroutineTemplate.h"
#include "game/level/Progression/Contracts/MissionData.h"

namespace Quorvane::Level::Progression
{

engine::Vector3 KillCharacterProgressionTarget::LookShowPosition() const
{
    const Characters::Character* character = _character.Get();
    // Without a character the step's own position stands in, so the caller still gets a usable
    // point.
    return character ? character->Position() : GetTransform().Position();
}

bool KillCharacterProgressionTarget::CanSafelySkip() const
{
    const Characters::Character* character = _character.Get();
    if (!character || !character->Health().IsAlive())
        return false;
    return character->Enabled() || character->GetGameObject().ActiveInHierarchy();
}

void KillCharacterProgressionTarget::CompleteTarget()
{
    Characters::Character* character = _character.Get();
    if (!character)
        return;
    Characters::CharacterHealth& health = character->Health();
    // The on-and-active condition applies to a living character alone. One who died and was
    // switched off during the delay still completes the step.
    if (health.IsAlive() && !(character->Enabled() && character->GetGameObject().ActiveInHierarchy()))
    {
        engine::Log::Error("Can't Complete " + GetGameObject().Name() + ", because " +
                               character->GetGameObject().Name() + " is Alive and Inactive!",
                           this);
        return;
    }
    // Off first, so that the death below does not start the delayed completion as well.
    health.Died().Unsubscribe(this, &KillCharacterProgressionTarget::OnCharacterDied);
    // Skipped on the delayed route, where he is dead already, so he is not killed twice.
    if (health.IsAlive())
        health.Kill();
    InvokeCompleted();
}

void KillCharacterProgressionTarget::OnInitialized()
{
    if (!_character)
        Helpers::ThrowMisconfigured(*this, "KillCharacterProgressionTarget", "has no _character");
}

void KillCharacterProgressionTarget::OnBecameActiveTarget()
{
    Characters::Character* character = _character.Get();
    if (!character)
        return;
    // A character already dead will not report his death again, so waiting for the event would
    // leave the step hanging.
    if (!character->Health().IsAlive())
    {
        CompleteTarget();
        return;
    }
    character->Health().Died().Subscribe(this, &KillCharacterProgressionTarget::OnCharacterDied);
}

void KillCharacterProgressionTarget::OnCharacterDied(Combat::Health::IDamageable&)
{
    // With the default delay of 2 seconds, a death at second 10 completes the step at second 12.
    CoroutineTemplate::WaitAndDoCoroutine(*this, _delayBeforeComplete, [this] { CompleteTarget(); });
}

void KillCharacterProgressionTarget::OnDestroy()
{
    // Covers a step destroyed while the character is still alive, when CompleteTarget has not
    // removed the handler.
    if (Characters::Character* character = _character.Get())
        character->Health().Died().UnsubscribeAll(this);
}

void KillCharacterProgressionTarget::Reflect(engine::FieldVisitor& visitor)
{
    ProgressTargetWithRecord::Reflect(visitor);
    visitor("_character", _character);
    visitor("_delayBeforeComplete", _delayBeforeComplete);
}

} // namespace Quorvane::Level::Progression
