/*
 * Sends the messages that arrive by name to the matching event raisers.
 */
#include "game/characters/Animation/CharacterAnimatorEvents.h"

namespace Quorvane::Characters
{

bool CharacterAnimatorEvents::OnMessage(std::string_view name, const engine::MessageArgs& args)
{
    if (name == "OnAnimationActionCompleted")
        OnAnimationActionCompleted();
    else if (name == "OnAnimationEnded")
        OnAnimationEnded();
    else if (name == "OnCombatAttackAnimationStarted")
        OnCombatAttackAnimationStarted();
    else if (name == "OnCombatAttackAnimationEnded")
        OnCombatAttackAnimationEnded();
    else
        return engine::Component::OnMessage(name, args);
    // True marks the message as handled; a name outside the four gets the base component's answer
    // instead.
    return true;
}

} // namespace Quorvane::Characters
