#pragma once

#include "engine/core/Component.h"
#include "game/core/Events/NonAllocEvent.h"

namespace Quorvane::Characters
{

// Sits on the animated model and turns the events the authored clips fire at their marked frames into the
// game's events: "OnAnimationActionCompleted", "OnAnimationEnded", "OnCombatAttackAnimationStarted" and
// "OnCombatAttackAnimationEnded", each raised with this receiver.
class CharacterAnimatorEvents : public engine::Component
{
public:
    void OnAnimationActionCompleted() { AnimationActionCompleted.Invoke(*this); }
    void OnAnimationEnded() { AnimationEnded.Invoke(*this); }
    void OnCombatAttackAnimationStarted() { CombatAttackAnimationStarted.Invoke(*this); }
    void OnCombatAttackAnimationEnded() { CombatAttackAnimationEnded.Invoke(*this); }

    bool OnMessage(std::string_view name, const engine::MessageArgs& args) override;

    Helpers::NonAllocEvent<CharacterAnimatorEvents&> AnimationActionCompleted;
    Helpers::NonAllocEvent<CharacterAnimatorEvents&> AnimationEnded;
    Helpers::NonAllocEvent<CharacterAnimatorEvents&> CombatAttackAnimationStarted;
    Helpers::NonAllocEvent<CharacterAnimatorEvents&> CombatAttackAnimationEnded;
};

} // namespace Quorvane::Characters
