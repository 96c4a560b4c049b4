/*
 * Puts listed characters to sleep at start and wakes them when the player enters a trigger. Start
 * and OnEntered walk the same list and set opposite AI states and different animator culling
 * modes, skipping references that are empty. The trigger's event links the two: Start subscribes,
 * and either the first entry or the destruction of this component ends the subscription.
 */
#include "game/level/Intro/ActivatorAI.h"

#include "engine/animation/Animator.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/Animation/CharacterAnimator.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/Triggers/PlayerTrigger.h"

namespace Quorvane::Level::Intro
{

void ActivatorAI::Start()
{
    if (_disableAiOnStart)
        for (const engine::Ref<Characters::Character>& listed : _charactersToManipulate)
        {
            Characters::Character* character = listed.Get();
            if (!character)
                continue;
            if (Characters::CharacterAI* ai = character->GetCharacterAI())
                ai->DisableLogic();
            if (Characters::CharacterAnimator* animator = character->GetCharacterAnimator())
                animator->SetAnimatorCullMode(engine::AnimatorCullingMode::CullCompletely);
        }
    // Subscribes whether or not the characters were put to sleep above, so the trigger also
    // switches on an AI that was disabled elsewhere.
    if (Triggers::PlayerTrigger* trigger = _triggerToActivateAi.Get())
        trigger->ItemEntered().Subscribe(this, &ActivatorAI::OnEntered);
}

void ActivatorAI::OnEntered(Characters::Player&)
{
    // Unsubscribes before waking anyone, so a later entry does not enable the AI again and
    // override what happened to it since.
    if (Triggers::PlayerTrigger* trigger = _triggerToActivateAi.Get())
        trigger->ItemEntered().Unsubscribe(this, &ActivatorAI::OnEntered);
    for (const engine::Ref<Characters::Character>& listed : _charactersToManipulate)
    {
        Characters::Character* character = listed.Get();
        if (!character)
            continue;
        // The AI and the animator are handled separately: a character without an AI still gets its
        // culling mode changed.
        if (Characters::CharacterAI* ai = character->GetCharacterAI())
            ai->EnableLogic();
        if (Characters::CharacterAnimator* animator = character->GetCharacterAnimator())
            animator->SetAnimatorCullMode(engine::AnimatorCullingMode::CullUpdateTransforms);
    }
}

void ActivatorAI::OnDestroy()
{
    // Matters when the component goes before the hero has entered: the trigger would otherwise
    // keep a handler to a destroyed object.
    if (Triggers::PlayerTrigger* trigger = _triggerToActivateAi.Get())
        trigger->ItemEntered().UnsubscribeAll(this);
}

void ActivatorAI::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_disableAiOnStart", _disableAiOnStart);
    visitor("_triggerToActivateAi", _triggerToActivateAi);
    visitor("_charactersToManipulate", _charactersToManipulate);
}

} // namespace Quorvane::Level::Intro
